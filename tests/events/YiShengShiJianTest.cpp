// The staff and inspection events: the leaders' visit, the health commission's inspection, retirements,
// raise requests, red envelopes, ticket scalpers and academic misconduct; one table of cases per event,
// a row per answer.
#include <gtest/gtest.h>

#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "events/ShiJianFixture.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl::testing {
namespace {

using Kind = enShiJianType;

const QStringList kQueDing{"确  定"};

// Begins with its own line break, so it is appended straight to the sentence before it.
QString JiangDi(int chiXu) {
    return QStringLiteral("\r\n<color=#ff0000>特殊事件：医院声望降低，持续时间") + QString::number(chiXu) +
           QStringLiteral("天。</color>");
}

// A test sets up doctors and hospital states, calls one event through days() and compares the
// dialog; the event's return value tells whether it happened. DrawSequence scripts the random
// numbers, and Left() being 0 proves that all of them were used, so the tests fix the number and
// order of the draws as well as their effect. Answer presses a button and returns the resulting
// text, buttons and states. States are compared as words: the state, the event that caused it and,
// where there is one, its factor, as in "ShengWangJiangDi HuangNiu 0.5".
class YiShengShiJianTest : public ShiJianFixture {
  protected:
    // His place in the roster among the doctors for whom `counts` holds: what the draw of one of them picks.
    static int Index(int ysId, const std::function<bool(const YiSheng&)>& counts) {
        int i = 0;
        for (const auto& [id, y] : yiYuan().playerYiShengs) {
            // He is found before `counts` is asked about him, so i is the number of counted
            // doctors ahead of him. If 1007 does not count and 1014 is next, the place of 1014 is
            // 0.
            if (id == ysId) return i;
            if (counts(*y)) ++i;
        }
        // Not on the roster, which is no valid draw.
        return -1;
    }
};

// ---- the leaders' visit ----

TEST_F(YiShengShiJianTest, TheLeadersPraiseAHospitalWithItsLogisticsAndPunishOneWithout) {
    struct Case {
        bool houQin;
        QString text;
        QStringList states;
    };
    const Case cases[] = {
        {true,
         QStringLiteral(
             "本市领导前来视察，<color=#ca8f43>医院工作井条有序</color>，各位领导对医院给予了高度赞扬！"),
         {}},
        {false,
         QStringLiteral("本市领导前来视察，指出<color=#ca8f43>医院环境脏乱差</color>，勒令医院整改！") +
             JiangDi(90),
         {"ShengWangJiangDi LingDaoShiCha 0.5"}},
    };
    // States are not cleared between the rows, so the row that expects none has to come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.houQin);
        yiYuan().isHouQin = c.houQin;
        EXPECT_TRUE(days().DoLingDaoShiCha());
        EXPECT_EQ(DialogText(), c.text);
        EXPECT_EQ(DialogButtons(), kQueDing);
        Press(0);
        EXPECT_EQ(States(), c.states);
    }
}

// ---- the health commission's inspection ----

class XunShiTest : public YiShengShiJianTest {
  protected:
    // Opens every text of the inspection, whatever its finding.
    static const inline QString kXunShi =
        QStringLiteral("<color=#ca8f43>国家卫生计生委巡视组</color>进驻我院巡视！");
    static const inline QString kTingYe = QStringLiteral(
        "\r\n<color=#ff0000>（特殊事件：医院停业整顿期间无病人前来就诊，持续时间90天）</color>");
    // Used by two rows below, because kept equipment gives the same text whether or not generic
    // drugs are found as well.
    static QString SheBeiText() {
        return kXunShi +
               QStringLiteral(
                   "巡视过程中发现我院存在<color=#ca8f43>医疗设备达到报废标准不报废反而继续使用</"
                   "color>的严重违"
                   "规现象。医疗设备的安全有效直接关系人体健康和生命安全，根据国家相关法律法规，巡视组依法没"
                   "收了报废的医疗设备并责令医院<color=#ca8f43>停业整顿</color>！") +
               kTingYe;
    }
    // Equipment of a department: `kept` items kept past scrapping among `total` of the catalogue's first
    // item of the department.
    static void SheBei(enKeShi eKeShi, int total, int kept) {
        for (const auto& [id, muBan] : GameDatas::sheBeiDatas) {
            if (muBan->eKeShi != eKeShi) continue;
            for (int i = 0; i < total; ++i) {
                // A copy, so that marking it does not alter the catalogue.
                SheBeiData item = *muBan;
                // The first `kept` items are marked: with 3 and 2, items 0 and 1 are past
                // scrapping and item 2 is in order.
                item.isBaoFei = i < kept;
                yiYuan().playerkeShis.at(eKeShi)->AddSheBei(item);
            }
            return;
        }
    }
    static int Kept() {
        int n = 0;
        for (const auto& [eKeShi, keShi] : yiYuan().playerkeShis)
            for (const auto& [id, list] : keShi->keShiSheBeis)
                for (const auto& s : list)
                    n += s->isBaoFei ? 1 : 0;
        return n;
    }
    // Counts marked and unmarked items alike; together with Kept it shows that the inspection
    // takes the marked ones and leaves the others.
    static int SheBeiCount() {
        int n = 0;
        for (const auto& [eKeShi, keShi] : yiYuan().playerkeShis)
            n += keShi->GetSheBeiShuLiang();
        return n;
    }
};

