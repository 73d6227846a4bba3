#include "screens/AnimationController.h"

#include "platform/Platform.h"
#include "ui/Image.h"

namespace jcyl {

AnimationController::AnimationController(ui::Image* target) : image(target) {}

AnimationController::~AnimationController() {
    Stop();
}

void AnimationController::SetActive(bool isActive) {
    if (isDestroyed_) return;
    image->setVisible(isActive);
    if (!isActive)
        Stop();
    else if (!spriteList.isEmpty())
        PlayAnimation();
}

void AnimationController::PlayAnimation(std::function<void()> over) {
    Stop();
    if (isDestroyed_ || spriteList.isEmpty()) return;
    doOneLoopOver = std::move(over);
    handle_ = platform::Platform::scheduler->Start(Play());
}

void AnimationController::Stop() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
}

platform::Task AnimationController::Play() {
    while (true) {
        for (const QString& sprite : spriteList) {
            image->setSource(sprite);
            co_await platform::WaitForSeconds{1.0 / frame};
        }
        if (isLoop) continue;
        handle_ = 0;
        if (isOverDestory) isDestroyed_ = true;
        image->setVisible(false);
        if (auto over = std::move(doOneLoopOver)) over();
        co_return;
    }
}

}  // namespace jcyl
