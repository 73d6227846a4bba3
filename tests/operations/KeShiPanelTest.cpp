// The department screen: the rows, the detail box, research, expansion with the direct purchase of the
// missing equipment, the admission strategy, and the remembered list position.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/KeShiPanel.h"
#include "operations/OperationsFixture.h"
#include "operations/PreKeShiItem.h"
#include "operations/PreSheBeiItem.h"
#include "screens/MainPanel.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

// Plays the department screen by calling its click handlers and answering its dialogs by button
// index, then compares the widgets, the funds, the ledger and the department model. Detail is the
// usual way in: it opens the screen if needed and presses one row, which shrinks the list to that
// department until the row is pressed again. Equipment, levels and dates are written straight into
// the model, so a test can begin just before the step it is about. Funds are noted before an
// answer and compared after it, which shows both a wrong price and a second charge.
class KeShiPanelTest : public OperationsFixture {
  protected:
    void Open() {
        main->OnKeShiClick();
        ASSERT_TRUE(keShiPanel->IsTopmost());
    }
    // Past the end, value gives a null pointer rather than failing. While the detail box is open
    // the list has one row, so only index 0 is usable then.
    PreKeShiItem* Row(int i) const { return keShiPanel->keShiGoList.value(i); }
    // Opens the screen on one department's detail box.
    void Detail(enKeShi keShi) {
        // An open screen is used as it is, so it must show the full list: a detail box left open
        // has to be closed first, or the row index below misses.
        if (!keShiPanel->IsOpen()) Open();
        // Departments count from 1 and rows from 0, so 内科 is row 0 and 外科 row 1.
        Row(ToInt(keShi) - 1)->OnKeShiButtonClick();
        ASSERT_TRUE(keShiPanel->xiangQingBk->visible());
        ASSERT_EQ(keShiPanel->selectKeShi, keShi);
    }
    // Gives the department equipment without paying and without refreshing the screen, so it is
    // called before Detail when the equipment list itself is to be checked.
    static void Install(enKeShi keShi, std::initializer_list<int> ids) {
        for (int id : ids)
            Dept(keShi).AddSheBei(*GameDatas::sheBeiDatas.at(id));
    }
};

TEST_F(KeShiPanelTest, RowsShowMoneyResearchAndStaffAndLastMonthFromTheFifteenthOfFebruary) {
    auto lead = Hire(1005);   // 主任医师, 教授
    auto young = Hire(1007);  // 住院医师
    young->isZuoZhen = false;
    Open();
    ASSERT_EQ(keShiPanel->keShiGoList.size(), 7);
    PreKeShiItem* row = Row(0);
    EXPECT_EQ(row->keShiNameText->text(), QStringLiteral("内科"));
    EXPECT_EQ(row->keShiFlgImage->source(), QStringLiteral("KeShiFlg/1"));
    EXPECT_EQ(row->keShiDengJiImage->source(), QStringLiteral("KeShiDengJiImage/1"));
    EXPECT_FALSE(row->keShiFlgImage->url().isEmpty());
    const std::int64_t gongZi = lead->GetYiShengXinZi() + young->GetYiShengXinZi();
    const QString first = CommonDefine::NumberToString(gongZi) + QStringLiteral("元/月\r\n2,000元/月\r\n");
    const QString keYan = QStringLiteral("0/10 （") +
                          CommonDefine::DoubleToString(Dept(enKeShi::NeiKe).GetKeYanChengGongLv() * 100) +
                          QStringLiteral("%）");
    EXPECT_EQ(row->leftValueText->text(), first + QStringLiteral("-元/月\r\n-元/月\r\n") + keYan);
    EXPECT_EQ(row->rightValueText->text(), QStringLiteral("0/1人\r\n0/0人\r\n0/0人\r\n1/1人\r\n") +
                                               Dept(enKeShi::NeiKe).GetKeShiFanMangDu());
    EXPECT_EQ(Row(1)->rightValueText->text(), QStringLiteral("0/0人\r\n0/0人\r\n0/0人\r\n0/0人\r\n0/0"));
    keShiPanel->OnBackButtonClick();
    // Doctors over their capacities make the busyness a warning.
    const int qiangDu = lead->gongZuoQiangDu;
    lead->gongZuoQiangDu = lead->GetManGongZuoQiangDu() + 8;
    Open();
    EXPECT_TRUE(Row(0)->rightValueText->text().endsWith(QStringLiteral("<color=#ff0000>") +
                                                        Dept(enKeShi::NeiKe).GetKeShiFanMangDu() +
                                                        QStringLiteral("</color>")));
    keShiPanel->OnBackButtonClick();
    lead->gongZuoQiangDu = qiangDu;

    SetDay(44);  // 14 February of the first year
    Open();
    EXPECT_TRUE(Row(0)->leftValueText->text().contains(QStringLiteral("-元/月\r\n-元/月")));
    keShiPanel->OnBackButtonClick();
    SetDay(45);  // the 15th: last month's figures exist
    Open();
    EXPECT_EQ(Row(0)->leftValueText->text(), first + QStringLiteral("0元/月\r\n") +
                                                 CommonDefine::NumberToString(-gongZi - 2000) +
                                                 QStringLiteral("元/月\r\n") + keYan);
    keShiPanel->OnBackButtonClick();

    Dept(enKeShi::NeiKe).keYanDengJi = 10;
    Open();
    EXPECT_TRUE(Row(0)->leftValueText->text().endsWith(QStringLiteral("10/10 （-）")));
    Row(0)->OnKeShiButtonClick();
    keShiPanel->OnKeYanButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("已达到最大科研等级，无法再进行科研！"));
}

