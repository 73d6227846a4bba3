// The research centre, ultimate research and the children's care fund tapped in the window: a researcher
// appointed through the personnel screen, seen in detail and dismissed; a research group founded and
// paid once; a fund founded; each screen's close button back to the function menu.
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/GuanAiErTongPanel.h"
#include "operations/JiShuYanJiuPanel.h"
#include "operations/ZhongJiYanFaPanel.h"
#include "screens/GongNengPanel.h"
#include "staff/RenYuanPanel.h"
#include "store/TongGuanTongJi.h"
#include "ui/Group.h"

namespace jcyl::testing {
namespace {

using ResearchWindowTest = WindowTest;

// Returns a reference, so a test's write changes the hospital's own department record, not a copy.
// It reads through GameDatas::yiYuan, so the tests call it after FoundHospital.
KeShi& Dept(enKeShi keShi) {
    return *GameDatas::yiYuan->playerkeShis.at(keShi);
}

// Reads one running total by its counter name. Spending is booked as a negative amount: founding a
// group for 1140000 reads back as -1140000.
std::int64_t Ledger(const char* counter) {
    return GameDatas::tongGuanTongJi->GetValue(QString::fromLatin1(counter));
}

TEST_F(ResearchWindowTest, AResearcherIsAppointedThroughTheChooserSeenInDetailAndDismissed) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁济")));
    // The grade is set directly instead of being earned by play. It fixes the limit of one
    // researcher that the second tap on the slot runs into below.
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    ASSERT_TRUE(GameDatas::AddPlayerYiSheng(1001, enZhaoPinType::SheHuiZhaoPin));  // 内科, 本科 and above
    const std::shared_ptr<YiSheng> doctor = GameDatas::yiYuan->playerYiShengs.at(1001);
    // Checks the test's own premise: doctor 1001 has an education listed in this table. If the
    // game data changes, the test stops here and not at a missing row further on.
    ASSERT_TRUE(GameDatas::xueLiKeYanHuaFeiZheKous.contains(doctor->xueLi));
    JiShuYanJiuPanel& centre = *Gm().jiShuYanJiuPanel;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@功能")));
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/@技术研发中心")));
    ASSERT_TRUE(centre.IsOpen());
    // Taken before the appointment, so that the row tapped later can only come from it.
    EXPECT_FALSE(window.Find(QStringLiteral("JiShuYanJiuPanel/PreYanJiuYuanItem0")));
    ASSERT_TRUE(window.Tap(QStringLiteral("JiShuYanJiuPanel/renMingYanJiuYuanText")));
    RenYuanPanel& chooser = *Gm().renYuanPanel;
    ASSERT_TRUE(chooser.IsOpen());
    // The chooser takes the centre's place and does not lie over it; the centre opens again once
    // the choice is confirmed.
    EXPECT_FALSE(centre.IsOpen());
    // He is the only doctor hired, so the first row is his. The tap only asks; button 1 of the
    // dialog confirms.
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/PreRenYuanItem0")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_TRUE(doctor->isYanJiuYuan);
    EXPECT_FALSE(chooser.IsOpen());
    ASSERT_TRUE(centre.IsOpen());

    // One researcher at this grade: the slot now names the grade of the second, and only sounds.
    ASSERT_TRUE(window.Tap(QStringLiteral("JiShuYanJiuPanel/renMingYanJiuYuanText")));
    EXPECT_TRUE(centre.IsOpen());
    EXPECT_FALSE(chooser.IsOpen());

    ASSERT_TRUE(window.Tap(QStringLiteral("JiShuYanJiuPanel/PreYanJiuYuanItem0")));
    ASSERT_TRUE(centre.xiangQingGo->visible());
    EXPECT_FALSE(window.Find(QStringLiteral("JiShuYanJiuPanel/renMingYanJiuYuanText")));
    // The two spaces are part of the button's label, and Find compares accessible names exactly.
    ASSERT_TRUE(window.Tap(QStringLiteral("JiShuYanJiuPanel/@解  除")));
    // Dismissal clears the flag on the same object that was appointed, hides the details and takes
    // his row off the list.
    EXPECT_FALSE(doctor->isYanJiuYuan);
    EXPECT_FALSE(centre.xiangQingGo->visible());
    EXPECT_FALSE(window.Find(QStringLiteral("JiShuYanJiuPanel/PreYanJiuYuanItem0")));

