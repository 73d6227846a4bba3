// All the saves of one game day of a top hospital (grade 三级特等, seven departments with equipment, 56
// doctors with patients and moods, a month of statistics), through the game's own writers: as built
// (synchronous NORMAL, background checkpoints, the day as one commit), with synchronous FULL, and with
// one commit per writer as an unbatched game would do. Figures are milliseconds per day.
#include <benchmark/benchmark.h>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "BenchGame.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

constexpr int kDays = 3000;

void MakeTopHospital() {
    GameDatas::SaveYiYuanName(0, QStringLiteral("霁川第一医院"), false);
    GameManager::gameManagerInsta->StartGame(0);
    GameManager::gameManagerInsta->yiYuanShiJianManager->StopShiJianIe();
    YiYuan& y = *GameDatas::yiYuan;
    y.yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
    for (auto& [eKeShi, keShi] : y.playerkeShis) {
        keShi->keShiDengJi = enKeShiDengJi::ShiJi;
        keShi->keYanDengJi = 10;
        int sheBei = 0;
        for (const auto& [id, s] : GameDatas::sheBeiDatas)
            if (s->eKeShi == eKeShi && sheBei++ < 6) keShi->keShiSheBeis[id].push_back(s->Clone());
        int hired = 0;
        for (const auto& [id, d] : GameDatas::yiShengs)
            if (d->ekeShi == eKeShi && hired < 8 &&
                GameDatas::AddPlayerYiSheng(id, enZhaoPinType::SheHuiZhaoPin))
                ++hired;
    }
    for (auto& [id, d] : y.playerYiShengs) {
        for (int level = 1; level <= 10; level += 3)
            d->zhiLiaoBingRenDatas[level] = 2;
        d->qingXus[enYiShengQingXu::ZhiYuLvZengJia] = YiShengQingXu(enYiShengQingXu::ZhiYuLvZengJia, 1);
    }
    TongJiData& month = *GameDatas::tongJi->tongJi_Month;
    for (auto k = month.begin(); k != month.end(); ++k)
        for (auto t = k.value().begin(); t != k.value().end(); ++t)
            for (int level = 1; level <= 10; ++level)
                t.value()[level] = 1000 * level;
}

// The day's writers in the order the day loop reaches them.
void SaveDay(int day) {
    YiYuan& y = *GameDatas::yiYuan;
    y.AddYiYuanDay();
    GameManager::gameManagerInsta->DoChangeYiYuanZiJin(1000 + day % 7,
                                                       enTongGuanTongJiZiJinType::zhiYuShouYi);
    for (auto& [id, d] : y.playerYiShengs)
        d->zhiLiaoBingRenDatas[1] = day % 5 + 1;
    TongJiData& month = *GameDatas::tongJi->tongJi_Month;
    for (auto k = month.begin(); k != month.end(); ++k)
        k.value()[enTongJiType::ZhiYuShouYi][1] += 100;
    GameDatas::SaveZhongJiYanFaData();
    GameDatas::SaveBingRenDatas();
    GameDatas::SaveTongJi(false);
    GameDatas::SaveTongGuanTongJiData();
    for (auto& [eKeShi, keShi] : y.playerkeShis)
        for (auto& [id, list] : keShi->keShiSheBeis)
            list.front()->zhiLiaoBingRenCount += 3;
    GameDatas::SaveKeShiSheBei();
}

void StoreDay(benchmark::State& state, platform::SqlitePrefsStore::Sync sync, bool oneCommit) {
    BenchGame game(QDir::currentPath() + QStringLiteral("/jcyl-day-bench-XXXXXX"));
    if (!game.Init(state)) return;
    QString error;
    auto store = platform::SqlitePrefsStore::Open(game.dir->filePath(QStringLiteral("day.db")), &error, sync);
    platform::Platform::prefs = store.get();
    MakeTopHospital();
    store->FullSync();

    std::vector<double> ms;
    ms.reserve(kDays);
    int day = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (oneCommit) {
            GameDatas::SaveBatch batch;
            SaveDay(day);
        } else {
            SaveDay(day);
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The month-start sync is its own cost, outside the day's.
        if (++day % 30 == 0) {
            state.PauseTiming();
            store->FullSync();
            state.ResumeTiming();
        }
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(std::ceil(q * ms.size())) - 1)];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["bytes_per_day"] =
        static_cast<double>(store->GetString(QStringLiteral("0playerYiShengDataKey")).size() +
                            store->GetString(QStringLiteral("0TongJiMonthKey")).size() +
                            store->GetString(QStringLiteral("0YiShengBingRenDatasKey")).size() +
                            store->GetString(QStringLiteral("0keShiSheBeiKey")).size()) *
        2;
    GameDatas::ResetAll();
    platform::Platform::prefs = game.app.store.get();
}

void BM_StoreDayTopHospital_AsBuilt(benchmark::State& s) {
    StoreDay(s, platform::SqlitePrefsStore::Sync::Normal, true);
}
void BM_StoreDayTopHospital_SynchronousFull(benchmark::State& s) {
    StoreDay(s, platform::SqlitePrefsStore::Sync::Full, true);
}
void BM_StoreDayTopHospital_CommitPerWriter(benchmark::State& s) {
    StoreDay(s, platform::SqlitePrefsStore::Sync::Normal, false);
}
void BM_StoreDayTopHospital_CommitPerWriterFull(benchmark::State& s) {
    StoreDay(s, platform::SqlitePrefsStore::Sync::Full, false);
}

BENCHMARK(BM_StoreDayTopHospital_AsBuilt)->Iterations(kDays)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreDayTopHospital_SynchronousFull)
    ->Iterations(kDays)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreDayTopHospital_CommitPerWriter)
    ->Iterations(kDays)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreDayTopHospital_CommitPerWriterFull)
    ->Iterations(kDays)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jcyl
