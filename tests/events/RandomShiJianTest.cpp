// The random-event calendar and the draw of an ordinary day: when kinds are due, how attempts are counted,
// which state ends, when an overworked hospital has an accident, and the postdoctoral offer.
#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianFixture.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"

namespace jcyl {
namespace {

using Kind = enShiJianType;

const QString kHuiFu = QStringLiteral("在过去的一段时间里，本院全体医护人员辛勤付出，本院声望终于得以恢复！");

using RandomShiJianTest = testing::ShiJianFixture;
using testing::Draws;
using testing::ScriptedRandom;

TEST_F(RandomShiJianTest, AnIntervalKindFallsInThePeriodAfterTodaysCountedFromTheFoundingYear) {
    struct Case {
        int today;
        int drawn;  // the random day within the period: its first or last
        int expected;
    };
    for (const Case& c : {Case{0, 0, 365}, Case{0, 364, 729}, Case{400, 0, 730}, Case{400, 364, 1094}}) {
        SCOPED_TRACE(c.today);
        SetDay(c.today);
        Dates().erase(Kind::WuDuanYiNao);
        ScriptedRandom script([&c](int, int) { return c.drawn; });
        if (c.today == 0)
            EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::WuDuanYiNao), Day(c.expected));
        else
            GameDatas::DoShiJia(Kind::WuDuanYiNao, false);
        EXPECT_EQ(Dates().at(Kind::WuDuanYiNao), Day(c.expected));
    }
    // Only the attempt was counted, not the first scheduling.
    EXPECT_EQ(Count(Kind::WuDuanYiNao), 2);
    // Drawn without a script it stays in its period.
    SetDay(400);
    GameDatas::DoShiJia(Kind::WuDuanYiNao, false);
    EXPECT_GE(Dates().at(Kind::WuDuanYiNao), Day(730));
    EXPECT_LE(Dates().at(Kind::WuDuanYiNao), Day(1094));
}

TEST_F(RandomShiJianTest, TheAccidentKindIsDueItsGapAfterToday) {
    SetDay(10);
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::YiLiaoShiGu), Day(100));
    SetDay(100);
    GameDatas::DoShiJia(Kind::YiLiaoShiGu, false);
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::YiLiaoShiGu), Day(190));
}

TEST_F(RandomShiJianTest, AKindWithFiveAttemptsIsNeverDueAfterTheFifth) {
    for (int i = 1; i <= 5; ++i) {
        GameDatas::DoShiJia(Kind::MianFeiZhiLiao, false);
        EXPECT_EQ(Dates().at(Kind::MianFeiZhiLiao) == kMaxDate, i == 5) << "attempt " << i;
    }
    EXPECT_EQ(Count(Kind::MianFeiZhiLiao), 5);
    // Both maps are written at once and read back with the slot.
    EXPECT_TRUE(Stored("ShiJianZongCiShuKey").contains(QStringLiteral("MianFeiZhiLiao,5")));
    EXPECT_TRUE(Stored("NextShiJianDateTimeKey").contains(QStringLiteral("MianFeiZhiLiao,12/31/9999")));
    GameDatas::InitGameDatas();
    EXPECT_EQ(Count(Kind::MianFeiZhiLiao), 5);
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::MianFeiZhiLiao), kMaxDate);
}

TEST_F(RandomShiJianTest, ADonationKindWaitsForItsGradesAndItsGoodwill) {
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::KuoJianShiJiKeShi), kMaxDate);
    EXPECT_FALSE(Scheduled(Kind::KuoJianShiJiKeShi));

    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    yiYuan().shanLiangDianShu = 1;
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::KuoJianShiJiKeShi), kMaxDate);
    EXPECT_FALSE(Scheduled(Kind::KuoJianShiJiKeShi));
    yiYuan().shanLiangDianShu = 2;
    const QDate date = GameDatas::GetNextShiJianDateTime(Kind::KuoJianShiJiKeShi);
    EXPECT_GE(date, Day(180));
    EXPECT_LE(date, Day(359));

    // Beyond its grades it is not due, and its date waits.
    SetGrade(enYiYuanDengJi::ErJiBingDeng);
    EXPECT_EQ(GameDatas::GetNextShiJianDateTime(Kind::KuoJianShiJiKeShi), kMaxDate);
    EXPECT_EQ(Dates().at(Kind::KuoJianShiJiKeShi), date);

    // Short of goodwill after an attempt, its date is removed and the calendar saved without it.
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    yiYuan().shanLiangDianShu = 1;
    GameDatas::DoShiJia(Kind::KuoJianShiJiKeShi, false);
    EXPECT_FALSE(Scheduled(Kind::KuoJianShiJiKeShi));
    EXPECT_EQ(Count(Kind::KuoJianShiJiKeShi), 1);
    EXPECT_FALSE(Stored("NextShiJianDateTimeKey").contains(QStringLiteral("KuoJianShiJiKeShi")));
}

