// The staff screens' layout in the window: an interview screen with nobody waiting is short and still
// closes by "全部谢绝", and the rename box puts cancel before confirm, as every dialog does.
#include <QQuickItem>

#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/RenYuanPanel.h"
#include "ui/Text.h"

namespace jcyl::testing {
namespace {

using StaffLayoutWindowTest = WindowTest;

TEST_F(StaffLayoutWindowTest, AnInterviewScreenWithNobodyWaitingIsShortAndRejectAllClosesIt) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@招聘")));
    ASSERT_TRUE(window.Tap(QStringLiteral("ZhaoPinTypePanel/@社会招聘")));
    // Button 1 accepts the recruitment, and button 0 of the next dialog closes the result.
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    // With a recruitment under way, the same button opens the interview screen and not the choice
    // of type. No virtual time has been stepped since, so no candidate can have arrived.
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@招聘")));
    MianShiPanel& mianShi = *Gm().mianShiPanel;
    ASSERT_TRUE(mianShi.IsOpen());
    ASSERT_TRUE(mianShi.kongBaiText->visible());

    QQuickItem* screen = window.Find(QStringLiteral("MianShiPanel"));
    ASSERT_TRUE(screen);
    // An upper limit, not an exact height: the frame must stay well short of the 1280 of the
    // window.
    EXPECT_LE(screen->property("frameHeight").toDouble(), 800);
    ASSERT_TRUE(window.Tap(QStringLiteral("MianShiPanel/@全部谢绝")));
    EXPECT_FALSE(mianShi.IsOpen());
    // Rejecting an empty list closes the screen but leaves the recruitment running.
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::SheHuiZhaoPin);
}

TEST_F(StaffLayoutWindowTest, TheRenameBoxPutsCancelBeforeConfirmUnderItsHint) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    // Takes the first doctor in the game data, whoever that is, so the tab below is worked out
    // from his department.
    ASSERT_TRUE(
        GameDatas::AddPlayerYiSheng(GameDatas::yiShengs.begin()->first, enZhaoPinType::SheHuiZhaoPin));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@门诊")));
    RenYuanPanel& renYuan = *Gm().renYuanPanel;
    // Departments count from 1 and tabs from 0: a doctor of department 3 is listed under
    // keShiYeQianGoList2.
    const int tab = static_cast<int>(GameDatas::yiYuan->playerYiShengs.begin()->second->ekeShi) - 1;
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/keShiYeQianGoList") + QString::number(tab)));
    ASSERT_EQ(renYuan.renYuanGoList.size(), 1);
    // Taps the name inside the row, a target of its own that opens the rename box.
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/PreRenYuanItem0/renYuanName")));
    ASSERT_TRUE(Gm().editRenYuanNamePanel->IsOpen());
    EXPECT_EQ(Gm().editRenYuanNamePanel->xianZhiText->text(), QStringLiteral("名字最多10个字符"));

    QQuickItem* back = window.Find(QStringLiteral("EditRenYuanNamePanel/backButton"));
    QQuickItem* commit = window.Find(QStringLiteral("EditRenYuanNamePanel/@确  定"));
    ASSERT_TRUE(back && commit);
    EXPECT_EQ(back->property("label").toString(), QStringLiteral("取  消"));
    // Each x() is relative to the item's own parent, so both origins are mapped to the scene
    // before they are compared.
    EXPECT_LT(back->mapToScene(QPointF()).x(), commit->mapToScene(QPointF()).x());

    // Gives the name field the focus, without which the typed characters would not reach it.
    ASSERT_TRUE(window.Tap(QStringLiteral("EditRenYuanNamePanel/@修改医生名字")));
    window.Type(QStringLiteral("李时珍"));
    ASSERT_TRUE(window.Tap(QStringLiteral("EditRenYuanNamePanel/@确  定")));
    EXPECT_FALSE(Gm().editRenYuanNamePanel->IsOpen());
    // The stored name equals the typed text exactly, so nothing of the old name is left in front
    // of or behind it.
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.begin()->second->renYuanName, QStringLiteral("李时珍"));
}

}  // namespace
}  // namespace jcyl::testing
