// The month's money decisions as the player meets them: the day loop reaches the day, the dialog opens,
// a button is pressed, and the store on disk holds the outcome.
#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/HeadlessMainPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// Shared ground for the money tests. The state lives in the GameDatas globals, so a test may set
// funds, grade or a pending event directly, even while a dialog is open, and the next button press
// works with the new values. Buttons are pressed by index, counted from 0 in the order
// DialogButtons lists them.
class YueChuTest : public testing::GameFixture {
  protected:
    // The base SetUp has to come first, because the next statement already uses app.
    void SetUp() override {
        GameFixture::SetUp();
        // The month's statistics screen of the 15th stays shut, as with speed-up on.
        app->yiYuanShiJianManager->isJiaSu = true;
        // This date is not the day on the hospital's own calendar: that one begins at 1/1, so 9
        // days and then 22 more land on 2/1.
        FoundAndOpen(QDate(2027, 3, 1));
        // Ledger dereferences this pointer without a check, so an object must exist. One that is
        // already there is kept with its totals.
        if (!GameDatas::tongGuanTongJi) GameDatas::tongGuanTongJi = std::make_shared<TongGuanTongJi>();
    }

    static YiYuan& yiYuan() { return *GameDatas::yiYuan; }
    // Texts compared as UTF-8, so that a failure prints them readably.
    static std::string S(const QString& text) { return text.toStdString(); }
    static std::string S(const QStringList& list) { return list.join(u'|').toStdString(); }
    // Returns a running total, so tests take it before and after a press and compare the
    // difference. Money paid out is booked as a negative amount, income as a positive one.
    static std::int64_t Ledger(const char* name) {
        return GameDatas::tongGuanTongJi->GetValue(QString::fromLatin1(name));
    }

    // The first n doctors of the catalogue, hired as the social recruitment hires them.
    static void Hire(int n) {
        // The counter is tested before it drops: with n = 3 three doctors are hired and the fourth
        // pass breaks. A catalogue shorter than n ends the loop early without a failure.
        for (const auto& entry : GameDatas::yiShengs) {
            if (n-- == 0) break;
            // A failed ASSERT leaves only this helper; the calling test carries on with fewer
            // doctors.
            ASSERT_TRUE(GameDatas::AddPlayerYiSheng(entry.first, enZhaoPinType::SheHuiZhaoPin));
        }
    }
    // One department at the top level: the month then costs more than a grade-1 loan.
    static void RaiseMaintenance() {
        // Call this before reading Maintenance(), since the cost follows the department's grade.
        // The check below matters to cases that start from the month's cost minus 120,001: it
        // keeps their funds from going negative.
        yiYuan().playerkeShis.at(enKeShi::NeiKe)->keShiDengJi = enKeShiDengJi::ShiJieJi;
        ASSERT_GT(yiYuan().GetAllWeiHuFeiYong(), 120000);
    }
    // Both costs are computed anew at the call, so they follow later changes to doctors and
    // departments. Hire first, then read them.
    static std::int64_t Wages() { return yiYuan().GetGongZiZhiFuJinE(); }
    static std::int64_t Maintenance() { return yiYuan().GetAllWeiHuFeiYong(); }

    // Reads the store itself, not the objects in memory, so a change that was never saved makes
    // the test fail.
    static QString Stored(const QString& key) { return platform::Platform::prefs->GetString(key); }
};