TEST_F(RandomShiJianTest, ADonationIsAskedAndPaidOnlyWithTheGoodwillItCosts) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    // Scheduled while 2 points were held; another donation has spent one since.
    yiYuan().shanLiangDianShu = 2;
    OnlyDue(Kind::KuoJianShiJiKeShi);
    yiYuan().shanLiangDianShu = 1;
    EXPECT_FALSE(days().RandomShiJian());
    EXPECT_FALSE(DialogOpen());
    // Not shown, yet the attempt counts; the kind waits unscheduled until the goodwill is back.
    EXPECT_EQ(Count(Kind::KuoJianShiJiKeShi), 1);
    EXPECT_FALSE(Scheduled(Kind::KuoJianShiJiKeShi));
    EXPECT_EQ(yiYuan().shanLiangDianShu, 1);

    // Asked with enough, but the goodwill is gone by the answer: nothing is given and nothing spent.
    yiYuan().shanLiangDianShu = 2;
    OnlyDue(Kind::KuoJianShiJiKeShi);
    ASSERT_TRUE(days().RandomShiJian());
    yiYuan().shanLiangDianShu = 1;
    int sheBei = 0;
    for (const auto& [keShi, k] : yiYuan().playerkeShis)
        sheBei += k->GetSheBeiShuLiang();
    const testing::Outcome o = Answer(0);
    EXPECT_EQ(o.text, QStringLiteral("善意指数不足，无法接受本次捐助。"));
    EXPECT_EQ(o.shanLiang, 0);
    EXPECT_EQ(yiYuan().shanLiangDianShu, 1);
    for (const auto& [keShi, k] : yiYuan().playerkeShis)
        sheBei -= k->GetSheBeiShuLiang();
    EXPECT_EQ(sheBei, 0);
}

TEST_F(RandomShiJianTest, AnEventNameThatIsNoKindDamagesTheSlot) {
    for (const char* key : {"NextShiJianDateTimeKey", "ShiJianZongCiShuKey"}) {
        SCOPED_TRACE(key);
        const QString value = QString::fromLatin1(key).startsWith(u'N')
                                  ? QStringLiteral("Foo,01/01/2028 00:00:00")
                                  : QStringLiteral("Foo,3");
        const QString before = Stored(key);
        platform::Platform::prefs->SetString(QStringLiteral("0") + QLatin1String(key), value);
        const CunDangState state = GameDatas::CheckCunDang(0);
        EXPECT_TRUE(state.IsDamaged());
        EXPECT_EQ(state.damagedKey, QString::fromLatin1(key));
        // A present but empty list is damaged too: a key that held nothing is taken away again.
        if (before.isEmpty())
            platform::Platform::prefs->DeleteKey(QStringLiteral("0") + QLatin1String(key));
        else
            platform::Platform::prefs->SetString(QStringLiteral("0") + QLatin1String(key), before);
    }
}

// ---- the medical accident ----

TEST_F(RandomShiJianTest, NoAccidentWhileEveryDoctorIsWithinHisLimit) {
    NothingElseDue();
    Dates()[Kind::YiLiaoShiGu] = yiYuan().yiYuanDateTimeNow;
    Doctor(1001, 30, 20);
    ScriptedRandom always(Draws(1));
    EXPECT_FALSE(days().RandomShiJian());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Count(Kind::YiLiaoShiGu), 0);
}

