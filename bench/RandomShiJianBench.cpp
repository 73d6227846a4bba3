// An ordinary day of a top hospital (grade 三级特等, seven 世界级 departments at research level 10 with
// eight catalogue doctors each, two moods apiece) carrying seven active states: the random-event draw,
// the doctors' remark pass and the workload warning alone ("Chance"), and the whole day with its patient
// flow ("Day"), each as the game is (argument 1) and with every doctor overloaded (30: thirty points of
// extra work each). Computation alone: the hospital runs without a slot, so every save returns at once.
// The medical accident is due every day, so its load scan runs and, under overload, its chance is drawn.
// Figure: us_per_day; shown, remarks and warnings are the share of days with each. The frames up to the
// next day pass between the days, outside the timing.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "store/SaveKeys.h"

namespace jcyl {
namespace {

constexpr int kOrdinaryDay = 101;  // 12 April of the founding year: no calendar event

struct TopHospital {
    std::vector<std::shared_ptr<YiYuanZhuangTaiData>> zhuangTais;
    std::vector<std::pair<YiSheng*, OrderedMap<enYiShengQingXu, YiShengQingXu>>> qingXus;
    std::shared_ptr<SaveKeys> saveKeys;

    // extra: the daily extra workload of the little girl's father for everyone on duty; 30 overloads all.
    explicit TopHospital(int extra) {
        GameDatas::SaveYiYuanName(0, QStringLiteral("霁川第一医院"), false);
        GameManager::gameManagerInsta->StartGame(0);
        GameManager::gameManagerInsta->yiYuanShiJianManager->StopShiJianIe();
        GameDatas::currentZhiDao = enZhiDao::End;
        YiYuan& y = *GameDatas::yiYuan;
        y.yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
        y.yiYuanZiJin = 1000000000;
        QStringList zhuRens{QStringLiteral("3")};
        for (auto& [eKeShi, keShi] : y.playerkeShis) {
            keShi->keShiDengJi = enKeShiDengJi::ShiJieJi;
            keShi->keYanDengJi = 10;
            keShi->isCeLue = true;
            int hired = 0;
            for (const auto& [ysId, muBan] : GameDatas::yiShengs) {
                if (muBan->ekeShi != eKeShi || hired == 8) continue;
                if (!GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin)) continue;
                YiSheng& d = *y.playerYiShengs.at(ysId);
                d.linChuangZhiCheng = static_cast<enLinChuangZhiCheng>(1 + hired % 4);
                d.qingXus[enYiShengQingXu::ZhiYuLvZengJia] =
                    YiShengQingXu(enYiShengQingXu::ZhiYuLvZengJia, 90);
                d.qingXus[enYiShengQingXu::PeiYangFanBei] = YiShengQingXu(enYiShengQingXu::PeiYangFanBei, 90);
                if (d.linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi) zhuRens << QString::number(ysId);
                ++hired;
            }
        }
        // Seven states that outlast the day: two reputation drops (the commission's at 0.5, so that
        // patients still come), three extra workloads, the generic drug and a second consultation.
        const QDate start = QDate(y.createYiYuanDateTimeYear, 1, 1).addDays(kOrdinaryDay - 5);
        auto add = [&](enYiYuanZhuangTai z, enShiJianType kind, QStringList canShu) {
            auto data = std::make_shared<YiYuanZhuangTaiData>();
            *data = {z, kind, start, std::move(canShu)};
            zhuangTais.push_back(data);
        };
        using Z = enYiYuanZhuangTai;
        using K = enShiJianType;
        add(Z::ShengWangJiangDi, K::LingDaoShiCha, {"0.5"});
        add(Z::ShengWangJiangDi, K::WeiShengWeiXunShi, {"0.5"});
        add(Z::AddGongZuoQiangDu, K::MianFeiZhiLiao, {QString::number(extra)});
        add(Z::AddGongZuoQiangDu, K::ZiRanZaiHai, {"40", "DiZhen", "TeDa"});
        add(Z::AddGongZuoQiangDu, K::ZhuanJiaHuiZhen, zhuRens);
        add(Z::YinDuFangZhiYao, K::YinDuYao, {});
        add(Z::AddGongZuoQiangDu, K::ZhuanJiaHuiZhen, zhuRens);
        for (auto& [ysId, d] : y.playerYiShengs)
            qingXus.emplace_back(d.get(), d->qingXus);
        // Without a slot every save returns at once.
        saveKeys = std::exchange(GameDatas::saveKeys, nullptr);
        Reset();
    }
    ~TopHospital() { GameDatas::saveKeys = saveKeys; }

    // Back to the evening before the ordinary day: the same states and moods, the accident due, nothing open.
    void Reset() {
        while (!BasePanel::OpenPanels().empty())
            BasePanel::OpenPanels().back()->OnBackButtonClick();
        MainPanel& main = *GameManager::gameManagerInsta->mainPanelView;
        main.yiShengYanLunText->setVisible(false);
        YiYuan& y = *GameDatas::yiYuan;
        y.daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
        y.yiYuanZhuangTaiList = zhuangTais;
        for (auto& [d, q] : qingXus)
            d->qingXus = q;
        y.yiYuanCunHuoDay = kOrdinaryDay - 1;
        y.GetYiYuanDateTimeNow();
        (*GameDatas::nextShiJianDateTimes)[enShiJianType::YiLiaoShiGu] = y.yiYuanDateTimeNow.addDays(1);
    }
};

void Report(benchmark::State& state) {
    state.counters["us_per_day"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OrdinaryDayTopHospitalSevenStates_Chance(benchmark::State& state) {
    BenchGame game;
    if (!game.Init(state)) return;
    TopHospital top(static_cast<int>(state.range(0)));
    YiYuanShiJianManager& days = *game.app.yiYuanShiJianManager;
    MainPanel& main = *GameManager::gameManagerInsta->mainPanelView;
    // A day's patients, so that the warning and the accident see the loads of a busy hospital.
    GameDatas::yiYuan->AddYiYuanDay();
    days.CheckBingRenChuRuYuan();
    int shown = 0;
    int yanLuns = 0;
    int warnings = 0;
    for (auto _ : state) {
        main.YiShengYanLunCheck();
        days.RandomShiJian();
        main.GongZuoQiangDuDaTiShi();
        state.PauseTiming();
        shown += BasePanel::OpenPanels().empty() ? 0 : 1;
        yanLuns += main.yiShengYanLunText->visible() ? 1 : 0;
        warnings += main.yaLiTiShiText->visible() ? 1 : 0;
        top.Reset();
        game.PassFrames();
        GameDatas::yiYuan->AddYiYuanDay();
        state.ResumeTiming();
    }
    Report(state);
    // How often the draw showed something, a doctor spoke and the warning named someone.
    state.counters["shown"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
    state.counters["remarks"] = benchmark::Counter(yanLuns, benchmark::Counter::kAvgIterations);
    state.counters["warnings"] = benchmark::Counter(warnings, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OrdinaryDayTopHospitalSevenStates_Chance)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_OrdinaryDayTopHospitalSevenStates_Day(benchmark::State& state) {
    BenchGame game;
    if (!game.Init(state)) return;
    TopHospital top(static_cast<int>(state.range(0)));
    YiYuanShiJianManager& days = *game.app.yiYuanShiJianManager;
    for (auto _ : state) {
        {
            GameDatas::SaveBatch batch;
            GameDatas::yiYuan->AddYiYuanDay();
            days.DoNewDay();
        }
        state.PauseTiming();
        top.Reset();
        game.PassFrames();
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_OrdinaryDayTopHospitalSevenStates_Day)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jcyl
