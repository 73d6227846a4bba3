// Recruitment, interviews and the personnel screen tapped in the window: a social recruitment chosen and
// paid, the candidates who arrive interviewed and one hired, his row on the personnel screen, and the
// back key closing the topmost screen each time. The director declines the beginner's guide.
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "staff/ZhaoPinTypePanel.h"
#include "ui/Group.h"

namespace jcyl::testing {
namespace {

using StaffWindowTest = GuideDoneWindowTest;

TEST_F(StaffWindowTest, ASocialRecruitmentBringsADoctorWhoIsHiredAndListed) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.DeclineGuide());
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@招聘")));
    ASSERT_TRUE(Gm().zhaoPinTypePanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("ZhaoPinTypePanel/@社会招聘")));
    EXPECT_FALSE(Gm().zhaoPinTypePanel->IsOpen());
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin - 10000);
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::SheHuiZhaoPin);
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(Gm().selectPanel->IsOpen());

    // The candidates come on a later day, by the daily chance, and the interview screen opens for them.
    ASSERT_TRUE(window.StepUntil([&] { return Gm().mianShiPanel->IsOpen(); }, 60));
    const auto candidates = GameDatas::GetCurrentMianShiYiShengList();
    ASSERT_GE(candidates.size(), 2u);
    ASSERT_TRUE(window.Tap(QStringLiteral("MianShiPanel/PreMianShiRenYuanItem0")));
    ASSERT_TRUE(Gm().mianShiPanel->xiangQingBk->visible());
    const std::shared_ptr<YiSheng> hired = Gm().mianShiPanel->currentXiangQingYiSheng;
    ASSERT_TRUE(hired);
    ASSERT_TRUE(window.Tap(QStringLiteral("MianShiPanel/@聘  用")));
    ASSERT_EQ(GameDatas::yiYuan->playerYiShengs.size(), 1u);
    const std::shared_ptr<YiSheng> doctor = GameDatas::yiYuan->playerYiShengs.begin()->second;
    EXPECT_EQ(doctor->ysId, hired->ysId);
    EXPECT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), candidates.size() - 1);
    EXPECT_TRUE(Gm().mianShiPanel->IsOpen());

    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(Gm().mianShiPanel->IsOpen());

    // His row is under his department's tab of the personnel screen.
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@门诊")));
    RenYuanPanel& renYuan = *Gm().renYuanPanel;
    ASSERT_TRUE(renYuan.IsOpen());
    const int tab = static_cast<int>(doctor->ekeShi) - 1;
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/keShiYeQianGoList") + QString::number(tab)));
    ASSERT_EQ(renYuan.renYuanGoList.size(), 1);
    EXPECT_EQ(renYuan.renYuanGoList[0]->yiSheng, doctor);
    EXPECT_TRUE(window.Find(QStringLiteral("RenYuanPanel/PreRenYuanItem0")));
    EXPECT_FALSE(window.Find(QStringLiteral("RenYuanPanel/PreRenYuanItem1")));

    // The rename screen opens over the list; the back key closes it and then the list.
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/PreRenYuanItem0/renYuanNameText")));
    ASSERT_TRUE(Gm().editRenYuanNamePanel->IsOpen());
    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(Gm().editRenYuanNamePanel->IsOpen());
    EXPECT_TRUE(renYuan.IsOpen());
    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(renYuan.IsOpen());
}

}  // namespace
}  // namespace jcyl::testing
