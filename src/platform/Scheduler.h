#pragma once
// The frame loop's timed tasks: C++20 coroutines that wait a number of seconds or until the end of the
// frame. The window steps the scheduler with real frame times, tests and jcyl-cli with virtual time.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <map>
#include <vector>

namespace jcyl::platform {

struct WaitForSeconds {
    double seconds;
};
struct WaitForEndOfFrame {};

class Scheduler;

// A timed task. Its body may co_await WaitForSeconds{s} or WaitForEndOfFrame{}; it ends with co_return.
class Task {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        auto await_transform(WaitForSeconds w);
        auto await_transform(WaitForEndOfFrame w);
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

  private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

class Scheduler {
  public:
    using Handle = std::uint64_t;  // 0 is never a running task

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the task at once up to its first wait and returns its handle (0 if it ended already).
    Handle Start(Task task);
    // Ends a task wherever it waits; a task may stop itself. Unknown handles are ignored.
    void Stop(Handle handle);
    bool IsRunning(Handle handle) const;
    std::size_t RunningCount() const { return tasks_.size(); }

    // One frame of dt seconds: tasks whose wait has passed resume, then those waiting for the frame's end.
    void Advance(double dt);
    double Now() const { return now_; }
    // When the first task waiting a number of seconds resumes (infinity when none waits so).
    double NextTimedResume() const;

    // Called by the awaiters.
    void WaitSeconds(Handle handle, double seconds);
    void WaitEndOfFrame(Handle handle);

  private:
    struct Entry {
        std::coroutine_handle<Task::promise_type> handle;
        double resumeAt = 0;
        bool waitsForFrameEnd = false;
    };
    void Resume(Handle handle);
    void Finish(Handle handle);

    std::map<Handle, Entry> tasks_;  // ordered by start, so resumption order is start order
    Handle nextHandle_ = 1;
    Handle running_ = 0;
    bool stopRunning_ = false;
    double now_ = 0;
    std::vector<Handle> scratch_;
};

// The frame time of a task that moves something every frame: seconds since the previous Tick.
class FrameClock {
  public:
    explicit FrameClock(const Scheduler& scheduler) : scheduler_(scheduler), last_(scheduler.Now()) {}
    float Tick() {
        const double now = scheduler_.Now();
        const float dt = static_cast<float>(now - last_);
        last_ = now;
        return dt;
    }

  private:
    const Scheduler& scheduler_;
    double last_;
};

inline auto Task::promise_type::await_transform(WaitForSeconds w) {
    struct Awaiter {
        promise_type* p;
        double s;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const { p->scheduler->WaitSeconds(p->id, s); }
        void await_resume() const noexcept {}
    };
    return Awaiter{this, w.seconds};
}

inline auto Task::promise_type::await_transform(WaitForEndOfFrame) {
    struct Awaiter {
        promise_type* p;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const { p->scheduler->WaitEndOfFrame(p->id); }
        void await_resume() const noexcept {}
    };
    return Awaiter{this};
}

}  // namespace jcyl::platform