    ASSERT_TRUE(window.Tap(QStringLiteral("JiShuYanJiuPanel/@关闭")));
    EXPECT_FALSE(centre.IsOpen());
    EXPECT_TRUE(Gm().gongNengPanel->IsOpen());
}

TEST_F(ResearchWindowTest, AResearchGroupIsFoundedForPaediatricsAndPaidOnce) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁济")));
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    // A known sum makes the price checkable to the last unit: 5000000 - 1140000 leaves 3860000.
    GameDatas::yiYuan->yiYuanZiJin = 5000000;
    ZhongJiYanFaPanel& screen = *Gm().zhongJiYanFaPanel;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@功能")));
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/@重疾研究")));
    ASSERT_TRUE(screen.IsOpen());
    // Tabs count from 0, so this is the third. It comes before the tap on the disease because Find
    // sees only visible items.
    ASSERT_TRUE(window.Tap(QStringLiteral("ZhongJiYanFaPanel/keShiYeQianGoList2")));  // 儿科
    ASSERT_TRUE(window.Tap(QStringLiteral("ZhongJiYanFaPanel/@川崎病")));
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    // The labels stand in the order of the button indexes: 0 cancels and 1 starts, which is why
    // buttonTextList1 is tapped next.
    EXPECT_EQ(Gm().selectPanel->ShownLabels(), (QStringList{"取  消", "开  始"}));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    // 23 is the key under which the group for 川崎病 is stored; the fund test below counts donations
    // under the same number.
    ASSERT_TRUE(GameDatas::zhongJiYanJiuDatas->contains(23));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 5000000 - 1140000);
    // The price must show in two places, taken from the hospital's money and booked in the
    // statistics.
    EXPECT_EQ(Ledger("zhongJiYanFa"), -1140000);
    // The result dialog is closed first, because a tap is a real click and lands on whatever lies
    // on top.
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));

    // A second press only tells that the group works on it.
    ASSERT_TRUE(window.Tap(QStringLiteral("ZhongJiYanFaPanel/@川崎病")));
    // A single button leaves no way to start, and so to pay, a second time.
    EXPECT_EQ(Gm().selectPanel->ShownLabels(), QStringList{"确  定"});
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 5000000 - 1140000);

    ASSERT_TRUE(window.Tap(QStringLiteral("ZhongJiYanFaPanel/@关闭")));
    EXPECT_TRUE(Gm().gongNengPanel->IsOpen());
}

TEST_F(ResearchWindowTest, AChildrensFundIsFoundedFromItsEntry) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁济")));
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    GuanAiErTongPanel& screen = *Gm().guanAiErTongPanel;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@功能")));
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/@关爱儿童")));
    ASSERT_TRUE(screen.IsOpen());
    // Find needs exactly one visible match, so this holds only if the list runs as far as the item
    // numbered 6.
    EXPECT_TRUE(window.Find(QStringLiteral("GuanAiErTongPanel/PerErTongJiBingItem6")));
    ASSERT_TRUE(window.Tap(QStringLiteral("GuanAiErTongPanel/@川崎病专项基金")));
    EXPECT_EQ(Gm().selectPanel->ShownLabels(), (QStringList{"取  消", "确  认"}));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(GuanAiErTongPanel::GetJuanXianCiShu(23), 1);
    EXPECT_EQ(Ledger("erTongGuanAiJiJin"), -290000);
    // With the dialog gone, the fund screen is the topmost one and the Escape below closes it.
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));

    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_TRUE(Gm().gongNengPanel->IsOpen());
}

}  // namespace
}  // namespace jcyl::testing
