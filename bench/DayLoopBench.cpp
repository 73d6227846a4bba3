// One day of the day loop on an empty hospital: the date moves on and the day's dispatch runs, saving
// included. Dialogs that a day opens are closed and the frames up to the next day pass outside the timing.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/BasePanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "model/YiYuan.h"

namespace {

void BM_DayTickEmptyHospital(benchmark::State& state) {
    BenchGame game;
    if (!game.Init(state)) return;
    jcyl::driver::GameApp& app = game.app;
    using jcyl::GameDatas;
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    GameDatas::InitGameDatas();
    jcyl::YiYuanShiJianManager& days = *app.yiYuanShiJianManager;
    for (auto _ : state) {
        {
            GameDatas::SaveBatch batch;  // as the loop saves a day: one commit
            GameDatas::yiYuan->AddYiYuanDay();
            days.DoNewDay();
        }
        state.PauseTiming();
        while (!jcyl::BasePanel::OpenPanels().empty())
            jcyl::BasePanel::OpenPanels().back()->OnBackButtonClick();
        GameDatas::yiYuan->daiChuLiShiJian = jcyl::enDaiChuLiShiJian::NULL_;
        game.PassFrames();
        state.ResumeTiming();
    }
    state.counters["days"] = GameDatas::yiYuan->yiYuanCunHuoDay;
}
BENCHMARK(BM_DayTickEmptyHospital)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