TEST_F(XunShiTest, TheInspectionPunishesKeptEquipmentFirstThenGenericDrugs) {
    struct Case {
        const char* name;
        bool sheBei;
        bool yinDuYao;
        QString text;
        // A suspension is the same state as a loss of reputation, but with factor 0 where the
        // milder events have 0.5.
        QStringList states;
        int sheBeiLeft;
    };
    const QString yinDuYao = kXunShi +
                             QStringLiteral(
                                 "巡视过程中发现我院存在<color=#ca8f43>使用印度仿制药物</"
                                 "color>的严重违规现象，根据国家相关法律法规，"
                                 "巡视组依法没收了所有仿制药物并责令医院<color=#ca8f43>停业整顿</color>！") +
                             kTingYe;
    const Case cases[] = {
        {"clean",
         false,
         false,
         kXunShi + QStringLiteral("我院完全遵守国家医疗相关法律法规经营，受到了国家卫生计生委巡视组的赞扬！"),
         {},
         0},
        {"equipment", true, false, SheBeiText(), {"ShengWangJiangDi WeiShengWeiXunShi 0"}, 2},
        {"drugs", false, true, yinDuYao, {"ShengWangJiangDi WeiShengWeiXunShi 0"}, 0},
        // One suspension, and the drug state runs on.
        {"both",
         true,
         true,
         SheBeiText(),
         {"YinDuFangZhiYao YinDuYao", "ShengWangJiangDi WeiShengWeiXunShi 0"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without states or equipment, otherwise the suspension of the row before
        // would show up in its list.
        yiYuan().yiYuanZhuangTaiList.clear();
        for (const auto& [eKeShi, keShi] : yiYuan().playerkeShis)
            keShi->keShiSheBeis.clear();
        if (c.sheBei) {
            // Over three departments 2 + 1 + 1 items are marked and 1 + 1 + 0 are not, so 2 remain
            // after the inspection. The last department loses all it has.
            SheBei(enKeShi::NeiKe, 3, 2);
            SheBei(enKeShi::KouQiangKe, 2, 1);
            SheBei(enKeShi::ErKe, 1, 1);
        }
        if (c.yinDuYao) AddState(enYiYuanZhuangTai::YinDuFangZhiYao, Kind::YinDuYao, 10);
        // Happens even when nothing is found; the visit with its praise counts as an event too.
        EXPECT_TRUE(days().DoWeiShengJiShengWeiXunShi());
        EXPECT_EQ(DialogText(), c.text);
        Press(0);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Kept(), 0);
        EXPECT_EQ(SheBeiCount(), c.sheBeiLeft);
    }
    // Reads the stored departments after the last row, where equipment was taken: no item is saved
    // with its mark still set.
    EXPECT_FALSE(Stored("keShiSheBeiKey").contains(QStringLiteral("True")));
}

TEST_F(XunShiTest, NoPatientComesUntilTheSuspensionEnds) {
    SetGrade(enYiYuanDengJi::ErJiYiDeng);
    SetDay(100);
    // Keeps other events from taking the place of the reopening that is expected on day 190.
    NothingElseDue();
    Doctor(1007, 30);
    // A single marked item is enough to bring on the suspension.
    SheBei(enKeShi::NeiKe, 1, 1);
    EXPECT_TRUE(days().DoWeiShengJiShengWeiXunShi());
    Press(0);
    // Runs the admission step and adds up the patients received that day over all departments and
    // levels, so each call also moves the game on.
    auto jieZhen = [this] {
        days().CheckBingRenChuRuYuan();
        std::int64_t n = 0;
        for (const auto& [eKeShi, kinds] : *GameDatas::tongJi->tongJi_Day)
            for (const auto& [level, count] : kinds.at(enTongJiType::JieDaiBingRen))
                n += count;
        return n;
    };
    EXPECT_EQ(jieZhen(), 0);
    // Suspended on day 100 for 90 days: day 189 is the last one closed, and day 190 brings the
    // reopening.
    SetDay(189);
    EXPECT_EQ(jieZhen(), 0);
    SetDay(190);
    // The reopening is itself an event of the day and is announced before patients are looked for
    // again.
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(DialogText(), QStringLiteral("我院停业整顿完毕，重新开门营业！"));
    Press(0);
    // How many come is left to chance, so only their coming is checked.
    EXPECT_GT(jieZhen(), 0);
}

// ---- retirements ----

TEST_F(YiShengShiJianTest, TheOlderTheDoctorTheLikelierHeRetiresAChiefCountingTwelveYearsYounger) {
    struct Case {
        enLinChuangZhiCheng zhiCheng;
        int age;
        float gaiLv;  // 0: never asked
    };
    using Z = enLinChuangZhiCheng;
    // The rows stand at the edges of the age bands, so 64 and 65 differ. A chief of 72 counts as
    // 60 and gets 0.05, at 71 he counts as 59 and is not asked, and at 102 he counts as 90 and is
    // certain to go. A FuZhuRenYiShi of 73 gets the chance of 65 and not that of 70, so his title
    // lowers his age as well.
    const Case cases[] = {
        {Z::ZhuYuanYiShi, 59, 0},    {Z::ZhuYuanYiShi, 60, 0.05f}, {Z::ZhuYuanYiShi, 64, 0.05f},
        {Z::ZhuYuanYiShi, 65, 0.1f}, {Z::ZhuYuanYiShi, 70, 0.3f},  {Z::ZhuYuanYiShi, 75, 0.5f},
        {Z::ZhuYuanYiShi, 80, 0.8f}, {Z::ZhuYuanYiShi, 85, 0.9f},  {Z::ZhuYuanYiShi, 90, 1.0f},
        {Z::ZhuZhiYiShi, 64, 0.05f}, {Z::FuZhuRenYiShi, 73, 0.1f}, {Z::ZhuRenYiShi, 60, 0},
        {Z::ZhuRenYiShi, 71, 0},     {Z::ZhuRenYiShi, 72, 0.05f},  {Z::ZhuRenYiShi, 102, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.zhiCheng).toStdString() + " " + std::to_string(c.age));
        // Each try: the draw made (none below 60) and whether he retires.
        std::vector<std::pair<std::vector<int>, bool>> tries;
        // An empty script also proves that no draw is made for him.
        if (c.gaiLv == 0)
            tries = {{{}, false}};
        else if (c.gaiLv >= 1.0f)
            tries = {{{kMiss}, true}};  // certain: even the last draw hits
        else
            tries = {{{Miss(c.gaiLv)}, false}, {{Hit(c.gaiLv)}, true}};
        for (const auto& [draws, retires] : tries) {
            // Puts him on the roster with this age for every try, since the try before may have
            // retired him.
            Doctor(1007, c.age).linChuangZhiCheng = c.zhiCheng;
            DrawSequence sequence(draws);
            EXPECT_EQ(days().DoYiShengTuiXiu(), retires);
            EXPECT_EQ(sequence.Left(), 0);
            EXPECT_EQ(Find(1007) == nullptr, retires);
            // Closes the farewell dialog, if there is one, before the next try.
            AnswerDialogs();
        }
    }
}

