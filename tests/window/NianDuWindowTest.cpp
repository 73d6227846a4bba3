// The statistics and record screens tapped in the window: the function menu's report with its department
// tabs and the way back to the menu; the goals dialog's "存档数据" and the record screen's way to the slots.
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "screens/CunDangPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/TongGuanPanel.h"
#include "screens/TongJiPanel.h"

namespace jcyl::testing {
namespace {

using NianDuWindowTest = WindowTest;

TEST_F(NianDuWindowTest, TheMenusReportShowsADepartmentsMonthAndReturnsToTheMenu) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@功能")));
    ASSERT_TRUE(Gm().gongNengPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/@统计报表")));
    TongJiPanel& tongJi = *Gm().tongJiPanel;
    ASSERT_TRUE(tongJi.IsTopmost());
    EXPECT_FALSE(Gm().gongNengPanel->IsOpen());
    EXPECT_EQ(tongJi.keShiYeQianManager->CurrentKeShi(), enKeShi::NeiKe);

    ASSERT_TRUE(window.Tap(QStringLiteral("TongJiPanel/keShiYeQianGoList3")));
    EXPECT_EQ(tongJi.keShiYeQianManager->CurrentKeShi(), enKeShi::YanKe);
    EXPECT_TRUE(tongJi.zhiYuLvValueText->text().startsWith(QStringLiteral("-\r\n")));

    ASSERT_TRUE(window.Tap(QStringLiteral("TongJiPanel/@关闭")));
    EXPECT_FALSE(tongJi.IsOpen());
    EXPECT_TRUE(Gm().gongNengPanel->IsTopmost());
}

TEST_F(NianDuWindowTest, TheGoalsRecordLeadsBackToTheSaveSlots) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@目标")));
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));  // 存档数据
    TongGuanPanel& tongGuan = *Gm().tongGuanPanel;
    ASSERT_TRUE(tongGuan.IsTopmost());
    EXPECT_EQ(tongGuan.titleText->text(), QStringLiteral("一级丙等-第1年1月1日"));

    // Its close button only closes it; "返回存档" leaves the hospital.
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/@关闭")));
    EXPECT_FALSE(tongGuan.IsOpen());
    EXPECT_TRUE(Gm().mainPanelView->IsActive());
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@目标")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/@返回存档")));
    EXPECT_FALSE(tongGuan.IsOpen());
    EXPECT_FALSE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(Gm().cunDangPanel->visible());
}

}  // namespace
}  // namespace jcyl::testing