TEST_F(RandomShiJianTest, TheAccidentsChanceFollowsTheHighestLoadOfAnyDoctor) {
    struct Case {
        int gongZuo;  // against a capacity of 20
        float gaiLv;
    };
    for (const Case& c :
         {Case{21, 0.01f}, Case{22, 0.01f}, Case{24, 0.05f}, Case{26, 0.05f}, Case{30, 0.1f}}) {
        SCOPED_TRACE(c.gongZuo);
        NothingElseDue();
        Dates()[Kind::YiLiaoShiGu] = yiYuan().yiYuanDateTimeNow;
        Doctor(1002, 30, 5);
        // Off duty, yet his load counts.
        Doctor(1001, 30, c.gongZuo).isZuoZhen = false;
        // RandomHit tests the single-precision chance in millionths.
        const int lastHit = static_cast<int>(static_cast<double>(c.gaiLv) * 1000000.0);
        {
            ScriptedRandom miss(Draws(lastHit + 1));
            EXPECT_FALSE(days().RandomShiJian());
            EXPECT_FALSE(DialogOpen());
            // Still due on the next ordinary day.
            EXPECT_EQ(Dates().at(Kind::YiLiaoShiGu), yiYuan().yiYuanDateTimeNow);
        }
        ScriptedRandom hit(Draws(lastHit));
        EXPECT_TRUE(days().RandomShiJian());
        EXPECT_TRUE(DialogText().startsWith(
            QStringLiteral("院长大人，由于本院<color=#ca8f43>医生工作压力过大导致一起医疗事故</color>")));
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::ZhiYuLvDiYiNao);
        EXPECT_TRUE(Stored("yiYuanDataKey").contains(QStringLiteral("daiChuLiShiJian,ZhiYuLvDiYiNao")));
        // Counted before the demand: the next accident waits its 90 days.
        EXPECT_EQ(Dates().at(Kind::YiLiaoShiGu), yiYuan().yiYuanDateTimeNow.addDays(90));
        Press(0);
        AnswerDialogs();
        yiYuan().yiYuanZhuangTaiList.clear();
    }
    EXPECT_EQ(Count(Kind::YiLiaoShiGu), 5);
}

// ---- ended states ----

TEST_F(RandomShiJianTest, OneEndedStateADayTakesTheOrdinaryDaysDraw) {
    SetDay(100);
    NothingElseDue();
    Dates()[Kind::WuDuanYiNao] = yiYuan().yiYuanDateTimeNow;  // due, and declined without doctors
    AddState(enYiYuanZhuangTai::ShengWangJiangDi, Kind::YiLiaoShiGu, 59, {"0.5"});
    AddState(enYiYuanZhuangTai::YinDuFangZhiYao, Kind::YinDuYao, 89);
    GameDatas::SaveYiYuanZhuangTaiData();

    AdvanceDays(1);  // 4/12: the reputation drop has lasted its 60 days
    EXPECT_EQ(DialogText(), kHuiFu);
    ASSERT_EQ(yiYuan().yiYuanZhuangTaiList.size(), 1u);
    AnswerDialogs();
    AdvanceDays(1);  // the generic drug's 90 days end without a word
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
    EXPECT_FALSE(Stored("YiYuanZhuangTaiStartDateTimeKey").contains(QStringLiteral("YinDuFangZhiYao")));
    EXPECT_EQ(Count(Kind::WuDuanYiNao), 0);
    AdvanceDays(1);
    EXPECT_EQ(Count(Kind::WuDuanYiNao), 1);
}

TEST_F(RandomShiJianTest, TheDrawWaitsWhileTheDaysPatientFlowHasADialogOpen) {
    SetDay(100);
    NothingElseDue();
    Doctor(1001, 30);
    // Thirty points of extra work overload him, so the transferred patient's treatment fails today.
    AddState(enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::MianFeiZhiLiao, 0, {"30"});
    AddState(enYiYuanZhuangTai::CheckYaLiGuoDa, Kind::WaiYuanZhuanSong, 0);
    AddState(enYiYuanZhuangTai::ShengWangJiangDi, Kind::WeiShengWeiXunShi, 90, {"0"});
    GameDatas::SaveYiYuanZhuangTaiData();

    AdvanceDays(1);
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("由于"))) << DialogText().toStdString();
    EXPECT_EQ(yiYuan().yiYuanZhuangTaiList[1]->shiJianType, Kind::WeiShengWeiXunShi);
    AnswerDialogs();
    AdvanceDays(1);
    EXPECT_EQ(DialogText(), QStringLiteral("我院停业整顿完毕，重新开门营业！"));
}