TEST_F(YiShengShiJianTest, TwoRetirementsMakeOneDialogOfTwoParagraphsNamedBeforeTheyLeave) {
    SetDay(3650);
    Doctor(1007, 92);  // hired at 30
    // Below 60, so he is passed over without a draw; that is why two draws serve three doctors.
    Doctor(1002, 55);
    Doctor(1005, 105).linChuangZhiCheng = enLinChuangZhiCheng::ZhuRenYiShi;  // v 93, hired at 60
    // The names are taken now because both doctors are gone from the roster once the event has
    // run.
    const QString first = Find(1007)->GetYiShengQuanMing();
    const QString second = Find(1005)->GetYiShengQuanMing();
    {
        // Even a certain retirement uses up a draw.
        DrawSequence draws({kHit, kHit});
        EXPECT_TRUE(days().DoYiShengTuiXiu());
    }
    // The years are the age less the age at hiring: 92 - 30 = 62 and 105 - 60 = 45. The twelve
    // years a chief is spared change his chance, not his service.
    EXPECT_EQ(DialogText(),
              QStringLiteral("1、") + first +
                  QStringLiteral("在本院工作了<color=#ca8f43>62年</color>，鉴于身体原因正式向医院提交<color=#"
                                 "ca8f43>退休申请</color>！\r\n\r\n2、") +
                  second +
                  QStringLiteral("在本院工作了<color=#ca8f43>45年</color>，鉴于身体原因正式向医院提交<color=#"
                                 "ca8f43>退休申请</color>！"));
    EXPECT_EQ(DialogButtons(), QStringList{"感  谢"});
    EXPECT_EQ(DialogLayout(), 1);
    EXPECT_EQ(yiYuan().playerYiShengs.size(), 1u);
    EXPECT_TRUE(Find(1002));
    // The shortened roster is saved by the event itself, without waiting for the dialog to be
    // answered.
    EXPECT_FALSE(Stored("playerYiShengDataKey").contains(QStringLiteral("1007")));
}

// ---- raise requests ----