TEST_F(KeShiPanelTest, TheDetailBoxShowsOneDepartmentAndItsEquipmentWithTheirScrapProgress) {
    Detail(enKeShi::NeiKe);
    EXPECT_EQ(keShiPanel->keShiGoList.size(), 1);
    EXPECT_TRUE(keShiPanel->keShiText->visible());
    EXPECT_EQ(keShiPanel->keShiText->text(), QStringLiteral("内科暂未配备医疗设备！"));
    EXPECT_EQ(keShiPanel->keYanButtonText->label(), QStringLiteral("科  研"));
    EXPECT_EQ(keShiPanel->ceLueButtonText->label(), QStringLiteral("策  略"));
    // The remaining row works as a switch: the same click that opened the detail box closes it and
    // brings the seven rows back.
    keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
    EXPECT_FALSE(keShiPanel->xiangQingBk->visible());
    EXPECT_EQ(keShiPanel->keShiGoList.size(), 7);

    // Two copies of one kind, the first worn past its limit (144,000 for class Ⅰ), and a second kind.
    SheBeiData worn = *GameDatas::sheBeiDatas.at(101);
    // 216,000 of 144,000 would be 150%; the progress stops at 100%.
    worn.zhiLiaoBingRenCount = 216000;
    Dept(enKeShi::NeiKe).AddSheBei(worn);
    // Reuses the local after the first was added. The two progress values expected below show that
    // the department keeps its own copy of each. Here 17,770 / 144,000 gives 12.34%.
    worn.zhiLiaoBingRenCount = 17770;
    Dept(enKeShi::NeiKe).AddSheBei(worn);
    Install(enKeShi::NeiKe, {104});
    Detail(enKeShi::NeiKe);
    EXPECT_FALSE(keShiPanel->keShiText->visible());
    ASSERT_EQ(keShiPanel->sheBeiGoList.size(), 3);
    QStringList shown;
    for (PreSheBeiItem* item : keShiPanel->sheBeiGoList) {
        EXPECT_FALSE(item->isBuy);
        EXPECT_FALSE(item->yiPeiBeiFlg->visible());
        shown << QString::number(item->SheBeiId()) + QStringLiteral(" ") + item->sheBeiJiaGeText->text();
    }
    // 104 stands first although it was added last, while the two copies of 101 keep the order in
    // which they were added.
    EXPECT_EQ(shown, (QStringList{"104 报废进度: 0%", "101 报废进度: 100%", "101 报废进度: 12.34%"}));
    // A tap on installed equipment only sounds.
    keShiPanel->sheBeiGoList[0]->OnSheBeiClick();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(KeShiPanelTest, ResearchIsOfferedFromTheStartAndARepeatedAnswerStartsAndChargesOnce) {
    auto boShiHou = Hire(1036);  // 博士后 住院医师, no teaching title
    boShiHou->isYanJiuYuan = true;
    Detail(enKeShi::NeiKe);
    keShiPanel->OnKeYanButtonClick();
    // 10,000 less the 15% of a 博士后 is 8,500. The missing teaching title does not take the discount
    // away at this first level.
    EXPECT_EQ(DialogText(),
              QStringLiteral(
                  "本次科研将花费<color=#ca8f43>8,500元（折扣15%）</color>人民币，为期<color=#ca8f43>10天</"
                  "color>，成功率为<color=#ca8f43>80%</color>（受科室医生的最高教学职称影响），"
                  "是否委派科研任务？"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "委  派"}));
    const std::int64_t before = ZiJin();
    Press(1);
    EXPECT_EQ(ZiJin(), before - 8500);
    // Spending is booked in the ledger as a negative amount, the same sum that left the funds.
    EXPECT_EQ(Ledger("keYanFeiYong"), -8500);
    EXPECT_EQ(Dept(enKeShi::NeiKe).keYanStartDateTime, GameDatas::yiYuan->yiYuanDateTimeNow);
    EXPECT_FALSE(keShiPanel->xiangQingBk->visible());
    EXPECT_TRUE(Row(0)->keYanFlg->visible());
    // The answer given again finds the project running.
    keShiPanel->OnKeYanSelect(enKeShi::NeiKe, 1);
    EXPECT_EQ(ZiJin(), before - 8500);
    EXPECT_FALSE(DialogOpen());

    // 7 days into a 20-day project.
    Dept(enKeShi::NeiKe).keYanDengJi = 1;
    // The start is moved back instead of playing the days: 7 of 20 days gives the 35% on the
    // button.
    Dept(enKeShi::NeiKe).keYanStartDateTime = GameDatas::yiYuan->yiYuanDateTimeNow.addDays(-7);
    Detail(enKeShi::NeiKe);
    EXPECT_EQ(keShiPanel->keYanButtonText->label(), QStringLiteral("35%"));
    keShiPanel->OnKeYanButtonClick();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(KeShiPanelTest, AResearchOfferWithoutResearchersHasNoDiscountAndWarnsAtThirtyPercent) {
    Hire(1007);  // 住院医师 without a teaching title: 45% for research level 3, 30% for level 4
    // keYanDengJi is the level already reached, so 2 makes the offer one for level 3.
    Dept(enKeShi::NeiKe).keYanDengJi = 2;
    Detail(enKeShi::NeiKe);
    keShiPanel->OnKeYanButtonClick();
    // The closing tag right after 元 matters: it shows that the discount note is left out
    // altogether, not printed as 0%.
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("本次科研将花费<color=#ca8f43>300,000元</color>")));
    EXPECT_TRUE(DialogText().contains(QStringLiteral("45%")));
    EXPECT_FALSE(DialogText().contains(QStringLiteral("当前科研几率过低")));
    // Declining leaves the detail box open, so the level can be raised in the model and the button
    // pressed again for a fresh offer.
    Press(0);
    Dept(enKeShi::NeiKe).keYanDengJi = 3;
    keShiPanel->OnKeYanButtonClick();
    EXPECT_TRUE(DialogText().endsWith(
        QStringLiteral("\r\n<color=#ff0000>当前科研几率过低，建议先提升该科室医生的教学职称后再委派"
                       "科研任务！</color>")));
    EXPECT_TRUE(DialogText().contains(QStringLiteral("30%")));
}

