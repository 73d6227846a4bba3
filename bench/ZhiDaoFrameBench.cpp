// The beginner's guide's check at the end of every frame, in a new hospital opened as the save slot screen
// opens it: with no step shown (step 2's description lies on the closed recruitment screen, so its target
// is looked at and found hidden) and with step 1 shown over the recruitment button, the overlay and the
// finger following it where a window would report it. Figures: ns per frame, and the heap allocations per
// frame (none are expected).
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchGame.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "platform/Platform.h"
#include "platform/ViewGeometry.h"
#include "screens/MainPanel.h"
#include "screens/PreZhiDaoItem.h"
#include "screens/ScreenPanels.h"
#include "screens/ZhiDaoPanel.h"

namespace jcyl {
namespace {

constexpr float kFrame = 1.0f / 60;

// A window that draws the recruitment button where the main screen has it.
struct OneButtonWindow : platform::ViewGeometry {
    bool Find(const QObject* element, platform::ViewRect* rect) const override {
        if (element != button) return false;
        *rect = {-250, -760, 150, 196};
        return true;
    }
    const QObject* button = nullptr;
};

void BM_ZhiDaoFrame(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    BenchGame game;
    if (!game.Init(state)) return;
    GameDatas::SaveYiYuanName(0, QStringLiteral("霁川医院"), false);
    GameManager::gameManagerInsta->StartGame(0);
    GameManager::gameManagerInsta->yiYuanShiJianManager->StopShiJianIe();
    ZhiDaoPanel& zhiDao = *game.app.screens->zhiDaoPanel;
    OneButtonWindow window;
    window.button = game.app.screens->mainPanel->zhaoPinButton;
    platform::Platform::viewGeometry = &window;
    if (!shown) GameDatas::currentZhiDao = enZhiDao::SheHuiZhaoPinJieShao;
    for (int i = 0; i < 10; ++i)
        zhiDao.CheckFrame(kFrame);
    if ((zhiDao.CurrentItem() != nullptr) != shown)
        state.SkipWithError("the step shows otherwise than asked");

    const long before = Allocations();
    long frames = 0;
    for (auto _ : state) {
        zhiDao.CheckFrame(kFrame);
        ++frames;
    }
    const long made = Allocations() - before;
    platform::Platform::viewGeometry = nullptr;
    if ((zhiDao.CurrentItem() != nullptr) != shown) state.SkipWithError("the step changed during the run");
    state.counters["allocsPerFrame"] = frames ? static_cast<double>(made) / frames : 0;
}
BENCHMARK(BM_ZhiDaoFrame)->ArgName("shown")->Arg(0)->Arg(1);

}  // namespace
}  // namespace jcyl