class ZhangGongZiTest : public YiShengShiJianTest {
  protected:
    void SetUp() override {
        YiShengShiJianTest::SetUp();
        // A paid bonus would put one more draw in front of the scripted ones.
        yiYuan().isNianZhongJiang = false;
    }
    // The request as shown for a doctor paid `xinZi` a month who asks for `biLi` percent.
    static QString WenTi(const YiSheng& y, const QString& xinZi, const char* biLi) {
        return QStringLiteral("院长大人，本院") + y.GetYiShengQuanMing() +
               QStringLiteral("向您提出加薪申请，其当前薪资为<color=#ca8f43>") + xinZi +
               QStringLiteral("元/月</color>，希望能加薪<color=#ca8f43>") + QLatin1String(biLi) +
               QStringLiteral(
                   "%</color>，是否批准？\r\n<color=#ff0000>特殊事件：发放年终奖可大幅降低医生提出加薪申请的"
                   "概率。</color>");
    }
    // Approves the open request and takes the raise back, so that the next request starts afresh.
    static void Approve() {
        // The first press approves, the second closes the result.
        Press(1);
        Press(0);
        for (const auto& [ysId, y] : yiYuan().playerYiShengs) {
            // A doctor with a raise is no longer a candidate, so it has to go before he can ask
            // again.
            y->jiaXin = 0;
            y->qingXus.clear();
        }
        // The count of approvals sets the percentage of the next request; left alone, it would
        // rise by five points each time.
        GameDatas::SavePiZhunJiaXinCiShu(0);
    }
    // A candidate: a full year here and no raise yet.
    static bool HouXuan(const YiSheng& y) { return y.GetAge() - y.renYuanAge > 0 && y.jiaXin <= 0; }
};

