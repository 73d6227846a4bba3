#include "platform/qt/FrameTimer.h"

#include <QQuickWindow>
#include <algorithm>

#include "platform/Scheduler.h"

namespace jcyl::platform {

namespace {
constexpr qint64 kFrameNs = 16'000'000;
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
    running_ = true;
    Arm();
}

void FrameTimer::Stop() {
    running_ = false;
    timer_.stop();
}

void FrameTimer::Tick() {
    const qint64 now = clock_.nsecsElapsed();
    const double dt = static_cast<double>(now - lastTickNs_) / 1e9;
    lastTickNs_ = now;
    scheduler_.Advance(std::min(dt, kMaxFrameSeconds));
    if (observer_) observer_(clock_.nsecsElapsed() - now);
    if (running_) Arm();
}

void FrameTimer::Arm() {
    const qint64 left = lastTickNs_ + kFrameNs - clock_.nsecsElapsed();
    timer_.start(static_cast<int>(std::max<qint64>(0, left / 1'000'000)));
}

}  // namespace jcyl::platform