TEST_F(RandomShiJianTest, HowEachStateEnds) {
    struct Case {
        enYiYuanZhuangTai zhuangTai;
        Kind kind;
        int daysAgo;
        bool ends;
        QString text;  // the dialog, if any
    };
    const Case cases[] = {
        {enYiYuanZhuangTai::ShengWangJiangDi, Kind::WeiShengWeiXunShi, 90, true,
         QStringLiteral("我院停业整顿完毕，重新开门营业！")},
        {enYiYuanZhuangTai::ShengWangJiangDi, Kind::WaiYuanZhuanSong, 90, true, kHuiFu},
        {enYiYuanZhuangTai::ShengWangJiangDi, Kind::YiLiaoShiGu, 59, false, {}},
        {enYiYuanZhuangTai::YinDuFangZhiYao, Kind::YinDuYao, 90, true, {}},
        // A kind without a schedule (a save of an unknown kind) has no time to wait.
        {enYiYuanZhuangTai::ShengWangJiangDi, Kind::NULL_, 0, true, kHuiFu},
        {enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::NULL_, 0, true, {}},
        // The watched treatment's success belongs to its event; without its end the state just ends.
        {enYiYuanZhuangTai::CheckYaLiGuoDa, Kind::WaiYuanZhuanSong, 90, true, {}},
    };
    days().dispatch.JieShu(Kind::WaiYuanZhuanSong) = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.zhuangTai).toStdString() + " " + EnumName(c.kind).toStdString());
        SetDay(200);
        NothingElseDue();
        AddState(c.zhuangTai, c.kind, c.daysAgo, {"0.5"});
        EXPECT_EQ(days().RandomShiJian(), c.ends);
        EXPECT_EQ(yiYuan().yiYuanZhuangTaiList.empty(), c.ends);
        EXPECT_EQ(DialogText(), c.text);
        AnswerDialogs();
        yiYuan().yiYuanZhuangTaiList.clear();
    }

    // An event that says how its state ends is handed the state before it goes.
    QStringList handed;
    days().dispatch.JieShu(Kind::ZiRanZaiHai) = [&handed](const YiYuanZhuangTaiData& z) {
        handed = z.canShuList;
    };
    AddState(enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::ZiRanZaiHai, 60, {"8", "DiZhen", "Zhong"});
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(handed, QStringList({"8", "DiZhen", "Zhong"}));
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
}

// ---- the walk ----

TEST_F(RandomShiJianTest, TheWalkSchedulesAndCountsOnlyKindsWhoseEventIsBuilt) {
    // Only the unprovoked disturbance is built here.
    for (auto& operation : days().dispatch.shiJian)
        if (&operation != &days().dispatch[Kind::WuDuanYiNao]) operation = nullptr;
    SetDay(30);
    EXPECT_FALSE(days().RandomShiJian());
    QList<Kind> scheduled;
    for (const auto& [kind, date] : Dates())
        scheduled.append(kind);
    EXPECT_EQ(scheduled, (QList<Kind>{Kind::YiLiaoShiGu, Kind::WuDuanYiNao}));

    int shown = 0;
    days().dispatch[Kind::LingDaoShiCha] = [&shown] { return ++shown > 0; };
    Dates()[Kind::LingDaoShiCha] = yiYuan().yiYuanDateTimeNow;
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Count(Kind::LingDaoShiCha), 1);
    EXPECT_GT(Dates().at(Kind::LingDaoShiCha), yiYuan().yiYuanDateTimeNow);
}