// Goes day by day from the founding, so the budget question of 1/10 has to be answered on the way
// to the first settlement.
TEST_F(YueChuTest, AHospitalThatCanPayPaysWagesAndMaintenanceOnTheFirstAndBooksThemApart) {
    Hire(3);
    AdvanceDays(9);  // 1/10: the logistics budget stops the calendar until it is answered
    ASSERT_TRUE(DialogOpen());
    // Button 1 approves the budget. The result then opens as a dialog of its own and needs a
    // second press before the days can go on.
    Press(1);
    Press(0);         // its result
    AdvanceDays(22);  // 2/1, the first settlement
    ASSERT_EQ(S(yiYuan().GetDayString()), "2/1");
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(S(DialogButtons()), S(QStringList{QStringLiteral("支  付")}));
    // Taken while the dialog is open, so the same two figures serve for the text, the funds and
    // the ledgers.
    const std::int64_t wages = Wages();
    const std::int64_t maintenance = Maintenance();
    ASSERT_GT(wages, 0);
    ASSERT_GT(maintenance, 0);
    EXPECT_EQ(
        S(DialogText()),
        S(QStringLiteral("院长大人，今天是财务结算日，其中:\r\n医护人员工资: <color=#ca8f43>") +
          CommonDefine::NumberToString(wages) +
          QStringLiteral("元</color>\r\n医院维护费用: <color=#ca8f43>") +
          CommonDefine::NumberToString(maintenance) + QStringLiteral("元</color>\r\n共计:<color=#ca8f43>") +
          CommonDefine::NumberToString(wages + maintenance) + QStringLiteral("元</color>")));
    // The pending event is set as long as the question is unanswered; after a restart it is what
    // remains to show that the month is still unpaid.
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::ZhiFuGongZi);

    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const std::int64_t wagesBooked = Ledger("gongZiFeiYong");
    const std::int64_t maintenanceBooked = Ledger("weiHuZongFeiYong");
    Press(0);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin - wages - maintenance);
    // The costs leave the funds as one sum but go to two ledgers, which is why the two differences
    // are checked separately.
    EXPECT_EQ(Ledger("gongZiFeiYong") - wagesBooked, -wages);
    EXPECT_EQ(Ledger("weiHuZongFeiYong") - maintenanceBooked, -maintenance);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    // The store writes the enumerator NULL_ as NULL, in a name,value, sequence.
    EXPECT_TRUE(
        Stored(GameDatas::saveKeys->yiYuanDataKey()).contains(QStringLiteral("daiChuLiShiJian,NULL,")));
    // The closing comma makes the match exact: without it, funds of 500 would also be found in a
    // stored 5000.
    EXPECT_TRUE(Stored(GameDatas::saveKeys->yiYuanDataKey())
                    .contains(QStringLiteral("yiYuanZiJin,") + QString::number(yiYuan().yiYuanZiJin) + u','));
}

TEST_F(YueChuTest, ALoanOfferFollowsAnUnpaidMonthAndTheLoanIsRepaidInTwelveInstalments) {
    Hire(1);
    yiYuan().isNianZhongJiang = false;  // 1/1 falls inside the year of repayment
    TickInto(2, 1);
    yiYuan().yiYuanZiJin = Wages() + Maintenance() - 1;
    Press(0);
    ASSERT_TRUE(DialogOpen());  // in the same press
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::PoChanSelect);
    EXPECT_EQ(S(DialogButtons()), S((QStringList{QStringLiteral("宣布破产"), QStringLiteral("申请贷款")})));
    EXPECT_EQ(
        S(DialogText()),
        S(QStringLiteral("院长大人，我们已经<color=#ff0000>无力支付本月费用了</"
                         "color>，医院可选择向银行申请贷款避免破产。"
                         "当前可申请贷款金额为<color=#ca8f43>120,000元</color>，贷款后需偿还本金和利息共计"
                         "<color=#ca8f43>240,000元</color>，分<color=#ca8f43>12期</color>进行偿还，每期还款"
                         "<color=#ca8f43>20,000元</color>，是否选择贷款？")));

    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    Press(1);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 120000);
    EXPECT_EQ(yiYuan().daiKuanJinE, 240000);
    EXPECT_EQ(Ledger("daiKuanCiShu"), 1);
    EXPECT_EQ(Ledger("daiKuanShouRu"), 0);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::ZhiFuGongZi);
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("申请贷款成功")));
    Press(0);

    // The month is asked again, now with the first instalment; then eleven more months.
    for (int qi = 0; qi < 12; ++qi) {
        SCOPED_TRACE(qi);
        if (qi > 0) {
            TickInto(yiYuan().yiYuanDateTimeNow.addMonths(1).month(), 1);
            yiYuan().yiYuanZiJin = 10000000;
        }
        ASSERT_TRUE(DialogOpen());
        EXPECT_TRUE(DialogText().contains(
            QStringLiteral("\r\n需偿还的贷款: <color=#ca8f43>20,000元</color>（剩余<color=#ca8f43>") +
            QString::number(12 - qi) + QStringLiteral("期</color>）")));
        const std::int64_t before = yiYuan().yiYuanZiJin;
        Press(0);
        EXPECT_EQ(yiYuan().yiYuanZiJin, before - Wages() - Maintenance() - 20000);
        EXPECT_EQ(yiYuan().yiChangHuanQi, qi < 11 ? qi + 1 : 0);
    }
    EXPECT_EQ(yiYuan().daiKuanJinE, 0);
    TickInto(yiYuan().yiYuanDateTimeNow.addMonths(1).month(), 1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_FALSE(DialogText().contains(QStringLiteral("需偿还的贷款")));
}

