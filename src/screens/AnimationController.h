#pragma once
// The frame animator: it shows a picture element's frames one after another at a fixed rate, looping or
// once; after a single run the element is destroyed or hidden. Purely decorative.

#include <QStringList>
#include <functional>

#include "platform/Scheduler.h"

namespace jcyl {

namespace ui {
class Image;
}

class AnimationController {
  public:
    explicit AnimationController(ui::Image* target);
    ~AnimationController();
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    // Showing the element starts the frames from the first when there are any; hiding it stops them.
    void SetActive(bool isActive);
    // Stops a running animation and starts anew at frame 0.
    void PlayAnimation(std::function<void()> doOneLoopOver = nullptr);
    void Stop();
    bool IsPlaying() const { return handle_ != 0; }
    // A single run with isOverDestory has destroyed the element: it never shows again.
    bool IsDestroyed() const { return isDestroyed_; }

    ui::Image* image;
    QStringList spriteList;  // resource names of the frames
    int frame = 6;           // frames per second
    bool isLoop = true;
    bool isOverDestory = true;
    std::function<void()> doOneLoopOver;

  private:
    platform::Task Play();

    bool isDestroyed_ = false;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