TEST_F(RandomShiJianTest, ADueKindUsesUpItsAttemptWhetherOrNotItsEventShows) {
    struct Case {
        int draw;     // the gate's draw: 0.5 hits up to 500000
        bool doctor;  // without doctors the demand is declined
        bool shown;
    };
    int attempts = 0;
    for (const Case& c : {Case{500001, true, false}, Case{500000, false, false}, Case{500000, true, true}}) {
        SCOPED_TRACE(c.draw);
        SetDay(30);
        NothingElseDue();
        Dates()[Kind::WuDuanYiNao] = yiYuan().yiYuanDateTimeNow;
        if (c.doctor) Doctor(1001, 30);
        ScriptedRandom script(Draws(c.draw));
        EXPECT_EQ(days().RandomShiJian(), c.shown);
        EXPECT_EQ(Count(Kind::WuDuanYiNao), ++attempts);
        EXPECT_EQ(Dates().at(Kind::WuDuanYiNao), Day(365));
        // The unprovoked disturbance records no pending decision.
        EXPECT_EQ(DialogText().startsWith(QStringLiteral("院长大人，一病人家属大闹医院")), c.shown);
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
        AnswerDialogs();
        if (!c.doctor) continue;
        GameDatas::RemovePlayerYiSheng(yiYuan().playerYiShengs.at(1001));
    }
}

TEST_F(RandomShiJianTest, TheWalkRaisesEveryKindPastItsChance) {
    struct Case {
        Kind kind;
        enYiYuanDengJi dengJi;
        float menKan;  // 0: none
    };
    using G = enYiYuanDengJi;
    const Case cases[] = {
        {Kind::MianFeiZhiLiao, G::YiJiYiDeng, 0.5f},
        {Kind::KuoJianShiJiKeShi, G::YiJiYiDeng, 0},
        {Kind::KuoJianShengJiKeShi, G::ErJiYiDeng, 0},
        {Kind::KuoJianGuoJiaJiKeShi, G::SanJiBingDeng, 0},
        {Kind::KuoJianShiJieJiKeShi, G::SanJiJiaDeng, 0},
        {Kind::JiaoXueRenWu1, G::ErJiYiDeng, 0},
        {Kind::ZiRanZaiHai, G::ErJiYiDeng, 0.5f},
        {Kind::ZhuanJiaHuiZhen, G::SanJiYiDeng, 0},
        {Kind::LingDaoShiCha, G::YiJiJiaDeng, 0},
        {Kind::WeiShengWeiXunShi, G::YiJiJiaDeng, 0.3f},
        {Kind::YiShengTuiXiu, G::YiJiJiaDeng, 0},
        {Kind::ZhangGongZi, G::YiJiJiaDeng, 0},
        {Kind::YiShengShouHongBao, G::YiJiJiaDeng, 0.5f},
        {Kind::BingRenTaoFei, G::YiJiJiaDeng, 0.3f},
        {Kind::WaiYuanZhuanSong, G::YiJiJiaDeng, 0.3f},
        {Kind::ShouShuWuQianZi, G::YiJiJiaDeng, 0.2f},
        {Kind::YinDuYao, G::ErJiYiDeng, 0.1f},
        {Kind::HuangNiu, G::ErJiJiaDeng, 0.3f},
        {Kind::XueShuBuDuan, G::ErJiYiDeng, 0.2f},
    };
    yiYuan().isNianZhongJiang = false;
    yiYuan().shanLiangDianShu = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind).toStdString());
        SetGrade(c.dengJi);
        // Every event finds what it asks about: an old resident, a chief, surgery at the grade's level.
        Doctor(1007, 95);
        Doctor(1005, 60);
        GameDatas::tongJi->InitTongJiDay();
        GameDatas::tongJi->DoTongJi(enKeShi::WaiKe, enTongJiType::JieDaiBingRen, ToInt(c.dengJi), 2);
        int attempts = 0;
        if (c.menKan > 0) {
            OnlyDue(c.kind);
            ScriptedRandom miss(Draws(testing::Miss(c.menKan)));
            EXPECT_FALSE(days().RandomShiJian());
            EXPECT_FALSE(DialogOpen());
            EXPECT_EQ(Count(c.kind), ++attempts);
        }
        OnlyDue(c.kind);
        ScriptedRandom hit(Draws(testing::kHit));
        EXPECT_TRUE(days().RandomShiJian());
        EXPECT_TRUE(DialogOpen());
        EXPECT_EQ(Count(c.kind), ++attempts);
        EXPECT_GT(Dates().at(c.kind), yiYuan().yiYuanDateTimeNow);
        AnswerDialogs();
        yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
        yiYuan().yiYuanZhuangTaiList.clear();
    }
}

