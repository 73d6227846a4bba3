#include "platform/qt/FrameTimer.h"

#include <algorithm>

#include "platform/Scheduler.h"

namespace jcyl::platform {

namespace {
constexpr int kFrameMs = 16;
// After the app was suspended or the machine stalled, time resumes as if one long frame had passed,
// not all the missed ones at once.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
}  // namespace

FrameTimer::FrameTimer(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Tick);
}

void FrameTimer::Start() {
    clock_.start();
    timer_.start();
}

void FrameTimer::Stop() {
    timer_.stop();
}

void FrameTimer::Tick() {
    const double dt = clock_.nsecsElapsed() / 1e9;
    clock_.restart();
    scheduler_.Advance(std::min(dt, kMaxFrameSeconds));
    if (observer_) observer_(clock_.nsecsElapsed());
}

}  // namespace jcyl::platform
