#include "platform/web/WebFrameLoop.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "platform/Scheduler.h"
#include "platform/web/WebStorage.h"

namespace jcyl::platform {

namespace {
// After the page was hidden or the phone stalled, time resumes as if one long frame had passed, as on
// the desktop.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
}  // namespace

void WebFrameLoop::Start() {
    emscripten_request_animation_frame_loop(&WebFrameLoop::OnFrame, this);
}

int WebFrameLoop::OnFrame(double timeMs, void* self) {
    auto* loop = static_cast<WebFrameLoop*>(self);
    const double dt = loop->lastMs_ < 0 ? 0 : (timeMs - loop->lastMs_) / 1000.0;
    loop->lastMs_ = timeMs;
    loop->scheduler_.Advance(std::clamp(dt, 0.0, kMaxFrameSeconds));
    WebStorage::Instance().FlushIfChanged();
    if (loop->afterFrame) loop->afterFrame();
    return 1;
}

}  // namespace jcyl::platform
