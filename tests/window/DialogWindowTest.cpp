// The decision dialog in the window: the back key never answers it, and its text is drawn in the face,
// size and weight the game measured it in, so the frame the game sized fits it.
#include <QFontInfo>
#include <QQuickItem>

#include "WindowTest.h"
#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/TextMetrics.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "ui/Group.h"

namespace jcyl::testing {
namespace {

using DialogWindowTest = WindowTest;

TEST_F(DialogWindowTest, TheBackKeyLeavesADecisionOpenUntilOneOfItsButtonsAnswersIt) {
    // After a first completion a new hospital asks for its mode; that question has no way back.
    GameDatas::SaveTongGuan();
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    SelectPanel& dialog = *Gm().selectPanel;
    ASSERT_TRUE(dialog.IsOpen());
    ASSERT_EQ(dialog.ShownLabels(), QStringList({QStringLiteral("极限模式"), QStringLiteral("正常模式")}));

    window.Press(Qt::Key_Escape);
    window.Press(Qt::Key_Back);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(BasePanel::basePanelCount, 1);
    EXPECT_FALSE(Gm().mainPanelView->IsActive());

    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_FALSE(dialog.IsOpen());
    ASSERT_TRUE(Gm().mainPanelView->IsActive());
    EXPECT_FALSE(GameDatas::yiYuan->isJiXianMoShi);
}

TEST_F(DialogWindowTest, AQuestionOpeningUnderTheFingerIgnoresTapsForItsFirstMoment) {
    // The mode question opens with the same tap that founds the hospital.
    GameDatas::SaveTongGuan();
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    SelectPanel& dialog = *Gm().selectPanel;
    ASSERT_TRUE(dialog.IsOpen());
    QQuickItem* frame = window.Find(QStringLiteral("SelectPanel/bk1RectTransfrom"));
    ASSERT_TRUE(frame);
    // It grows into place; a tap now and one a fifth of a second later answer nothing.
    EXPECT_LT(frame->scale(), 1.0);
    EXPECT_FALSE(dialog.TapsArmed());
    ASSERT_TRUE(window.TapNow(QStringLiteral("SelectPanel/buttonTextList0")));
    window.Seconds(0.2);
    ASSERT_TRUE(window.TapNow(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(Gm().mainPanelView->IsActive());
    EXPECT_EQ(frame->scale(), 1.0);
    // Past its first 0.3 seconds the same tap answers it.
    window.Seconds(0.15);
    EXPECT_TRUE(dialog.TapsArmed());
    ASSERT_TRUE(window.TapNow(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(dialog.IsOpen());
    ASSERT_TRUE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(GameDatas::yiYuan->isJiXianMoShi);
}

TEST_F(DialogWindowTest, TheTextIsDrawnInTheFaceSizeAndWeightItWasMeasuredIn) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@目标")));
    const ui::Text& measured = *Gm().selectPanel->panelText;
    ASSERT_GE(CommonDefine::GetTextLine(measured), 4);

    QQuickItem* drawn = window.Find(QStringLiteral("SelectPanel/panelText"));
    ASSERT_TRUE(drawn);
    const QFontInfo face(drawn->property("font").value<QFont>());
    EXPECT_EQ(face.family(), platform::TextMetrics::FontFamily());
    EXPECT_EQ(face.pixelSize(), static_cast<int>(measured.fontSize()));
    EXPECT_EQ(face.bold(), measured.bold());
    EXPECT_NEAR(drawn->implicitHeight(), measured.preferredHeight(), 1.0);
    EXPECT_LE(drawn->property("contentWidth").toDouble(), measured.width());
}

}  // namespace
}  // namespace jcyl::testing