TEST_F(KeShiPanelTest, AtTheFirstGradeExpansionAndStrategyAnswerWithTheirGrade) {
    // The grade is left as the fixture sets it, which is below the 一级乙等 both refusals name.
    Detail(enKeShi::NeiKe);
    keShiPanel->OnKuoJianClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("医院等级达到<color=#ca8f43>一级乙等</color>后开放科室扩建功能。"));
    Press(0);
    keShiPanel->OnJieZhenCeLueButtonClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("医院等级达到<color=#ca8f43>一级乙等</color>后才可研发科室策略。"));
    Press(0);
    keShiPanel->OnKeYanButtonClick();
    // Two buttons mark a real offer: research is open at this grade, unlike the two functions
    // above.
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "委  派"}));
}

TEST_F(KeShiPanelTest, ADepartmentWithAllItsClassOneKindsExpandsAtOnceAndForNothing) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    Install(enKeShi::NeiKe, {101, 102, 103});
    Detail(enKeShi::NeiKe);
    // Noted before the question and compared after the answer, because an expansion with the
    // equipment in place must cost nothing, though the monthly upkeep rises.
    const std::int64_t before = ZiJin();
    keShiPanel->OnKuoJianClick();
    EXPECT_EQ(
        DialogText(),
        QStringLiteral("配备以下<color=#ca8f43>医疗设备</color>可将内科扩建为<color=#ca8f43>市级</color>:"
                       "\r\n<color=#cbd5e1>Ⅰ型十二导联心电图机x2</color><color=#78c850> （已配备）</color>"
                       "\r\n<color=#cbd5e1>Ⅰ型动态血压监测仪x3</color><color=#78c850> （已配备）</color>"
                       "\r\n<color=#cbd5e1>Ⅰ型便携式肺功能检测仪x1</color><color=#78c850> （已配备）</color>"
                       "\r\n扩建后维护费用将提升到<color=#ca8f43>12,313元/月</color>，是否立即扩建？"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "扩  建"}));
    Press(1);
    EXPECT_EQ(Dept(enKeShi::NeiKe).keShiDengJi, enKeShiDengJi::ShiJi);
    EXPECT_EQ(ZiJin(), before);
    EXPECT_EQ(DialogText(),
              QStringLiteral("成功将内科提升为<color=#ca8f43>市级科室</color>，科室名声大幅增加，"
                             "大量病人慕名而来，其中不乏重症病人！"));
    EXPECT_FALSE(keShiPanel->xiangQingBk->visible());
    EXPECT_EQ(Row(0)->keShiDengJiImage->source(), QStringLiteral("KeShiDengJiImage/2"));
    // Saved: the slot read afresh has the new level.
    GameDatas::ReadPlayerKeShiData();
    // Dept looks the department up again after the reload, so this sees the stored level and not a
    // value kept from before.
    EXPECT_EQ(Dept(enKeShi::NeiKe).keShiDengJi, enKeShiDengJi::ShiJi);

    Dept(enKeShi::WaiKe).keShiDengJi = enKeShiDengJi::ShiJieJi;
    // Dismisses the success message. The expansion has already closed the detail box, so Detail
    // finds the full list it needs.
    Press(0);
    Detail(enKeShi::WaiKe);
    keShiPanel->OnKuoJianClick();
    EXPECT_EQ(DialogText(), QStringLiteral("该科室已经到达最高级别，无法再扩建！"));
}

