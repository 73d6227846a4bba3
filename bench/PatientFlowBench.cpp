// What one day's patient flow costs: a top hospital (grade 10, every department 世界级 with research
// level 10 and four kinds of equipment, eight doctors each, about 290 new patients per department) and a
// new one (grade 1, two doctors per department, about 19). "Computation" runs without a slot, so every
// save returns at once; "WithStore" writes the slot's keys to a real SQLite store as the game does.
// Figures: ns_per_patient, us_per_day and the heap allocations per patient (none are expected: a day's
// allocations are per department and doctor, not per patient). And the top hospital's day set against the
// same random draws alone: what the flow costs beyond the chance it rests on.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "AllocationCount.h"
#include "Percentiles.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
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

// Builds a small game world by hand, runs its patient flow repeatedly and reports the cost per day
// and per patient. The world lives in process-wide state: the constructor fills GameDatas and
// points Platform at the world's own store, scheduler and device, and the destructor undoes both.
// The timed code therefore needs a living FlowWorld, with one alive at a time. RunDays times the
// flow for four combinations of hospital size and saving, while the last benchmark alternates
// unsaved and saved runs in one world to isolate the cost of saving.
struct FlowWorld {
    // Declared before the store, so it is destroyed after it: the database closes before its
    // folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlitePrefsStore> store;
    platform::HeadlessDevice device;
    platform::Scheduler scheduler;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<YiYuanShiJianManager> days;
    // The tables this benchmark sets, put back afterwards.
    decltype(GameDatas::jiBingZhiYuLvs) jiBingZhiYuLvs = GameDatas::jiBingZhiYuLvs;
    // Like its neighbours, copied by its member initializer, which runs before the constructor
    // body overwrites the global table.
    decltype(GameDatas::jiBingDengJiRates) jiBingDengJiRates = GameDatas::jiBingDengJiRates;
    decltype(GameDatas::zhiYuShouYis) zhiYuShouYis = GameDatas::zhiYuShouYis;
    decltype(GameDatas::yiShengs) yiShengs = GameDatas::yiShengs;