// One way into bankruptcy. The name becomes part of the test's name, so it must be unique and
// consist of letters, digits or underscores. The prefix is the reason shown before the common
// bankruptcy text and is empty when the player declares it himself.
struct PoChanCase {
    const char* name;
    std::int64_t daiKuanJinE;  // a loan already running
    int button;                // on the loan offer
    // funds left when the month cannot be paid, as a function of the month's costs
    std::int64_t (*ziJin)(std::int64_t yueFeiYong);
    const char* prefix;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failure prints the parameter as raw bytes.
void PrintTo(const PoChanCase& c, std::ostream* os) {
    *os << c.name;
}

class PoChanTest : public YueChuTest, public ::testing::WithParamInterface<PoChanCase> {};

TEST_P(PoChanTest, EndsTheHospitalForGood) {
    const PoChanCase& c = GetParam();
    Hire(1);
    RaiseMaintenance();
    yiYuan().daiKuanJinE = c.daiKuanJinE;
    TickInto(2, 1);
    const std::int64_t yueFeiYong = Wages() + Maintenance() + c.daiKuanJinE / 12;
    yiYuan().yiYuanZiJin = c.ziJin(yueFeiYong);
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    Press(0);
    ASSERT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::PoChanSelect);
    Press(c.button);

    EXPECT_TRUE(yiYuan().isPoChan);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin);  // no loan was booked
    EXPECT_EQ(yiYuan().daiKuanJinE, c.daiKuanJinE);
    EXPECT_EQ(
        S(DialogText()),
        S(QString::fromUtf8(c.prefix) +
          QStringLiteral("医院正式宣布破产！\r\n您可以点击<color=#ca8f43>返回存档</color>按钮返回到存档界面后"
                         "<color=#ca8f43>新建存档</color>开启新的游戏旅程。")));
    EXPECT_EQ(S(DialogButtons()), S((QStringList{QStringLiteral("留在此处"), QStringLiteral("返回存档")})));
    Press(0);
    AdvanceSeconds(3);
    EXPECT_FALSE(app->yiYuanShiJianManager->IsRunning());

    const int day = yiYuan().yiYuanCunHuoDay;
    Reopen();
    EXPECT_TRUE(yiYuan().isPoChan);
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("该医院已经宣布破产！\r\n您可以点击")));
    Press(0);
    AdvanceSeconds(5);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);
    EXPECT_FALSE(DialogOpen());
}

