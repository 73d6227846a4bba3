#include "platform/Scheduler.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace jcyl::platform {
namespace {

Task Ticker(std::vector<double>* log, Scheduler* s, double wait, int times) {
    for (int i = 0; i < times; ++i) {
        log->push_back(s->Now());
        co_await WaitForSeconds{wait};
    }
}

Task EveryFrameEnd(int* frames) {
    while (true) {
        ++*frames;
        co_await WaitForEndOfFrame{};
    }
}

TEST(SchedulerTest, StartRunsToTheFirstWaitAndResumesWhenTheTimeHasPassed) {
    Scheduler s;
    std::vector<double> log;
    Scheduler::Handle h = s.Start(Ticker(&log, &s, 0.3, 3));
    ASSERT_EQ(log.size(), 1u);
    for (int i = 0; i < 17; ++i)
        s.Advance(1.0 / 60);  // 0.283 s: not yet
    EXPECT_EQ(log.size(), 1u);
    s.Advance(1.0 / 60);  // 0.3 s
    EXPECT_EQ(log.size(), 2u);
    for (int i = 0; i < 18; ++i)
        s.Advance(1.0 / 60);
    EXPECT_EQ(log.size(), 3u);
    // The body waits after its third entry too, so it needs another 0.3 s before it returns,
    // although the log no longer grows.
    for (int i = 0; i < 18; ++i)
        s.Advance(1.0 / 60);
    EXPECT_FALSE(s.IsRunning(h));  // the body returned
    EXPECT_EQ(s.RunningCount(), 0u);
}

TEST(SchedulerTest, EndOfFrameResumesOncePerFrameAndStopEndsTheTask) {
    Scheduler s;
    int frames = 0;
    Scheduler::Handle h = s.Start(EveryFrameEnd(&frames));
    EXPECT_EQ(frames, 1);
    s.Advance(0.016);
    s.Advance(0.016);
    EXPECT_EQ(frames, 3);
    s.Stop(h);
    s.Advance(0.016);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(s.IsRunning(h));
    s.Stop(h);  // a second stop is harmless
}

TEST(SchedulerTest, NextTimedResumeIsTheFirstTaskWaitingSeconds) {
    Scheduler s;
    EXPECT_EQ(s.NextTimedResume(), std::numeric_limits<double>::infinity());
    int frames = 0;
    s.Start(EveryFrameEnd(&frames));  // waits for the frame's end, not for a time
    EXPECT_EQ(s.NextTimedResume(), std::numeric_limits<double>::infinity());
    std::vector<double> log;
    s.Start(Ticker(&log, &s, 0.3, 2));
    s.Start(Ticker(&log, &s, 0.5, 1));
    EXPECT_DOUBLE_EQ(s.NextTimedResume(), 0.3);
    s.Advance(0.3);
    EXPECT_DOUBLE_EQ(s.NextTimedResume(), 0.5);
}

Task StopsItself(Scheduler* s, Scheduler::Handle* self, int* runs) {
    while (true) {
        // Stops on the second run because the first happens inside Start, before the caller's
        // handle is assigned. The body still goes on to its co_await after Stop.
        if (++*runs == 2) s->Stop(*self);
        co_await WaitForSeconds{0.1};
    }
}

TEST(SchedulerTest, ATaskCanStopItself) {
    Scheduler s;
    Scheduler::Handle h = 0;
    int runs = 0;
    h = s.Start(StopsItself(&s, &h, &runs));
    s.Advance(0.1);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(s.IsRunning(h));
    s.Advance(0.1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace jcyl::platform