    FlowWorld(bool top, bool withStore) {
        QString error;
        store = platform::SqlitePrefsStore::Open(dir.filePath(QStringLiteral("jcyl.db")), &error);
        // A fixed date keeps the device's today the same for every run, whatever the real clock
        // says.
        device.SetToday(QDate(2027, 3, 1));
        // Platform gets plain pointers to this object's members, so they must be cleared before
        // those members go.
        platform::Platform::prefs = store.get();
        platform::Platform::scheduler = &scheduler;
        platform::Platform::device = &device;
        gameManager = std::make_unique<GameManager>();
        days = std::make_unique<YiYuanShiJianManager>();
        gameManager->yiYuanShiJianManager = days.get();
        // With a fixed seed, the random draws follow the same sequence each time a world is built.
        CommonDefine::SeedRandom(1);

        // Cure rates fall with the level and rise with the title; the mix of levels spreads over all ten.
        for (int t = 1; t <= 4; ++t)
            for (int level = 1; level <= 10; ++level)
                GameDatas::jiBingZhiYuLvs[static_cast<enLinChuangZhiCheng>(t)][level] =
                    0.9f - 0.06f * static_cast<float>(level) + 0.05f * static_cast<float>(t);
        // Grows with the square of the level: 50 at level 1, 1250 at level 5, 5000 at level 10.
        for (int level = 1; level <= 10; ++level)
            GameDatas::zhiYuShouYis[level] = 50 * level * level;
        for (int g = 1; g <= 10; ++g) {
            // The vector counts from zero while levels count from one, so level 1 is entry 0 and
            // level 10 entry 9. Ten shares of 0.1 add up to 1, and every grade gets the same mix.
            std::vector<double> rates(10);
            for (int level = 1; level <= 10; ++level)
                rates[static_cast<std::size_t>(level - 1)] = 0.1;
            GameDatas::jiBingDengJiRates[static_cast<enYiYuanDengJi>(g)] = rates;
        }

        GameDatas::currentCunDangIndex = 0;
        if (withStore) GameDatas::saveKeys = std::make_shared<SaveKeys>();
        GameDatas::yiYuan = std::make_shared<YiYuan>(QStringLiteral("基准医院"));
        GameDatas::yiYuan->yiYuanZiJin = 1000000;
        GameDatas::tongJi = std::make_shared<TongJi>();
        GameDatas::tongGuanTongJi = std::make_shared<TongGuanTongJi>();
        YiYuan& y = *GameDatas::yiYuan;
        if (top) y.yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;

        const int perKeShi = top ? 8 : 2;
        // Runs on across departments, so no two doctors share an id: in the top hospital the first
        // department gets 1001 to 1008 and the second starts at 1009.
        int id = 0;
        for (const auto& entry : y.playerkeShis) {
            KeShi& keShi = *entry.second;
            if (top) {
                keShi.keShiDengJi = enKeShiDengJi::ShiJieJi;
                keShi.keYanDengJi = 10;
                keShi.isCeLue = true;
                // Each department numbers its equipment from its own hundred: a department whose
                // value is 3 gets 301 to 304.
                int sheBeiId = 100 * ToInt(keShi.eKeShi);
                for (enSheBeiJiBie jiBie : {enSheBeiJiBie::YiXing, enSheBeiJiBie::ErXing,
                                            enSheBeiJiBie::SanXing, enSheBeiJiBie::SiXing}) {
                    SheBeiData s;
                    s.sheBeiId = ++sheBeiId;
                    s.eKeShi = keShi.eKeShi;
                    s.sheBeiJiBie = jiBie;
                    keShi.AddSheBei(s);
                }
            }
            for (int k = 0; k < perKeShi; ++k) {
                ++id;
                // The top hospital's eight doctors cycle through titles 1, 2, 3, 4 twice; the new
                // hospital's two get titles 1 and 2.
                const auto title = static_cast<enLinChuangZhiCheng>(top ? 1 + k % 4 : 1 + k % 2);
                GameDatas::yiShengs[1000 + id] = std::make_shared<YiSheng>(
                    1000 + id, QStringLiteral("医生%1").arg(id), enXueLi::BoShi, title,
                    top ? enJiaoXueZhiCheng::JiaoShou : enJiaoXueZhiCheng::NULL_, keShi.eKeShi, 30 + k * 4);
                // Hiring goes by id, so the doctor is entered in the catalogue first; the lookup
                // below relies on the hire having succeeded.
                GameDatas::AddPlayerYiSheng(1000 + id, enZhaoPinType::SheHuiZhaoPin);
                if (top && k < 1) GameDatas::yiYuan->playerYiShengs.at(1000 + id)->isYanJiuYuan = true;
            }
        }
    }

    // The tables are put back after ResetAll, so the saved copies stand whatever the reset does to
    // them.
    ~FlowWorld() {
        GameDatas::ResetAll();
        GameDatas::jiBingZhiYuLvs = jiBingZhiYuLvs;
        GameDatas::jiBingDengJiRates = jiBingDengJiRates;
        GameDatas::zhiYuShouYis = zhiYuShouYis;
        GameDatas::yiShengs = yiShengs;
        // The managers go while the Platform pointers are still valid; the store, scheduler and
        // device outlive this body.
        days.reset();
        gameManager.reset();
        platform::Platform::prefs = nullptr;
        platform::Platform::scheduler = nullptr;
        platform::Platform::device = nullptr;
    }

    // Adds up the JieDaiBingRen figures of the day's statistics over all departments and levels: 3
    // and 4 in one department and 5 in another give 12.
    std::int64_t AdmittedToday() const {
        std::int64_t n = 0;
        for (const auto& keShi : *GameDatas::tongJi->tongJi_Day)
            for (const auto& level : keShi.second.at(enTongJiType::JieDaiBingRen))
                n += level.second;
        return n;
    }
};