// With m as the month's cost, the third case has m + 19,999 after a loan, one short of m + 20,000,
// and the fourth has m - 1. In the second, m already holds the running instalment and the loan is
// refused for the old debt.
INSTANTIATE_TEST_SUITE_P(
    YueChu, PoChanTest,
    ::testing::Values(
        PoChanCase{"XuanBuPoChan", 0, 0, [](std::int64_t m) { return m - 1; }, ""},
        PoChanCase{"WeiHuanQingDaiKuan", 240000, 1, [](std::int64_t m) { return m - 1; },
                   "由于医院当前还有<color=#ca8f43>未偿还的贷款</color>，银行拒绝了本次贷款申请，"},
        // The loan covers the month itself but not the month with its own first instalment (20,000 at grade
        // 1).
        PoChanCase{"DaiKuanBuZuWithTheFirstInstalment", 0, 1,
                   [](std::int64_t m) { return m - 120000 + 19999; }, "贷款后依旧无法支付本月费用，"},
        PoChanCase{"DaiKuanBuZu", 0, 1, [](std::int64_t m) { return m - 120000 - 1; },
                   "贷款后依旧无法支付本月费用，"}),
    [](const ::testing::TestParamInfo<PoChanCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(YueChuTest, ALoanThatJustCoversTheMonthWithItsFirstInstalmentIsGrantedAndPaid) {
    Hire(1);
    RaiseMaintenance();
    TickInto(2, 1);
    const std::int64_t yueFeiYong = Wages() + Maintenance();
    // The lower limit for a loan: 120,000 more gives the month's cost plus 20,000, exactly what
    // the next payment takes, so the funds end at 0.
    yiYuan().yiYuanZiJin = yueFeiYong - 120000 + 20000;
    // The first press fails to pay and opens the offer, the second applies for the loan.
    Press(0);
    Press(1);
    ASSERT_EQ(yiYuan().daiKuanJinE, 240000);
    Press(0);  // the loan's notice
    Press(0);  // the month, with its first instalment
    EXPECT_FALSE(yiYuan().isPoChan);
    EXPECT_EQ(yiYuan().yiYuanZiJin, 0);
    EXPECT_EQ(yiYuan().yiChangHuanQi, 1);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
}

// Replaces the main panel with a counter, so that leaving can be observed without a real screen.
TEST_F(YueChuTest, LeavingABankruptHospitalGoesToTheSaveSlots) {
    struct Recorder : HeadlessMainPanel {
        int tuiChu = 0;
        void DoTuiChuCunDang() override { ++tuiChu; }
    } recorder;
    GameManager::gameManagerInsta->mainPanel = &recorder;
    // Opens the bankruptcy dialog directly, without a month that cannot be paid.
    app->yiYuanShiJianManager->DoPoChan(enPoChanType::XuanBuPoChan);
    Press(1);
    EXPECT_EQ(recorder.tuiChu, 1);
    // The global points to a local object and must be cleared before that goes out of scope. The
    // check above is an EXPECT, so a failure there still reaches this line.
    GameManager::gameManagerInsta->mainPanel = nullptr;
}

// Reopening between question and answer must neither lose the payment nor take it twice.
TEST_F(YueChuTest, AWageDialogLeftOpenByAKilledProcessIsAskedAgainAndPaidOnce) {
    Hire(2);
    TickInto(2, 1);
    ASSERT_TRUE(DialogOpen());
    const QString asked = DialogText();
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const std::int64_t yueFeiYong = Wages() + Maintenance();

    // The question has to come back from the store with the same text, and asking it must not have
    // cost anything yet.
    Reopen();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(S(DialogText()), S(asked));
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin);
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin - yueFeiYong);

    // The second reload shows that the payment and the cleared pending event were both saved;
    // otherwise the same month would be charged again.
    Reopen();
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin - yueFeiYong);
}

class NianZhongJiangTest : public YueChuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NianZhongJiangTest, TheFirstOfJanuaryIsAWageDayWithTheBonusOnlyWhenApproved) {
    const bool isNianZhongJiang = GetParam();
    Hire(3);
    yiYuan().isNianZhongJiang = isNianZhongJiang;
    std::vector<char> rows;
    // The hook records the letter of each dispatched row. It holds a reference to the local
    // vector, so days may be dispatched only while this vector exists.
    app->yiYuanShiJianManager->onDayDispatch = [&](char row, const QString&) { rows.push_back(row); };
    TickInto(1, 1);
    EXPECT_EQ(rows, std::vector<char>{'a'});
    ASSERT_TRUE(DialogText().startsWith(QStringLiteral("院长大人，今天是财务结算日")));
    // The first three catalogue doctors: a 副主任医师 (title 3) at 30,000 a month and two 主治医师
    // (title 2) at 10,000: 3 × 30,000 + 2 × 10,000 + 2 × 10,000.
    const std::int64_t nianZhongJiang = 130000;
    // The amount is computed whether or not the bonus is approved; the flag decides if it enters
    // the total. It also rests on the catalogue's order, since Hire takes the first three entries.
    EXPECT_EQ(GameDatas::GetNianZhongJiang(), nianZhongJiang);
    const std::int64_t total = Wages() + Maintenance() + (isNianZhongJiang ? nianZhongJiang : 0);
    EXPECT_EQ(DialogText().contains(QStringLiteral("\r\n发放的年终奖: <color=#ca8f43>130,000元</color>")),
              isNianZhongJiang);
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("共计:<color=#ca8f43>") +
                                      CommonDefine::NumberToString(total) + QStringLiteral("元</color>")));

    // Funds equal to the total must end at exactly 0, so a bonus left out or charged twice would
    // show.
    yiYuan().yiYuanZiJin = total;
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, 0);
    // Only a paid bonus opens a second dialog, the one announcing the doctors' new mood.
    EXPECT_EQ(DialogOpen(), isNianZhongJiang);
    if (isNianZhongJiang) {
        EXPECT_EQ(S(DialogText()), S(QStringLiteral("年终奖发放成功，本院所有医生获得<color=#00aa00>") +
                                     CommonDefine::GetEnumDescription(enYiShengQingXu::ZhiYuLvZengJia2) +
                                     QStringLiteral("</color>")));
        Press(0);
    }
    for (const auto& entry : yiYuan().playerYiShengs)
        EXPECT_EQ(entry.second->HasQingXu(enYiShengQingXu::ZhiYuLvZengJia2), isNianZhongJiang);
}