TEST_F(ZhangGongZiTest, OnlyADoctorOfAYearsServiceWithoutARaiseAsksTheLikelierTheFurtherBelowHisStandard) {
    using Z = enLinChuangZhiCheng;
    struct Case {
        const char* name;
        Z zhiCheng;  // hired as a resident
        bool lieTou;
        float gaiLv;
    };
    // The ratio is what he is paid against the standard of his title. Each promotion multiplies it
    // by 0.8, so three give 0.8 x 0.8 x 0.8 = 0.512, and the chance climbs from 0.4 to 0.6 as it
    // falls.
    const Case cases[] = {
        {"at the standard", Z::ZhuYuanYiShi, false, 0.4f},
        {"promoted once, 0.8", Z::ZhuZhiYiShi, false, 0.5f},
        {"promoted twice, 0.64", Z::FuZhuRenYiShi, false, 0.55f},
        {"promoted thrice, 0.512", Z::ZhuRenYiShi, false, 0.6f},
        {"head-hunted, 1.5", Z::ZhuYuanYiShi, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YiSheng& y = Doctor(1007, 31);
        y.linChuangZhiCheng = c.zhiCheng;
        y.isLieTouZhaoPin = c.lieTou;
        {
            // The 0 picks the only candidate and the second number decides whether he asks. For
            // the head-hunted doctor even the best draw fails, yet both draws are made.
            DrawSequence miss({0, c.gaiLv > 0 ? Miss(c.gaiLv) : kHit});
            EXPECT_FALSE(days().DoZhangGongZi());
            EXPECT_EQ(miss.Left(), 0);
        }
        // With no chance at all there is no successful draw to try.
        if (c.gaiLv == 0) continue;
        DrawSequence hit({0, Hit(c.gaiLv)});
        EXPECT_TRUE(days().DoZhangGongZi());
        // Without this he would have his raise and could not be a candidate in the next row.
        Approve();
    }
    // Nobody a full year here, or everyone raised already: nothing is drawn.
    Doctor(1007, 30).linChuangZhiCheng = Z::ZhuYuanYiShi;
    Doctor(1014, 29);
    Doctor(1017, 40).jiaXin = 100;
    // With no candidate the event stops before it picks a doctor, so the empty script suffices.
    DrawSequence none({});
    EXPECT_FALSE(days().DoZhangGongZi());
}

TEST_F(ZhangGongZiTest, APaidYearEndBonusHoldsNineRequestsInTenBack) {
    Doctor(1007, 31);
    struct Case {
        bool nianZhongJiang;
        std::vector<int> draws;
        bool shown;
    };
    // The bonus draw comes first. A hit at 0.9 ends the event at once; a miss lets it go on with
    // the usual two draws, the candidate and his chance.
    const Case cases[] = {
        {true, {Hit(0.9f)}, false},
        {true, {Miss(0.9f), 0, Hit(0.4f)}, true},
        // Without the bonus that draw is not made.
        {false, {0, Hit(0.4f)}, true},
    };
    for (const Case& c : cases) {
        yiYuan().isNianZhongJiang = c.nianZhongJiang;
        DrawSequence draws(c.draws);
        EXPECT_EQ(days().DoZhangGongZi(), c.shown);
        EXPECT_EQ(draws.Left(), 0);
        if (c.shown) Approve();
    }
}

TEST_F(ZhangGongZiTest, EachAnswerToARaiseRequest) {
    using Z = enLinChuangZhiCheng;
    struct Case {
        const char* name;
        int ysId;
        Z zhiCheng;
        int button;
        // Only a refusal that can lead to a resignation draws, at 30 %. Approvals and the refusal
        // of a chief leave the list empty.
        std::vector<int> draws;  // of the answer
        const char* biLi;        // asked
        // The percentage asked, taken from the salary: 10 % of 5,000 is 500 and 15 % is 750. It
        // stays 0 after a refusal.
        std::int64_t jiaXin;
        int ciShu;  // approvals in a row afterwards
        bool leaves;
        QStringList moods;
    };
    // In a row: the raise asked grows by five points with each approval and falls back after a refusal.
    const Case cases[] = {
        {"approved", 1007, Z::ZhuYuanYiShi, 1, {}, "10", 500, 1, false, {"ZhiYuLvZengJia"}},
        {"approved again", 1014, Z::ZhuYuanYiShi, 1, {}, "15", 750, 2, false, {"ZhiYuLvZengJia"}},
        {"refused, he stays", 1017, Z::ZhuYuanYiShi, 0, {Miss(0.3f)}, "20", 0, 0, false, {"ZhiYuLvJiangDi"}},
        {"refused, he resigns", 1020, Z::ZhuZhiYiShi, 0, {Hit(0.3f)}, "10", 0, 0, true, {}},
        {"a chief never resigns", 1022, Z::ZhuRenYiShi, 0, {}, "10", 0, 0, false, {"ZhiYuLvJiangDi"}},
    };
    // The rows build on each other: two approvals bring the request from 10 to 15 and then 20
    // percent, and the refusal of the third doctor puts the fourth back at 10. Reordering them
    // changes the expected numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A different doctor in each row, because one already raised does not ask again.
        YiSheng& y = Doctor(c.ysId, 40);
        y.linChuangZhiCheng = c.zhiCheng;
        // Paid 5,000 as a resident; a promoted doctor's salary is 80 % of his title's per promotion.
        const std::int64_t xinZi = y.GetYiShengXinZi();
        const QString shown = CommonDefine::NumberToString(xinZi);
        {
            // His place has to be counted: the raised doctors have dropped out of the candidates,
            // while the one refused earlier is still among them.
            DrawSequence ask({Index(c.ysId, HouXuan), kHit});
            ASSERT_TRUE(days().DoZhangGongZi());
        }
        EXPECT_EQ(DialogText(), WenTi(y, shown, c.biLi));
        EXPECT_EQ(DialogButtons(),
                  QStringList(
                      {QStringLiteral("1、本院对于所有医生都有一致的薪酬标准，") + y.renYuanName +
                           QStringLiteral("医生的职位和能力并不符合涨薪条件。"),
                       QStringLiteral("2、") + y.renYuanName +
                           QStringLiteral(
                               "医生在过去一年里辛勤工作，为了救治病人没少熬夜加班，我同意他的加薪申请。")}));
        const QString shenQing = QStringLiteral("本院<color=#ca8f43>内科</color>的<color=#ca8f43>") +
                                 CommonDefine::GetEnumDescription(c.zhiCheng) + y.renYuanName +
                                 QStringLiteral("医生</color>提出的加薪申请。<color=#ca8f43>") +
                                 y.renYuanName + QStringLiteral("医生</color>");
        // Holds on to the doctor, so that his raise and moods can still be read after a
        // resignation has taken him off the roster.
        const std::shared_ptr<YiSheng> keep = Find(c.ysId);
        const Outcome o = Answer(c.button, c.draws);
        QString text = (c.button == 1 ? QStringLiteral("您批准了") : QStringLiteral("您拒绝了")) + shenQing;
        if (c.leaves)
            text += QStringLiteral("<color=#ff0000>毅然辞职</color>。");
        else if (c.button == 1)
            text +=
                QStringLiteral("获得了<color=#00aa00>积极情绪：医生治愈率增加50%，持续时间90天</color>。");
        else
            text +=
                QStringLiteral("获得了<color=#ff0000>消极情绪：医生治愈率降低50%，持续时间90天</color>。");
        EXPECT_EQ(o.text, text);
        EXPECT_EQ(o.buttons, kQueDing);
        EXPECT_EQ(keep->jiaXin, c.jiaXin);
        EXPECT_EQ(GameDatas::ReadPiZhunJiaXinCiShu(), c.ciShu);
        EXPECT_EQ(Find(c.ysId) == nullptr, c.leaves);
        EXPECT_EQ(Moods(*keep), c.moods);
        if (c.jiaXin) {
            // The raise is a fixed sum on top of the salary read before the request.
            EXPECT_EQ(keep->GetYiShengXinZi(), xinZi + c.jiaXin);
        }
    }
}

// ---- red envelopes ----

