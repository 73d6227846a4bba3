// The department screen and purchasing tapped in the window: a department's detail box, a research
// project delegated and paid once; a regular purchase for another department's tab, and the way back to
// the function menu. The director declines the beginner's guide.
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"
#include "operations/KeShiPanel.h"
#include "screens/GongNengPanel.h"
#include "store/TongGuanTongJi.h"
#include "ui/Group.h"

namespace jcyl::testing {
namespace {

using OperationsWindowTest = GuideDoneWindowTest;

KeShi& Dept(enKeShi keShi) {
    return *GameDatas::yiYuan->playerkeShis.at(keShi);
}

TEST_F(OperationsWindowTest, ADepartmentsResearchIsDelegatedFromItsDetailBox) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁济")));
    ASSERT_TRUE(window.DeclineGuide());
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    KeShiPanel& keShi = *Gm().keShiPanel;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@科室")));
    ASSERT_TRUE(keShi.IsOpen());
    EXPECT_TRUE(window.Find(QStringLiteral("KeShiPanel/PreKeShiItem6")));
    ASSERT_TRUE(window.Tap(QStringLiteral("KeShiPanel/@内科")));
    ASSERT_TRUE(keShi.xiangQingBk->visible());
    EXPECT_EQ(keShi.selectKeShi, enKeShi::NeiKe);
    EXPECT_FALSE(window.Find(QStringLiteral("KeShiPanel/PreKeShiItem1")));

    ASSERT_TRUE(window.Tap(QStringLiteral("KeShiPanel/keYanButtonText")));
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    EXPECT_EQ(Gm().selectPanel->ShownLabels(), (QStringList{"取  消", "委  派"}));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_FALSE(Gm().selectPanel->IsOpen());
    EXPECT_TRUE(Dept(enKeShi::NeiKe).IsKeYan());
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin - 10000);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("keYanFeiYong")), -10000);
    EXPECT_FALSE(keShi.xiangQingBk->visible());

    // Open again, the box shows the progress and its button asks nothing more.
    ASSERT_TRUE(window.Tap(QStringLiteral("KeShiPanel/@内科")));
    EXPECT_EQ(keShi.keYanButtonText->label(), QStringLiteral("0%"));
    ASSERT_TRUE(window.Tap(QStringLiteral("KeShiPanel/keYanButtonText")));
    EXPECT_FALSE(Gm().selectPanel->IsOpen());
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin - 10000);

    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(keShi.IsOpen());
}

TEST_F(OperationsWindowTest, ARegularPurchaseForAnotherTabAndBackToTheMenu) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁济")));
    ASSERT_TRUE(window.DeclineGuide());
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    CaiGouPanel& caiGou = *Gm().caiGouPanel;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@功能")));
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/@设备采购")));
    ASSERT_TRUE(caiGou.IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("CaiGouPanel/keShiYeQianGoList1")));
    ASSERT_TRUE(window.Tap(QStringLiteral("CaiGouPanel/PreSheBeiItem0")));
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(Dept(enKeShi::WaiKe).GetSheBeiShuLiang(), 1);
    EXPECT_TRUE(Dept(enKeShi::WaiKe).keShiSheBeis.contains(201));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin - 70000);

    ASSERT_TRUE(window.Tap(QStringLiteral("CaiGouPanel/@关闭")));
    EXPECT_FALSE(caiGou.IsOpen());
    EXPECT_TRUE(Gm().gongNengPanel->IsOpen());
}

}  // namespace
}  // namespace jcyl::testing