// ---- the postdoctoral offer ----

class BoShiHouTest : public RandomShiJianTest {
  protected:
    void SetUp() override {
        RandomShiJianTest::SetUp();
        GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();  // day 0
        SetDay(7305);                                          // twenty years later
        SetGrade(enYiYuanDengJi::ErJiBingDeng);
        NothingElseDue();
    }
    static bool Closed() { return GameDatas::GetIsJuShouXiaoNvHaier(); }
};

TEST_F(BoShiHouTest, NoOfferBeforeTwentyYearsBelowGradeFourWithoutACandidateOrAfterTheGirlWasTurnedAway) {
    SetDay(7304);
    EXPECT_FALSE(days().RandomShiJian());
    SetDay(7305);
    SetGrade(enYiYuanDengJi::YiJiJiaDeng);
    EXPECT_FALSE(days().RandomShiJian());
    SetGrade(enYiYuanDengJi::ErJiBingDeng);

    // Every postdoctoral doctor of the catalogue already works here.
    for (const auto& [ysId, muBan] : GameDatas::yiShengs)
        if (muBan->xueLi == enXueLi::BoShiHou)
            GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin);
    ASSERT_EQ(GameDatas::RandomBoShiHouYiSheng(), nullptr);
    EXPECT_FALSE(days().RandomShiJian());
    EXPECT_FALSE(Closed());  // looked at again later

    GameDatas::RemovePlayerYiSheng(yiYuan().playerYiShengs.begin()->second);
    ASSERT_NE(GameDatas::RandomBoShiHouYiSheng(), nullptr);
    GameDatas::SaveIsJuShouXiaoNvHaier();
    EXPECT_FALSE(days().RandomShiJian());
    EXPECT_FALSE(DialogOpen());
}

TEST_F(BoShiHouTest, TheOfferIsMadeOnceEndsTheDaysDrawAndHiresHer) {
    // A later kind is due as well; its dialog must not take the offer's place.
    int shiCha = 0;
    days().dispatch[Kind::LingDaoShiCha] = [&shiCha] { return ++shiCha > 0; };
    Dates()[Kind::LingDaoShiCha] = yiYuan().yiYuanDateTimeNow;

    EXPECT_TRUE(days().RandomShiJian());
    const QString offer = DialogText();
    EXPECT_EQ(DialogButtons(), QStringList({"拒  绝", "接  收"}));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(shiCha, 0);
    EXPECT_EQ(Count(Kind::LingDaoShiCha), 0);

    const std::size_t before = yiYuan().playerYiShengs.size();
    Press(1);
    ASSERT_EQ(yiYuan().playerYiShengs.size(), before + 1);
    const YiSheng& her = *yiYuan().playerYiShengs.back().second;
    EXPECT_EQ(her.xueLi, enXueLi::BoShiHou);
    const QString jianLi = her.renYuanName + QStringLiteral("女士（") +
                           CommonDefine::GetEnumDescription(her.ekeShi) + QStringLiteral("/博士后/") +
                           CommonDefine::GetEnumDescription(her.linChuangZhiCheng) +
                           QStringLiteral("）</color>");
    EXPECT_EQ(offer, QStringLiteral("院长大人，人事部收到一名自称20年前接受过您帮助的<color=#ca8f43>") +
                         jianLi + QStringLiteral("的简历，是否接收入院？"));
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43>") + jianLi + QStringLiteral("成功入职本院！"));
    AnswerDialogs();

    // The next ordinary day walks the other kinds; the offer never comes again.
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(shiCha, 1);
    AnswerDialogs();
    Dates()[Kind::LingDaoShiCha] = kMaxDate;
    EXPECT_FALSE(days().RandomShiJian());
    EXPECT_FALSE(DialogOpen());
}

TEST_F(BoShiHouTest, TurningTheOfferDownHiresNobody) {
    EXPECT_TRUE(days().RandomShiJian());
    Press(0);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(yiYuan().playerYiShengs.empty());
    EXPECT_TRUE(Closed());
}

}  // namespace
}  // namespace jcyl
