#include "platform/qt/FrameTimer.h"

#include <QQuickWindow>
#include <algorithm>

#include "platform/Scheduler.h"

namespace jcyl::platform {

namespace {
constexpr qint64 kFrameNs = 16'000'000;
// A step never starts earlier than this before its time, however long the timed steps took.
constexpr qint64 kMaxEarlyNs = 4'000'000;
// After the app was suspended or the machine stalled, time resumes as if one long frame had passed,
// not all the missed ones at once.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
}  // namespace

FrameTimer::FrameTimer(Scheduler& scheduler, QQuickWindow* window, QObject* parent)
    : QObject(parent), scheduler_(scheduler) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Tick);
    if (window)
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (running_) Arm();
        });
}

void FrameTimer::Start() {
    clock_.start();
    lastTickNs_ = 0;
    aheadSeconds_ = 0;
    running_ = true;
    Arm();
}

void FrameTimer::Stop() {
    running_ = false;
    timer_.stop();
}

bool FrameTimer::ResumesTimedTask(double dt) const {
    return scheduler_.NextTimedResume() <= scheduler_.Now() + dt;
}

void FrameTimer::Tick() {
    const qint64 now = clock_.nsecsElapsed();
    double dt = std::min(static_cast<double>(now - lastTickNs_) / 1e9, kMaxFrameSeconds) - aheadSeconds_;
    // Time run ahead that this step cannot give back yet, the next one does.
    aheadSeconds_ = std::max(-dt, 0.0);
    dt = std::max(dt, 0.0);
    lastTickNs_ = now;
    // A step started early for a timed task runs that task even when it comes a little before its time
    // (as early as it was started, and the millisecond its wait was rounded down by).
    if (early_ && !ResumesTimedTask(dt)) {
        const double ahead = scheduler_.NextTimedResume() - scheduler_.Now() - dt;
        if (ahead <= static_cast<double>(timedStepNs_ + 1'000'000) / 1e9) {
            dt += ahead;
            aheadSeconds_ += ahead;
        }
    }
    const bool timed = ResumesTimedTask(dt);
    scheduler_.Advance(dt);
    const qint64 took = clock_.nsecsElapsed() - now;
    if (timed) timedStepNs_ = std::min(std::max(took, timedStepNs_ * 7 / 8), kMaxEarlyNs);
    if (observer_) observer_(took);
    if (running_) Arm();
}

void FrameTimer::Arm() {
    qint64 next = lastTickNs_ + kFrameNs;
    const double dt = static_cast<double>(kFrameNs) / 1e9 - aheadSeconds_;
    early_ = timedStepNs_ > 0 && ResumesTimedTask(dt);
    if (early_) next -= timedStepNs_;
    timer_.start(static_cast<int>(std::max<qint64>(0, (next - clock_.nsecsElapsed()) / 1'000'000)));
}

}  // namespace jcyl::platform
