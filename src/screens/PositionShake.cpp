#include "screens/PositionShake.h"

#include <cmath>
#include <numbers>
#include <random>

#include "platform/Platform.h"
#include "ui/Group.h"

namespace jcyl {

PositionShake::PositionShake(ui::Group* element, double duration, float strength, int vibrato,
                             float randomness, bool fadeOut)
    : element_(element), duration_(duration) {
    const int swings = std::max(2, static_cast<int>(vibrato * duration));
    const float decay = strength / swings;
    // With fading the later, weaker swings also last longer, so the shake settles instead of stopping.
    std::vector<double> lengths(swings);
    double total = 0;
    for (int i = 0; i < swings; ++i) {
        lengths[i] = fadeOut ? duration * (i + 1) / swings : duration / swings;
        total += lengths[i];
    }
    std::minstd_rand random(20240607u);
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    float angle = std::uniform_real_distribution<float>(0, 360)(random);
    double end = 0;
    for (int i = 0; i < swings; ++i) {
        end += lengths[i] / total * duration;
        endTimes_.push_back(end);
        if (i == swings - 1) {
            points_.emplace_back(0, 0);
            break;
        }
        if (i > 0) angle = angle - 180 + turn(random);
        const double rad = angle * std::numbers::pi / 180;
        points_.emplace_back(std::cos(rad) * strength, std::sin(rad) * strength);
        if (fadeOut) strength -= decay;
    }
}

PositionShake::~PositionShake() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

QPointF PositionShake::OffsetAt(double t) const {
    QPointF from(0, 0);
    double start = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (t <= endTimes_[i]) {
            const double f = endTimes_[i] > start ? (t - start) / (endTimes_[i] - start) : 1;
            return from + (points_[i] - from) * std::clamp(f, 0.0, 1.0);
        }
        from = points_[i];
        start = endTimes_[i];
    }
    return QPointF(0, 0);
}

void PositionShake::PlayForever() {
    Stop();
    rest_ = QPointF(element_->x(), element_->y());
    handle_ = platform::Platform::scheduler->Start(Run());
}

void PositionShake::Stop() {
    if (handle_ == 0) return;
    if (platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
    element_->setPosition(rest_.x(), rest_.y());
}

platform::Task PositionShake::Run() {
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    const double begin = scheduler.Now();
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        // Forward, then the same path backward: one round trip is twice the duration.
        const double phase = std::fmod(scheduler.Now() - begin, 2 * duration_);
        const QPointF offset = OffsetAt(phase <= duration_ ? phase : 2 * duration_ - phase);
        element_->setPosition(rest_.x() + offset.x(), rest_.y() + offset.y());
    }
}

}  // namespace jcyl
