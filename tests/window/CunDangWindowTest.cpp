// The save slot screen tapped in the window: a hospital founded from the empty slot, and the back key on
// the running hospital leading back to the slots through the record screen.
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "screens/TongGuanPanel.h"
#include "ui/Group.h"
#include "ui/InputField.h"

namespace jcyl::testing {
namespace {

using CunDangWindowTest = WindowTest;

TEST_F(CunDangWindowTest, FoundingFromTheEmptySlotOpensTheHospital) {
    CunDangPanel& cunDang = *Gm().cunDangPanel;
    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")));
    EXPECT_TRUE(cunDang.yiYuanNameShuRuPanel->visible());
    EXPECT_FALSE(cunDang.cunDangGrid->visible());

    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/yiYuanNameInputField")));
    window.Type(QStringLiteral("仁心"));
    EXPECT_EQ(cunDang.yiYuanNameInputField->text(), QStringLiteral("仁心"));

    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/queDingButton")));
    EXPECT_FALSE(cunDang.visible());
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanName, QStringLiteral("仁心医院"));
    EXPECT_TRUE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(window.Find(QStringLiteral("MainPanel/zhaoPinButton")));

    // The back key on the running hospital opens the record screen, whose "返回存档" leaves.
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(Gm().tongGuanPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/tuiChuCunDangButton")));
    EXPECT_FALSE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(cunDang.visible());
    EXPECT_TRUE(window.Find(QStringLiteral("CunDangPanel/PreCunDangItem0")));
}

}  // namespace
}  // namespace jcyl::testing