INSTANTIATE_TEST_SUITE_P(YueChu, NianZhongJiangTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) {
                             return c.param ? "Approved" : "NotApproved";
                         });

// The funds are those held when the button is pressed, and isHouQin is the state expected
// afterwards.
struct HouQinCase {
    const char* name;
    std::int64_t ziJin;
    int button;
    bool isHouQin;
    const char* result;
};

void PrintTo(const HouQinCase& c, std::ostream* os) {
    *os << c.name;
}

class HouQinTest : public YueChuTest, public ::testing::WithParamInterface<HouQinCase> {};

TEST_P(HouQinTest, TheTenthOfJanuaryAsksForTheLogisticsBudget) {
    const HouQinCase& c = GetParam();
    std::vector<char> rows;
    app->yiYuanShiJianManager->onDayDispatch = [&](char row, const QString&) { rows.push_back(row); };
    TickInto(1, 10);
    // One row and nothing else: TickInto reaches the day without dispatching the days in between.
    EXPECT_EQ(rows, std::vector<char>{'b'});
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::HouQinYuSuan);
    EXPECT_EQ(
        S(DialogText()),
        S(QStringLiteral(
            "院长大人，后勤部提交了本年的年度预算，共计人民币<color=#ca8f43>10,000元</color>，是否批准？")));
    EXPECT_EQ(S(DialogButtons()), S((QStringList{QStringLiteral("拒  绝"), QStringLiteral("批  准")})));

    // Changed after the dialog has opened, so the test depends on the funds being checked at the
    // press and not when the question is asked.
    yiYuan().yiYuanZiJin = c.ziJin;
    Press(c.button);
    EXPECT_EQ(yiYuan().isHouQin, c.isHouQin);
    EXPECT_EQ(yiYuan().yiYuanZiJin, c.ziJin - (c.isHouQin ? 10000 : 0));
    EXPECT_EQ(S(DialogText()), S(QString::fromUtf8(c.result)));
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    EXPECT_TRUE(Stored(GameDatas::saveKeys->yiYuanDataKey())
                    .contains(QStringLiteral("isHouQin,") +
                              (c.isHouQin ? QStringLiteral("True") : QStringLiteral("False"))));
}