TEST_F(KeShiPanelTest, TwoMissingKindsAreOfferedAtTheirSumAndBoughtDirectlyOnlyOnce) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    // One of the three kinds is present, so the offer must name and price the other two only.
    Install(enKeShi::NeiKe, {101});
    Detail(enKeShi::NeiKe);
    keShiPanel->OnKuoJianClick();
    // Agrees to the expansion; with equipment missing, this leads to the purchase offer instead of
    // a new level.
    Press(1);
    EXPECT_EQ(DialogText(),
              QStringLiteral(
                  "缺少指定的<color=#ca8f43>医疗设备</color>，可选择花费<color=#ca8f43>220,000元</"
                  "color>直接购买缺少的医疗设备:\r\n<color=#cbd5e1>Ⅰ型动态血压监测仪x3</color>\r\n<color=#"
                  "cbd5e1>Ⅰ型便携式肺功能检测仪x1</color>\r\n"));
    EXPECT_EQ(DialogButtons(), (QStringList{"直接购买", "需要考虑"}));
    // The buttons are the other way round from the expansion question: here 0 buys and 1 declines.
    Press(1);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Dept(enKeShi::NeiKe).GetSheBeiShuLiang(), 1);

    keShiPanel->OnKuoJianClick();
    Press(1);
    const std::int64_t before = ZiJin();
    Press(0);
    EXPECT_EQ(ZiJin(), before - 220000);
    EXPECT_EQ(Ledger("kuoJianFeiYong"), -220000);
    // Counts entries, not units: the monitors listed as x3 and the lung device as x1 add two, not
    // four.
    EXPECT_EQ(Dept(enKeShi::NeiKe).GetSheBeiShuLiang(), 3);
    EXPECT_EQ(keShiPanel->sheBeiGoList.size(), 3);
    // The expansion question again, every kind now marked as owned.
    EXPECT_EQ(DialogText().count(QStringLiteral("（已配备）")), 3);
    Press(1);
    EXPECT_EQ(Dept(enKeShi::NeiKe).keShiDengJi, enKeShiDengJi::ShiJi);
    // The expansion after the purchase is free as well, so the funds have dropped by 220,000 in
    // total.
    EXPECT_EQ(ZiJin(), before - 220000);
}

