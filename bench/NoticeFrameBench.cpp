// One frame of the loop while the notice line slides, and the heap allocations it makes (none are
// expected: the slide's coroutine and the scheduler's lists are made once, when the notice starts).
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchGame.h"
#include "core/CorePanels.h"
#include "core/PromptPanel.h"
#include "driver/GameApp.h"

namespace {

void BM_NoticeSlidingFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.Init(state)) return;
    jcyl::driver::GameApp& app = game.app;
    // Long enough to keep sliding through every iteration of the run.
    app.core->promptPanel->ShowPromptText(QString(5000, QChar(u'医')), false);
    for (int i = 0; i < 10; ++i)
        app.scheduler.Advance(1.0 / 60);
    const long before = Allocations();
    long frames = 0;
    for (auto _ : state) {
        app.scheduler.Advance(1.0 / 60);
        ++frames;
    }
    const long made = Allocations() - before;
    if (!app.core->promptPanel->visible()) state.SkipWithError("the notice stopped sliding during the run");
    state.counters["allocsPerFrame"] = frames ? static_cast<double>(made) / frames : 0;
}
// 50000 frames (833 s) stay within the 1800 s the notice takes to cross.
BENCHMARK(BM_NoticeSlidingFrame)->Iterations(50000);

}  // namespace