// 10,000 is just enough and 9,999 is one short. The refusal has ample funds, so its result can
// come only from the button.
INSTANTIATE_TEST_SUITE_P(YueChu, HouQinTest,
                         ::testing::Values(HouQinCase{"Approved", 10000, 1, true,
                                                      "审核并批准了后勤部的年度预算，后勤部正常工作中！"},
                                           HouQinCase{"ApprovedWithoutMoney", 9999, 1, false,
                                                      "医院资金不足，无法通过预算，后勤部停止正常工作！"},
                                           HouQinCase{"Refused", 1000000, 0, false,
                                                      "拒绝了后勤部的年度预算，后勤部停止正常工作！"}),
                         [](const ::testing::TestParamInfo<HouQinCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// The amounts are compared to the last yuan, without tolerance. A change of precision or rounding
// in the calculation shows up here, as in the 4,081,199 of grade 7.
TEST_F(YueChuTest, AmountsByGradeFollowTheWidenedSinglePrecisionConstants) {
    struct Row {
        std::int64_t daiKuan, peiChang;
        int kaiFaZhe;
    };
    const Row rows[] = {{120000, 10000, 100000},      {216000, 60628, 150000},
                        {388800, 173986, 200000},     {699600, 367583, 400000},
                        {1260000, 656631, 700000},    {2268000, 1054855, 1000000},
                        {4081199, 1574906, 2000000},  {7346400, 2228609, 3000000},
                        {13224000, 3027125, 4000000}, {23803200, 3981070, 4000000}};
    // The cast relies on the ten grades having the values 1 to 10, and row dengJi - 1 holds the
    // figures for each.
    for (int dengJi = 1; dengJi <= 10; ++dengJi) {
        SCOPED_TRACE(dengJi);
        yiYuan().yiYuanDengJi = static_cast<enYiYuanDengJi>(dengJi);
        EXPECT_EQ(GameDatas::GetDaiKuanJinE(), rows[dengJi - 1].daiKuan);
        EXPECT_EQ(GameDatas::GetYiNaoPeiChangJinE(), rows[dengJi - 1].peiChang);
        EXPECT_EQ(GameDatas::GetKaiFaZheZiJin(), rows[dengJi - 1].kaiFaZhe);
    }
    // A hospital without a grade gets no developer funds; the result is 0.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::NULL_;
    EXPECT_EQ(GameDatas::GetKaiFaZheZiJin(), 0);
}

TEST_F(YueChuTest, TheProfitCounterClimbsToFourStaysThereAndFallsToZeroBelowTarget) {
    const std::int64_t target = GameDatas::yiYuanDengJiDatas.at(enYiYuanDengJi::YiJiYiDeng).yueLiRun;
    ASSERT_GT(target, 0);
    // The months build on one another, so their order matters. A miss resets the count while it is
    // below four, as in the second row; once four is reached, even a profit of 0 leaves it there.
    const struct {
        std::int64_t liRun;
        int ciShu;
    } months[] = {{target, 1}, {target - 1, 0}, {target, 1},     {target + 1, 2}, {target, 3},
                  {target, 4}, {target, 4},     {target - 1, 4}, {0, 4}};
    for (const auto& month : months) {
        GameDatas::CheckYueLiRun(month.liRun);
        EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), month.ciShu) << month.liRun;
    }
    EXPECT_EQ(platform::Platform::prefs->GetInt(GameDatas::saveKeys->YueLiRunDaBiaoCiShuKey()), 4);

    yiYuan().yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
    // The stored 4 would hide the result, so it is removed first. At this grade even the largest
    // possible profit is not counted.
    platform::Platform::prefs->DeleteKey(GameDatas::saveKeys->YueLiRunDaBiaoCiShuKey());
    GameDatas::CheckYueLiRun(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 0);
}

TEST_F(YueChuTest, TheMonthlyProfitIsTheMonthsTreatmentIncomeLessWagesAndMaintenance) {
    Hire(2);
    const std::int64_t target = GameDatas::yiYuanDengJiDatas.at(enYiYuanDengJi::YiJiYiDeng).yueLiRun;
    // A fresh object, so that no treatment income from elsewhere enters the sum.
    GameDatas::tongJi = std::make_shared<TongJi>();
    const std::int64_t needed = target + Wages() + Maintenance();
    auto& month = *GameDatas::tongJi->tongJi_Month;
    month[enKeShi::NeiKe][enTongJiType::ZhiYuShouYi][1] = needed / 2;
    // Together the two entries make needed - 1, for odd sums too: with 101 they are 50 and 50.
    // After wages and maintenance the profit is one below target, which also shows that
    // departments are added up.
    month[enKeShi::WaiKe][enTongJiType::ZhiYuShouYi][3] = needed - needed / 2 - 1;
    month[enKeShi::WaiKe][enTongJiType::BingRenZhiYu][3] = 1000000;  // patients, not money
    app->yiYuanShiJianManager->DoYueLiRunCheck();
    EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 0);
    // One more yuan reaches the target exactly, and that counts as met. The reference points into
    // the shared statistics, so the next check sees the change.
    month[enKeShi::WaiKe][enTongJiType::ZhiYuShouYi][3] += 1;
    app->yiYuanShiJianManager->DoYueLiRunCheck();
    EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 1);
}

