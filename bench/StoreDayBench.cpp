// All the saves of one game day of a top hospital (grade 三级特等, seven departments with equipment, 56
// doctors with patients and moods, a month of statistics), through the game's own writers: as built
// (synchronous NORMAL, background checkpoints, the day as one commit, the month-start sync asked for on
// every 30th day inside the timing), with synchronous FULL, with one commit per writer as an unbatched
// game would do, and against a plain file of all the keys rewritten and synced once per day. Then whole
// days of that hospital as the day loop runs them, month starts and their sync included, over three and
// thirty game years. Figures are milliseconds or microseconds per day. And one backup generation of it.
// Between two days the frames of 0.3 s pass outside the timing, as the window draws them at 加速: the
// day's fund figures rise and go instead of piling up.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "BenchGame.h"
#include "Percentiles.h"
#include "core/BasePanel.h"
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
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

constexpr int kDays = 3000;

void MakeTopHospital() {
    GameDatas::SaveYiYuanName(0, QStringLiteral("霁川第一医院"), false);
    GameManager::gameManagerInsta->StartGame(0);
    GameManager::gameManagerInsta->yiYuanShiJianManager->StopShiJianIe();
    // A director who knows the game: the guide shows nothing in the frames between the days.
    GameDatas::currentZhiDao = enZhiDao::End;
    YiYuan& y = *GameDatas::yiYuan;
    y.yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
    // Rich enough never to meet a loan or bankruptcy in thirty years.
    y.yiYuanZiJin = 1'000'000'000'000;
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

// The day's writers in the order the day loop reaches them; every 30th day is a month start, whose
// sync the day loop asks for after the day's commit.
void SaveDay(int day) {
    if (day % 30 == 29) GameDatas::FullSyncCunDang();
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
        ++day;
        state.PauseTiming();
        game.PassFrames();
        state.ResumeTiming();
    }
    const Percentiles p = Percentiles::Of(ms);
    state.counters["median_ms"] = p.p50;
    state.counters["p99_ms"] = p.p99;
    state.counters["max_ms"] = p.max;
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

// The store's day as the game commits it (one batch) and, in the same iteration, the same keys as a
// plain file rewritten and synced once per day, the way a careful naive design would keep them.
void BM_StoreDayTopHospital_VsPlainFileOnceFsync(benchmark::State& state) {
    BenchGame game(QDir::currentPath() + QStringLiteral("/jcyl-day-bench-XXXXXX"));
    if (!game.Init(state)) return;
    MakeTopHospital();
    game.app.store->FullSync();
    const QByteArray plainPath = QFile::encodeName(game.dir->filePath(QStringLiteral("prefs.txt")));
    std::vector<QString> keys;
    for (const QString& name : SaveKeys::Names())
        keys.push_back(GameDatas::saveKeys->Key(name));
    std::vector<double> storeUs, plainUs;
    int day = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            GameDatas::SaveBatch batch;
            SaveDay(day);
        }
        storeUs.push_back(MicrosecondsSince(start));

        // The plain design keeps the same values in its own map and writes them all, once.
        start = std::chrono::steady_clock::now();
        QMap<QString, QString> file;
        for (const QString& key : keys)
            if (game.app.store->HasKey(key)) file.insert(key, game.app.store->GetString(key));
        QByteArray text;
        for (auto it = file.cbegin(); it != file.cend(); ++it)
            text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
        const int fd = ::open(plainPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok =
            fd >= 0 && ::write(fd, text.constData(), text.size()) == text.size() && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("writing the plain file failed");
        plainUs.push_back(MicrosecondsSince(start));
        ++day;
        state.PauseTiming();
        game.PassFrames();
        state.ResumeTiming();
    }
    game.app.store->WaitForFullSyncs();
    const Percentiles store = Percentiles::Of(storeUs);
    const Percentiles plain = Percentiles::Of(plainUs);
    store.Report(state, "store_us_");
    plain.Report(state, "plain_us_");
    state.counters["plain_per_store"] = plain.p50 / store.p50;
    GameDatas::ResetAll();
}

// Whole days of the top hospital as the day loop runs them: the date moves on and the day's dispatch
// runs with its one commit, month starts and their sync included. Dialogs a day opens are closed
// outside the timing, as a player answers them between ticks.
void BM_TopHospitalGameDays(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BenchGame game(QDir::currentPath() + QStringLiteral("/jcyl-day-bench-XXXXXX"));
        if (!game.Init(state)) return;
        MakeTopHospital();
        YiYuanShiJianManager& days = *game.app.yiYuanShiJianManager;
        std::vector<double> dayUs, monthStartUs;
        const int until = GameDatas::yiYuan->yiYuanCunHuoDay + years * 365;
        while (GameDatas::yiYuan->yiYuanCunHuoDay < until) {
            const auto start = std::chrono::steady_clock::now();
            {
                GameDatas::SaveBatch batch;
                GameDatas::yiYuan->AddYiYuanDay();
                GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
                days.DoNewDay();
            }
            const double us = MicrosecondsSince(start);
            dayUs.push_back(us);
            if (GameDatas::yiYuan->yiYuanDateTimeNow.day() == 1) monthStartUs.push_back(us);
            while (!BasePanel::OpenPanels().empty())
                BasePanel::OpenPanels().back()->OnBackButtonClick();
            GameDatas::yiYuan->daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
            game.PassFrames();
        }
        game.app.store->WaitForFullSyncs();
        const Percentiles p = Percentiles::Of(dayUs);
        p.Report(state, "day_us_");
        state.counters["p99_per_p50"] = p.p99 / p.p50;
        Percentiles::Of(monthStartUs).Report(state, "month_start_us_");
        state.counters["days"] = static_cast<double>(dayUs.size());
        GameDatas::ResetAll();
        state.ResumeTiming();
    }
}

// One backup generation of the top hospital, as a month's payment takes it once its batch has committed:
// the slot's keys copied into backup.db, read back through the readers in check-only mode, and committed
// (the hospital record differs each time, as it does from month to month); and the check alone, as the slot
// screen makes it for a damaged slot.
void BM_BeiFenTopHospital(benchmark::State& state) {
    BenchGame game(QDir::currentPath() + QStringLiteral("/jcyl-day-bench-XXXXXX"));
    if (!game.Init(state)) return;
    MakeTopHospital();
    {
        GameDatas::SaveBatch batch;
        SaveDay(0);
    }
    GameDatas::SaveBeiFen();
    const bool checkOnly = state.range(0) == 1;
    for (auto _ : state) {
        if (checkOnly) {
            benchmark::DoNotOptimize(GameDatas::CheckBeiFen(0));
            continue;
        }
        state.PauseTiming();
        GameDatas::yiYuan->ChangeYiYuanZiJin(1);
        GameDatas::SaveYiYuanData();
        game.PassFrames();
        state.ResumeTiming();
        GameDatas::SaveBeiFen();
    }
    state.counters["backup_bytes"] = QFileInfo(game.app.backupStore->FilePath()).size();
    game.app.backupStore->WaitForFullSyncs();
    GameDatas::ResetAll();
}

BENCHMARK(BM_BeiFenTopHospital)
    ->ArgName("checkOnly")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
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

BENCHMARK(BM_StoreDayTopHospital_VsPlainFileOnceFsync)
    ->Apply(WithRange)
    ->Iterations(kDays)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopHospitalGameDays)
    ->Apply(WithRange)
    ->Arg(3)
    ->Arg(30)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jcyl
