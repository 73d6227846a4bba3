#pragma once
// The game's frame loop in the browser: the page's animation frames (requestAnimationFrame) step the
// scheduler with the real time that passed, and after each frame's work the data folder is flushed to
// IndexedDB when a commit changed it. A hidden page gets no frames, so its game stands still.

#include <functional>

namespace jcyl::platform {

class Scheduler;

class WebFrameLoop {
  public:
    explicit WebFrameLoop(Scheduler& scheduler) : scheduler_(scheduler) {}
    void Start();
    // Whatever else a frame does after the game's step (the page's test hook).
    std::function<void()> afterFrame;

  private:
    static int OnFrame(double timeMs, void* self);

    Scheduler& scheduler_;
    double lastMs_ = -1;
};

}  // namespace jcyl::platform