void RunDays(benchmark::State& state, bool top, bool withStore) {
    FlowWorld world(top, withStore);
    std::int64_t patients = 0;
    const long before = Allocations();
    for (auto _ : state) {
        {
            GameDatas::SaveBatch batch;  // the day loop saves a day as one commit
            world.days->CheckBingRenChuRuYuan();
        }
        patients += world.AdmittedToday();
    }
    state.counters["allocs_per_patient"] =
        patients ? static_cast<double>(Allocations() - before) / static_cast<double>(patients) : 0;
    state.counters["allocs_per_day"] =
        benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(patients);
    state.counters["patients_per_day"] =
        benchmark::Counter(static_cast<double>(patients), benchmark::Counter::kAvgIterations);
    state.counters["us_per_day"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_patient"] = benchmark::Counter(
        static_cast<double>(patients) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The two flags passed on are the hospital's size, then whether saves reach the store.
void BM_PatientFlowTopHospitalComputation(benchmark::State& state) {
    RunDays(state, true, false);
}
void BM_PatientFlowNewHospitalComputation(benchmark::State& state) {
    RunDays(state, false, false);
}
void BM_PatientFlowTopHospitalWithStore(benchmark::State& state) {
    RunDays(state, true, true);
}
void BM_PatientFlowNewHospitalWithStore(benchmark::State& state) {
    RunDays(state, false, true);
}

// The top hospital's day computed without a slot and, in the same iteration, computed and saved to the
// store: what the durable save adds to the day's computation.
void BM_PatientFlowTopHospital_SaveVsComputation(benchmark::State& state) {
    FlowWorld world(true, true);
    // This second owner keeps the keys alive while the global pointer is null.
    const auto saveKeys = GameDatas::saveKeys;
    std::vector<double> computeUs, withSaveUs;
    for (auto _ : state) {
        GameDatas::saveKeys = nullptr;
        auto start = std::chrono::steady_clock::now();
        {
            GameDatas::SaveBatch batch;
            world.days->CheckBingRenChuRuYuan();
        }
        // Read after the batch has closed, so both samples cover the same steps and differ in the
        // saving.
        computeUs.push_back(MicrosecondsSince(start));
        // Must precede the second run, or it too would skip its saves.
        GameDatas::saveKeys = saveKeys;
        start = std::chrono::steady_clock::now();
        {
            GameDatas::SaveBatch batch;
            world.days->CheckBingRenChuRuYuan();
        }
        withSaveUs.push_back(MicrosecondsSince(start));
    }
    // Medians keep a few slow outliers from moving the result; of 3000 samples the 1500th in order
    // is taken.
    const Percentiles compute = Percentiles::Of(computeUs);
    const Percentiles withSave = Percentiles::Of(withSaveUs);
    state.counters["compute_us"] = compute.p50;
    state.counters["with_save_us"] = withSave.p50;
    // A difference of two medians, not the median of paired differences: 400 without and 500 with
    // saving give 100 here and 0.25 for the ratio below.
    state.counters["save_us"] = withSave.p50 - compute.p50;
    state.counters["save_per_compute"] = (withSave.p50 - compute.p50) / compute.p50;
}

// The top hospital's day of computation and, in the same iteration, the same number of the game's draws
// alone (CommonDefine::RandomInt from 1 to 1,000,000): one for each admitted patient's level, one for each
// patient's cure at discharge and one for each department's number of new patients.
void BM_PatientFlowTopHospital_VsDrawsAlone(benchmark::State& state) {
    FlowWorld world(true, false);
    std::vector<double> flowUs, drawsUs;
    std::int64_t sink = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            GameDatas::SaveBatch batch;
            world.days->CheckBingRenChuRuYuan();
        }
        flowUs.push_back(MicrosecondsSince(start));
        const std::int64_t draws = 2 * world.AdmittedToday() + 7;
        start = std::chrono::steady_clock::now();
        for (std::int64_t k = 0; k < draws; ++k)
            sink += CommonDefine::RandomInt(1, 1000000);
        drawsUs.push_back(MicrosecondsSince(start));
    }
    benchmark::DoNotOptimize(sink);
    const Percentiles flow = Percentiles::Of(flowUs);
    const Percentiles draws = Percentiles::Of(drawsUs);
    flow.Report(state, "flow_us_");
    draws.Report(state, "draws_us_");
    state.counters["flow_per_draws"] = flow.p50 / draws.p50;
}

BENCHMARK(BM_PatientFlowTopHospitalComputation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatientFlowNewHospitalComputation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatientFlowTopHospitalWithStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatientFlowNewHospitalWithStore)->Unit(benchmark::kMicrosecond);
// Two variants in the same iterations: five repetitions of 3000 days, their median and range.
void SideBySide(benchmark::internal::Benchmark* b) {
    b->Apply(WithRange)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMicrosecond);
}
BENCHMARK(BM_PatientFlowTopHospital_SaveVsComputation)->Apply(SideBySide);
BENCHMARK(BM_PatientFlowTopHospital_VsDrawsAlone)->Apply(SideBySide);

}  // namespace
}  // namespace jcyl