// canPay chooses funds of 10,000 or 9,999 against a demand of 10,000; shengWangJiangDi tells
// whether a loss of reputation must follow.
struct PeiChangCase {
    const char* name;
    bool shiGu;  // a medical accident, not an unprovoked disturbance
    int button;
    bool canPay;
    bool shengWangJiangDi;
    const char* result;
};

void PrintTo(const PeiChangCase& c, std::ostream* os) {
    *os << c.name;
}

class PeiChangTest : public YueChuTest, public ::testing::WithParamInterface<PeiChangCase> {};

TEST_P(PeiChangTest, TheCompensationDemandIsPaidOrCostsReputation) {
    const PeiChangCase& c = GetParam();
    Hire(1);
    // The pending event set beforehand makes the demand an accident; otherwise it is treated as a
    // disturbance. It therefore has to be set before the dialog is opened.
    if (c.shiGu) yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::ZhiYuLvDiYiNao;
    ASSERT_TRUE(app->yiYuanShiJianManager->ShowYiNaoPeiChang());
    EXPECT_TRUE(DialogText().startsWith(
        c.shiGu ? QStringLiteral("院长大人，由于本院<color=#ca8f43>医生工作压力过大导致一起医疗事故")
                : QStringLiteral("院长大人，一病人家属大闹医院，要求医院支付<color=#ca8f43>10,000元")));
    EXPECT_EQ(DialogLayout(), 2);
    const std::int64_t ziJin = c.canPay ? 10000 : 9999;
    // Paying takes both the button and the money. With 9,999 the same button leaves the funds
    // untouched.
    const bool paid = c.canPay && c.button == 1;
    yiYuan().yiYuanZiJin = ziJin;
    Press(c.button);
    EXPECT_EQ(S(DialogText()), S(QString::fromUtf8(c.result)));
    EXPECT_EQ(yiYuan().yiYuanZiJin, paid ? 0 : ziJin);
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(yiYuan().yiYuanZhuangTaiList.size(), c.shengWangJiangDi ? 1u : 0u);
    if (c.shengWangJiangDi) {
        const YiYuanZhuangTaiData& z = *yiYuan().yiYuanZhuangTaiList.front();
        EXPECT_EQ(z.yiYuanZhuangTai, enYiYuanZhuangTai::ShengWangJiangDi);
        EXPECT_EQ(z.shiJianType, enShiJianType::YiLiaoShiGu);
        EXPECT_EQ(z.canShuList, QStringList{QStringLiteral("0.5")});
    }
    // Accidents and disturbances have separate ledgers. The totals are checked directly, without a
    // starting value, so they must begin at 0.
    EXPECT_EQ(Ledger(c.shiGu ? "shiGuPeiChangJin" : "yiLaoPeiChangJin"), paid ? -10000 : 0);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
}