class HongBaoTest : public YiShengShiJianTest {
  protected:
    // Two doctors, so that a draw of 0 means 1007 and a draw of 1 means 1014.
    void SetUp() override {
        YiShengShiJianTest::SetUp();
        yiYuan().isNianZhongJiang = false;
        Doctor(1007, 30);
        Doctor(1014, 30);
    }
    static QString WenTi(const YiSheng& y) {
        return QStringLiteral("院长大人，我们接到患者举报，本院") + y.GetYiShengQuanMing() +
               QStringLiteral(
                   "收受患者红包，证据确凿，请您处理。\r\n<color=#ff0000>特殊事件：发放年终奖可大幅降低医生收"
                   "受患者红包的概率。</color>");
    }
};

TEST_F(HongBaoTest, TheRedEnvelopeIsPendingUntilAnsweredAndHeldBackByAPaidBonus) {
    struct Case {
        bool nianZhongJiang;
        std::vector<int> draws;
        int ysId;  // 0: nothing shown
    };
    // After the bonus draw, or without one, a single draw picks the doctor; unlike a raise request
    // there is no further chance to pass.
    const Case cases[] = {
        {true, {Hit(0.9f)}, 0},
        {true, {Miss(0.9f), 1}, 1014},
        {false, {0}, 1007},
    };
    for (const Case& c : cases) {
        yiYuan().isNianZhongJiang = c.nianZhongJiang;
        {
            DrawSequence draws(c.draws);
            EXPECT_EQ(days().DoYiShengShouHongBao(), c.ysId != 0);
        }
        if (!c.ysId) {
            // An event held back must not leave a decision waiting.
            EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
            continue;
        }
        const YiSheng& y = *Find(c.ysId);
        EXPECT_EQ(DialogText(), WenTi(y));
        EXPECT_EQ(
            DialogButtons(),
            QStringList({QStringLiteral("1、本院对于收受患者红包的医生零容忍，通知人事直接解雇") +
                             y.renYuanName + QStringLiteral("医生。"),
                         QStringLiteral("2、收受患者红包严重违规违纪，不过念在") + y.renYuanName +
                             QStringLiteral("医生是初犯，进行批评教育即可。"),
                         QStringLiteral("3、") + y.renYuanName +
                             QStringLiteral("医生行事一向正派稳重，我相信他收受患者红包也是迫不得已。")}));
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::HongBaoSelect);
        // Saved as soon as the question is put, so that quitting with the dialog open does not
        // lose the decision.
        EXPECT_TRUE(Stored("yiYuanDataKey").contains(QStringLiteral("daiChuLiShiJian,HongBaoSelect")));
        // This answer keeps the doctor and draws nothing, so the next row finds both doctors
        // again.
        Answer(2);
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    }
}

TEST_F(HongBaoTest, ReopenedTheHospitalAsksAgainAboutADoctorDrawnAfresh) {
    // Sets the waiting decision by hand, as quitting with the question open would leave it. Which
    // doctor it concerned is not recorded.
    yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
    GameDatas::SaveYiYuanData();
    // With the bonus paid a reopening may show nothing: the decision waits for the next tick.
    yiYuan().isNianZhongJiang = true;
    {
        // Reopening runs the whole event again, the bonus draw included.
        DrawSequence heldBack({Hit(0.9f)});
        days().StartShiJianIe();
    }
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::HongBaoSelect);
    yiYuan().isNianZhongJiang = false;
    {
        // The doctor is picked anew on reopening, here the second one.
        DrawSequence draw({1});
        days().StartShiJianIe();
    }
    EXPECT_EQ(DialogText(), WenTi(*Find(1014)));
    Answer(0);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
}

TEST_F(HongBaoTest, AHeldBackRedEnvelopeIsAskedAgainOnceTheDaysQuestionThatTookItsPlaceIsAnswered) {
    struct Case {
        int month, day;
        enDaiChuLiShiJian other;
        const char* text;
        int button;
        bool reopen;  // the game is left with the other question open
    };
    const Case cases[] = {
        {1, 10, enDaiChuLiShiJian::HouQinYuSuan, "院长大人，后勤部提交了本年的年度预算", 1, true},
        {2, 1, enDaiChuLiShiJian::ZhiFuGongZi, "院长大人，今天是财务结算日", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Asked while the paid bonus holds it back: the question waits in the pending place, tick after tick.
        yiYuan().isNianZhongJiang = true;
        yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
        GameDatas::SaveYiYuanData();
        {
            ScriptedRandom heldBack(Draws(Hit(0.9f)));
            TickInto(c.month, c.day);
        }
        EXPECT_TRUE(DialogText().startsWith(QString::fromUtf8(c.text))) << DialogText().toStdString();
        EXPECT_EQ(yiYuan().daiChuLiShiJian, c.other);
        EXPECT_TRUE(yiYuan().isHongBaoDaiChuLi);
        EXPECT_TRUE(Stored("yiYuanDataKey").endsWith(QStringLiteral(",isHongBaoDaiChuLi,True")));
        if (c.reopen) {
            Reopen();
            EXPECT_TRUE(DialogText().startsWith(QString::fromUtf8(c.text)));
            EXPECT_TRUE(yiYuan().isHongBaoDaiChuLi);
        }
        Press(c.button);
        AnswerDialogs();
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
        // The next tick gives the red envelope its place back and asks it.
        {
            ScriptedRandom asked(Draws(Miss(0.9f)));
            AdvanceSeconds(1);
        }
        EXPECT_EQ(DialogText(), WenTi(*Find(1007)));
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::HongBaoSelect);
        EXPECT_FALSE(yiYuan().isHongBaoDaiChuLi);
        EXPECT_FALSE(Stored("yiYuanDataKey").contains(QStringLiteral("isHongBaoDaiChuLi")));
        Answer(2);
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    }
}

