// One tick of the day loop on an empty hospital: the date moves on and the day's dispatch runs, saving
// included.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "model/YiYuan.h"
#include "store/SaveKeys.h"

namespace {

void BM_DayTickEmptyHospital(benchmark::State& state) {
    QTemporaryDir dir;
    jcyl::driver::GameApp app;
    jcyl::driver::GameOptions options;
    options.dataDir = dir.path();
    options.seed = 1;
    QString error;
    if (!app.Init(options, &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    using jcyl::GameDatas;
    GameDatas::currentCunDangIndex = 0;
    GameDatas::saveKeys = std::make_shared<jcyl::SaveKeys>();
    GameDatas::yiYuan = std::make_shared<jcyl::YiYuan>(QStringLiteral("测试医院"));
    jcyl::GameManager::gameManagerInsta->StartOpenHospital();
    app.yiYuanShiJianManager->isJiaSu = true;
    for (auto _ : state) {
        // Pending decisions are answered by screens that a bare tick does not have.
        GameDatas::yiYuan->daiChuLiShiJian = jcyl::enDaiChuLiShiJian::NULL_;
        app.scheduler.Advance(0.3);
    }
    state.counters["days"] = GameDatas::yiYuan->yiYuanCunHuoDay;
}
BENCHMARK(BM_DayTickEmptyHospital)->Unit(benchmark::kMicrosecond);

}  // namespace
