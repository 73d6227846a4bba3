#include "platform/Scheduler.h"

#include <limits>
#include <utility>

namespace jcyl::platform {

namespace {
// Frame times are sums of binary fractions; a wait that lands a hair short of a frame still counts.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

Scheduler::~Scheduler() {
    for (auto& [id, e] : tasks_)
        e.handle.destroy();
}

Scheduler::Handle Scheduler::Start(Task task) {
    auto h = std::exchange(task.handle_, nullptr);
    if (!h) return 0;
    Handle id = nextHandle_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    tasks_.emplace(id, Entry{h, now_, false});
    Resume(id);
    return IsRunning(id) ? id : 0;
}

void Scheduler::Stop(Handle handle) {
    if (handle == 0) return;
    if (handle == running_) {
        stopRunning_ = true;  // destroyed once it suspends
        return;
    }
    Finish(handle);
}

bool Scheduler::IsRunning(Handle handle) const {
    if (handle == running_ && stopRunning_) return false;
    return tasks_.count(handle) != 0;
}

double Scheduler::NextTimedResume() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [id, e] : tasks_)
        if (!e.waitsForFrameEnd && e.resumeAt < next) next = e.resumeAt;
    return next;
}

void Scheduler::WaitSeconds(Handle handle, double seconds) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    it->second.resumeAt = now_ + seconds;
    it->second.waitsForFrameEnd = false;
}

void Scheduler::WaitEndOfFrame(Handle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    it->second.waitsForFrameEnd = true;
}

void Scheduler::Resume(Handle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    auto h = it->second.handle;
    Handle outer = std::exchange(running_, handle);
    bool outerStop = std::exchange(stopRunning_, false);
    h.resume();
    bool stop = stopRunning_ || h.done();
    running_ = outer;
    stopRunning_ = outerStop;
    if (stop) Finish(handle);
}

void Scheduler::Finish(Handle handle) {
    auto it = tasks_.find(handle);
    if (it == tasks_.end()) return;
    auto h = it->second.handle;
    tasks_.erase(it);
    h.destroy();
}

void Scheduler::Advance(double dt) {
    now_ += dt;
    scratch_.clear();
    for (auto& [id, e] : tasks_)
        if (!e.waitsForFrameEnd && e.resumeAt <= now_ + kTimeEpsilon) scratch_.push_back(id);
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        auto it = tasks_.find(scratch_[i]);
        // A task started or re-armed during this frame waits for its own time.
        if (it != tasks_.end() && !it->second.waitsForFrameEnd && it->second.resumeAt <= now_ + kTimeEpsilon)
            Resume(scratch_[i]);
    }
    scratch_.clear();
    for (auto& [id, e] : tasks_)
        if (e.waitsForFrameEnd) scratch_.push_back(id);
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        auto it = tasks_.find(scratch_[i]);
        if (it == tasks_.end() || !it->second.waitsForFrameEnd) continue;
        it->second.waitsForFrameEnd = false;
        it->second.resumeAt = now_;
        Resume(scratch_[i]);
    }
}

}  // namespace jcyl::platform