// Reputation falls only for an accident that is not compensated, whether refused or unaffordable.
// The refusals have enough money, so they test the decision alone.
INSTANTIATE_TEST_SUITE_P(
    YueChu, PeiChangTest,
    ::testing::Values(
        PeiChangCase{"AccidentPaid", true, 1, true, false,
                     "院长亲自出面安抚病人家属并支付了赔偿金，本次事件成功平息！"},
        PeiChangCase{"AccidentUnaffordable", true, 1, false, true,
                     "医院资金不足以支付赔偿金，医院声望大幅受损，持续<color=#ca8f43>60天</color>！"},
        PeiChangCase{"AccidentRefused", true, 0, true, true,
                     "拒绝支付<color=#ca8f43>医疗事故</"
                     "color>赔偿金，患者家属请来了媒体对医院本次的<color=#ca8f43>医疗事故"
                     "</color>进行了专题报道，医院声望大幅受损，持续<color=#ca8f43>60天</color>！"},
        PeiChangCase{"DisturbancePaid", false, 1, true, false,
                     "院长亲自出面安抚病人家属并支付了赔偿金，本次事件成功平息！"},
        PeiChangCase{
            "DisturbanceUnaffordable", false, 1, false, false,
            "医院资金不足以支付赔偿金，但由于医闹患者家属并无正当理由，因此本次事件未对医院造成负面影响！"},
        PeiChangCase{"DisturbanceRefused", false, 0, true, false,
                     "拒绝支付赔偿金，由于医闹患者家属并无正当理由，因此本次事件未对医院造成负面影响！"}),
    [](const ::testing::TestParamInfo<PeiChangCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The caller learns from false that no dialog was opened; PeiChangTest hires a doctor for this
// reason.
TEST_F(YueChuTest, NoCompensationIsDemandedOfAHospitalWithoutDoctors) {
    EXPECT_FALSE(app->yiYuanShiJianManager->ShowYiNaoPeiChang());
    EXPECT_FALSE(DialogOpen());
}

TEST_F(YueChuTest, DeveloperFundsOnTheEighteenthOfJuneArePaidThroughTheImmediateReward) {
    std::vector<char> rows;
    app->yiYuanShiJianManager->onDayDispatch = [&](char row, const QString&) { rows.push_back(row); };
    TickInto(6, 18);
    EXPECT_EQ(rows, std::vector<char>{'k'});
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral(
                  "苦逼的程序员为你送来了开发者资金<color=#ca8f43>（坊间传说6月18日和11月11日这两天花费巨大，"
                  "程序员真贴心）</color>，是否接受？\r\n<color=#93f279>每年6月18日和11月11日可通过完整观看"
                  "一段15-30秒赞助商广告来领取一笔不菲的开发者资金，按照当前医院等级，可随机获得"
                  "100,000~200,000元资金</color>")));
    // Unlike the wages and the budget, this offer sets no pending event while it is open.
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    // Taken with the offer open, so an equal count after the press means that one panel has
    // replaced another and none is left over.
    const int count = BasePanel::basePanelCount;
    Press(1);
    EXPECT_EQ(BasePanel::basePanelCount, count);  // "加载中…" was replaced by the reward in the same press
    const QString prefix = QStringLiteral("开发者为了表达感谢，特赠送<color=#ca8f43>");
    ASSERT_TRUE(DialogText().startsWith(prefix));
    EXPECT_EQ(S(DialogButtons()), S(QStringList{QStringLiteral("领  取")}));
    // The amount is random and is read back from the text: prefix off, cut at the first 元, commas
    // out, so 150,000元 gives 150000. Unreadable text gives 0 and fails the lower bound below.
    const QString shown = DialogText().mid(prefix.size()).section(QStringLiteral("元"), 0, 0).remove(u',');
    const std::int64_t jinE = shown.toLongLong();
    EXPECT_GE(jinE, 100000);
    EXPECT_LE(jinE, 200000);
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const std::int64_t booked = Ledger("kaiFaZheZiJin");
    // The money is credited when the reward is collected, not when it is shown.
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + jinE);
    EXPECT_EQ(Ledger("kaiFaZheZiJin") - booked, jinE);

    // The second date of the year makes the same offer; here button 0 turns it down and nothing is
    // paid.
    TickInto(11, 11);
    const std::int64_t before = yiYuan().yiYuanZiJin;
    Press(0);  // refused
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().yiYuanZiJin, before);
}

TEST_F(YueChuTest, TheRevivalGiftIsFollowedByTheMonthsWages) {
    Hire(1);
    app->yiYuanShiJianManager->DoGetLiBaoZiJin(true);
    // The gift has a pending event of its own until it is collected; the press then moves it on to
    // the wages.
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::FuHuoLingQuLiBao);
    const int jinE = GameDatas::GetLiBaoZiJin(yiYuan().yiYuanDengJi);
    EXPECT_EQ(S(DialogText()), S(QStringLiteral("获得资金<color=#ca8f43>") +
                                 CommonDefine::NumberToString(jinE) + QStringLiteral("元</color>资金！")));
    // Read with the dialog already open, so the check below shows that the press is what credits
    // the gift. The wages asked for next are not yet deducted.
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + jinE);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::ZhiFuGongZi);
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("院长大人，今天是财务结算日")));
}

}  // namespace
}  // namespace jcyl
