/*
 * Swings an element back and forth between its resting place and a point moveDir away, one step
 * per frame in an endless task, from Start until Stop puts it back.
 */
#include "screens/MoveLoop.h"

#include "platform/Motion.h"
#include "platform/Platform.h"
#include "ui/Group.h"

namespace jcyl {

MoveLoop::MoveLoop(ui::Group* element, QPointF dir, float speed)
    : moveDir(dir), moveSpeed(speed), element_(element) {}

// Unlike Stop, this leaves the element where it is and tolerates a scheduler that is already gone.
MoveLoop::~MoveLoop() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

void MoveLoop::Start() {
    // Returns a moving element to rest first, so a restart doesn't take a point in mid-swing as
    // the resting place.
    Stop();
    restPosition = QPointF(element_->x(), element_->y());
    farPosition = restPosition + moveDir;
    targetPosition = farPosition;
    handle_ = platform::Platform::scheduler->Start(Move());
}

void MoveLoop::Stop() {
    if (handle_ == 0) return;
    platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
    element_->setPosition(restPosition.x(), restPosition.y());
}

platform::Task MoveLoop::Move() {
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    platform::FrameClock clock(scheduler);
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        const float dt = clock.Tick();
        const QPointF p =
            platform::MoveTowards(QPointF(element_->x(), element_->y()), targetPosition, moveSpeed * dt);
        element_->setPosition(p.x(), p.y());
        // Close enough counts as arrival, and the other end becomes the target from the next
        // frame.
        if (platform::SqrDistance(p, targetPosition) < 1e-10f)
            targetPosition = targetPosition == farPosition ? restPosition : farPosition;
    }
}

}  // namespace jcyl