TEST_F(HongBaoTest, AnUnprovokedDisturbanceAnsweredLeavesAWaitingRedEnvelopePending) {
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
        GameDatas::SaveYiYuanData();
        ASSERT_TRUE(days().ShowYiNaoPeiChang());
        Answer(button);
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::HongBaoSelect);
        EXPECT_TRUE(Stored("yiYuanDataKey").contains(QStringLiteral("daiChuLiShiJian,HongBaoSelect")));
    }
}

TEST_F(HongBaoTest, EachAnswerToARedEnvelope) {
    struct Case {
        int button;
        std::vector<int> draws;
        bool leaves;
        QStringList moods;
        QStringList states;
    };
    // Only the reprimand draws: a hit at 0.3 turns it into a complaint, the 30 % named in the
    // text. It costs the doctor his mood in both cases, while the complaint costs the hospital its
    // reputation.
    const Case cases[] = {
        {0, {}, true, {}, {}},
        {1, {Miss(0.3f)}, false, {"KangYaNengLiJiangDi"}, {}},
        {1, {Hit(0.3f)}, false, {"KangYaNengLiJiangDi"}, {"ShengWangJiangDi YiShengShouHongBao 0.5"}},
        {2, {}, false, {}, {"ShengWangJiangDi YiShengShouHongBao 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        yiYuan().yiYuanZhuangTaiList.clear();
        // The first row dismisses him, so every row puts him back and clears what the row before
        // left on him.
        Doctor(1007, 30).qingXus.clear();
        const std::shared_ptr<YiSheng> y = Find(1007);
        {
            DrawSequence draw({Index(1007, [](const YiSheng&) { return true; })});
            ASSERT_TRUE(days().DoYiShengShouHongBao());
        }
        // Read before the answer, which may take him off the roster.
        const QString quanMing = y->GetYiShengQuanMing();
        const Outcome o = Answer(c.button, c.draws);
        QString text;
        if (c.button == 0) {
            text = QStringLiteral("成功解雇了") + quanMing +
                   QStringLiteral("，举报患者对本院的处理结果非常满意，该事件得到平息。");
        } else if (c.button == 1) {
            text =
                QStringLiteral("您对") + quanMing + QStringLiteral("进行了批评教育，") +
                y->GetYiShengDuanMing() +
                QStringLiteral("获得了<color=#ff0000>消极情绪：医生抗压能力降低50%，持续时间90天</color>。");
            // The reprimand has two endings, and the states expected in the row tell which one its
            // draw leads to.
            text +=
                c.states.isEmpty()
                    ? QStringLiteral("举报患者对本院的处理结果比较满意，该事件得到平息。")
                    : QStringLiteral(
                          "\r\n举报患者不满意本院的处理结果进而向本地卫生局进行了投诉<color=#ca8f43>（30%概"
                          "率触发）</color>。") +
                          JiangDi(30);
        } else {
            text = QStringLiteral("举报患者对本院的处理结果非常不满意进而向本地卫生局进行了投诉。") +
                   JiangDi(30);
        }
        EXPECT_EQ(o.text, text);
        EXPECT_EQ(o.buttons, kQueDing);
        EXPECT_EQ(o.states, c.states);
        EXPECT_EQ(Find(1007) == nullptr, c.leaves);
        EXPECT_EQ(Moods(*y), c.moods);
        EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
        // The cleared decision is saved too; otherwise a reopening would ask about a matter
        // already settled.
        EXPECT_TRUE(Stored("yiYuanDataKey").contains(QStringLiteral("daiChuLiShiJian,NULL")));
    }
}

// ---- ticket scalpers ----

TEST_F(YiShengShiJianTest, EachAnswerToTheScalpers) {
    const QString fangRen =
        QStringLiteral(
            "您对黄牛倒卖专家号的事件放任自流导致黄牛越来越猖狂，他们恶意哄抬专家号的价格，很多重疾患者因无法"
            "获得专家号而怨声载道。") +
        JiangDi(30);
    struct Case {
        int button;
        QString text;
        QStringList states;
    };
    // The crackdown comes first because states are not cleared between the rows and it expects
    // none.
    const Case cases[] = {
        {1, QStringLiteral("黄牛倒卖专家号的行为受到了严厉打击，医院挂号就诊秩序得以恢复！"), {}},
        {0, fangRen, {"ShengWangJiangDi HuangNiu 0.5"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(days().DoHuangNiu());
        EXPECT_EQ(
            DialogText(),
            QStringLiteral(
                "院长大人，我院接到病人举报，医院周围有很多黄牛在<color=#ca8f43>倒卖我院专家号</color>，这"
                "严重影响了医院正常的挂号就诊秩序，请示该如何处理？"));
        EXPECT_EQ(DialogButtons().size(), 2);
        // Without a script: neither answer depends on a draw.
        const Outcome o = Answer(c.button);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.states, c.states);
    }
}

// ---- academic misconduct ----

TEST_F(YiShengShiJianTest, EachAnswerToAcademicMisconduct) {
    using Z = enLinChuangZhiCheng;
    Doctor(1007, 30);  // a resident is never reported
    EXPECT_FALSE(days().DoXueShuBuDuan());
    struct Case {
        const char* name;
        int ysId;
        Z zhiCheng;
        float zhiYuLv;  // his cure rate at the level
        int button;
        int level;
        const char* required;
        bool leaves;
        bool jiangDi;
    };
    // A FuZhuRenYiShi is measured at level 8 against 60 %, a ZhuRenYiShi at level 10 against 40 %.
    // A rate of 0.59 is below the first limit and costs reputation; exactly 0.4 is not below the
    // second and does not. The rate of the dismissed doctor plays no part.
    const Case cases[] = {
        {"dismissed", 1001, Z::FuZhuRenYiShi, 0.9f, 0, 8, "60", true, false},
        {"kept below 60 %", 1004, Z::FuZhuRenYiShi, 0.59f, 1, 8, "60", false, true},
        {"kept at 40 %", 1005, Z::ZhuRenYiShi, 0.4f, 1, 10, "40", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        yiYuan().yiYuanZhuangTaiList.clear();
        YiSheng& y = Doctor(c.ysId, 50);
        y.linChuangZhiCheng = c.zhiCheng;
        // Keeps the doctor alive for the test after his dismissal.
        const std::shared_ptr<YiSheng> keep = Find(c.ysId);
        {
            // The one senior doctor here, or the last of them.
            DrawSequence draw({static_cast<int>(yiYuan().playerYiShengs.size())});
            ASSERT_TRUE(days().DoXueShuBuDuan());
        }
        EXPECT_EQ(
            DialogText(),
            QStringLiteral("院长大人，我院") + y.GetYiShengQuanMing() +
                QStringLiteral(
                    "被实名举报，称其在SCI上发表的某篇论文系<color=#ca8f43>抄袭</color>，证据确凿，请示该如"
                    "何处理？\r\n<color=#ca8f43>特殊事件：选择挽留该名医生时，若该医生对") +
                QString::number(c.level) + QStringLiteral("级疾病的治愈率小于") + QLatin1String(c.required) +
                QStringLiteral("%将给医院造成负面影响。</color>"));
        // Both names are taken while he is still employed.
        const QString quanMing = y.GetYiShengQuanMing();
        const QString duanMing = y.GetYiShengDuanMing();
        // Set only after the question has been shown, so the cure rate that counts is the one at
        // the time of the answer.
        keep->zhiYuLvs[c.level] = c.zhiYuLv;
        const Outcome o = Answer(c.button);
        // Both outcomes of keeping him open with the same sentence and differ only in what
        // follows.
        const QString p = QStringLiteral("您对") + quanMing + QStringLiteral("进行了严肃的教育批评，") +
                          duanMing + QStringLiteral("也深刻认识到了自己的错误并表示以后绝对不会再犯。");
        QString text;
        if (c.leaves)
            text = QStringLiteral("成功解雇") + quanMing + QStringLiteral("。");
        else if (c.jiangDi)
            text =
                p + QStringLiteral("举报者收集了") + duanMing + QStringLiteral("最近的医疗记录，其中显示") +
                duanMing +
                QStringLiteral(
                    "最近对于自己本该擅长的疾病治愈率偏低，本记录被大肆传播，不少患者因此对医院议论纷纷。") +
                JiangDi(60);
        else
            text =
                p + QStringLiteral("很多患者听闻此事件，纷纷替") + duanMing +
                QStringLiteral("求情，他们表示") + duanMing +
                QStringLiteral("医术高超，经他手的患者治愈率非常的高，因此该次事件并未对医院造成负面影响。");
        EXPECT_EQ(o.text, text);
        EXPECT_EQ(Find(c.ysId) == nullptr, c.leaves);
        // Keeping a doctor with a poor rate is the one case that lowers the reputation; dismissing
        // him leaves no state behind.
        EXPECT_EQ(o.states, c.jiangDi ? QStringList{"ShengWangJiangDi XueShuBuDuan 0.5"} : QStringList());
    }
}

}  // namespace
}  // namespace jcyl::testing