TEST_F(KeShiPanelTest, ADirectPurchaseTheFundsCannotCoverBuysNothing) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    // One yuan below the price of the two missing kinds, the closest case that must still be
    // refused.
    GameDatas::yiYuan->yiYuanZiJin = 219999;
    Detail(enKeShi::NeiKe);
    Install(enKeShi::NeiKe, {101});
    keShiPanel->OnKuoJianClick();
    Press(1);
    Press(0);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足，无法直接购买！"));
    // A refused purchase leaves both the funds and the equipment as they were, with no part of it
    // bought.
    EXPECT_EQ(ZiJin(), 219999);
    EXPECT_EQ(Dept(enKeShi::NeiKe).GetSheBeiShuLiang(), 1);
}

TEST_F(KeShiPanelTest, StrategiesCostTwoHundredThousandMoreEachAndAreBoughtOnce) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    Detail(enKeShi::NeiKe);
    keShiPanel->OnJieZhenCeLueButtonClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("研发科室接诊策略需花费<color=#ca8f43>200,000元</color>人民币，研发后科室将根据"
                             "医生的临床职称合理安排不同级别疾病的病人，是否立即研发？"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "研  发"}));
    const std::int64_t before = ZiJin();
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43>内科</color>接诊策略研发成功！"));
    EXPECT_TRUE(Dept(enKeShi::NeiKe).isCeLue);
    EXPECT_EQ(ZiJin(), before - 200000);
    EXPECT_EQ(Ledger("ceLueFeiYong"), -200000);
    EXPECT_FALSE(keShiPanel->xiangQingBk->visible());
    EXPECT_TRUE(Row(0)->ceLueFlg->visible());
    // Closes the success message, so that an open dialog after the repeated answer could only come
    // from that answer.
    Press(0);
    // Given again, the answer finds the strategy bought.
    keShiPanel->OnJiHuoCeLueSelect(enKeShi::NeiKe, 1);
    EXPECT_EQ(ZiJin(), before - 200000);
    EXPECT_FALSE(DialogOpen());

    Detail(enKeShi::NeiKe);
    EXPECT_EQ(keShiPanel->ceLueButtonText->label(), QStringLiteral("策略中"));
    keShiPanel->OnJieZhenCeLueButtonClick();
    EXPECT_FALSE(DialogOpen());
    // Brings back the full list; Detail picks 外科 by row index and would not find it among the
    // single row left.
    keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
    Detail(enKeShi::WaiKe);
    keShiPanel->OnJieZhenCeLueButtonClick();
    // The price grows with the strategies already bought: 200,000 for the first and 400,000 for
    // the second, whichever department asks.
    EXPECT_TRUE(DialogText().contains(QStringLiteral("400,000元")));
}

TEST_F(KeShiPanelTest, ClosingTheDetailBoxReturnsToTheRememberedPosition) {
    Open();
    // A position other than 0 is needed to tell a restored list from one that merely went back to
    // the top.
    keShiPanel->scrollView->setScrollPosition(500);
    Row(3)->OnKeShiButtonClick();
    EXPECT_EQ(keShiPanel->scrollView->scrollPosition(), 0);
    EXPECT_EQ(keShiPanel->keShiGoList.size(), 1);
    keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
    EXPECT_EQ(keShiPanel->scrollView->scrollPosition(), 500);
    EXPECT_EQ(keShiPanel->keShiGoList.size(), 7);
    // Opening the screen again starts at the top.
    keShiPanel->OnBackButtonClick();
    // The remembered position serves the detail box only; closing and reopening the whole screen
    // drops the 500.
    Open();
    EXPECT_EQ(keShiPanel->scrollView->scrollPosition(), 0);
}

}  // namespace
}  // namespace jcyl
