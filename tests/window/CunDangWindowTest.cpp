// The save slot screen tapped in the window: a hospital founded from the empty slot, the back key on the
// running hospital leading back to the slots through the record screen, a damaged slot and an emptied one
// restored from their backup, and the text size chosen in the settings.
#include <QFont>
#include <QQuickItem>
#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "screens/PreCunDangItem.h"
#include "screens/TongGuanPanel.h"
#include "store/SaveKeys.h"
#include "ui/Button.h"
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

    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@请为新医院命名")));
    window.Type(QStringLiteral("仁心"));
    EXPECT_EQ(cunDang.yiYuanNameInputField->text(), QStringLiteral("仁心"));

    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@确  定")));
    EXPECT_FALSE(cunDang.visible());
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanName, QStringLiteral("仁心医院"));
    EXPECT_TRUE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(window.Find(QStringLiteral("MainPanel/@招聘")));

    // The back key on the running hospital opens the record screen, whose "返回存档" leaves.
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(Gm().tongGuanPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/@返回存档")));
    EXPECT_FALSE(Gm().mainPanelView->IsActive());
    EXPECT_TRUE(cunDang.visible());
    EXPECT_TRUE(window.Find(QStringLiteral("CunDangPanel/PreCunDangItem0")));
}

// The pixel size of the first text drawn inside the item (a button's label).
int LabelPixelSize(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickText")) return child->property("font").value<QFont>().pixelSize();
        if (const int size = LabelPixelSize(child)) return size;
    }
    return 0;
}

TEST_F(CunDangWindowTest, TheTextSizeIsChosenInTheSettingsAndTheWindowTakesItAtOnce) {
    CunDangPanel& cunDang = *Gm().cunDangPanel;
    QQuickItem* setButton = window.Find(QStringLiteral("CunDangPanel/@设  置"));
    ASSERT_TRUE(setButton);
    EXPECT_EQ(LabelPixelSize(setButton), 44);
    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@设  置")));
    ASSERT_TRUE(cunDang.setPanel->visible());
    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@特大")));
    EXPECT_DOUBLE_EQ(Gm().TextScale(), 1.3);
    EXPECT_TRUE(cunDang.wenZiDaXiaoButtonList[2]->checked());
    EXPECT_EQ(GameDatas::GetWenZiDaXiao(), enWenZiDaXiao::TeDa);
    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@返  回")));
    EXPECT_TRUE(cunDang.cunDangGrid->visible());
    // The slot screen's own label took the size at once: 44 × 1.3.
    EXPECT_EQ(LabelPixelSize(window.Find(QStringLiteral("CunDangPanel/@设  置"))), 57);
}

// A slot that does not read, and one that a store lost (its file did not read and a new one was started),
// are restored from their backup; tapping the emptied slot asks first, since founding there deletes it.
TEST_F(CunDangWindowTest, ADamagedOrEmptiedSlotIsRestoredFromItsBackup) {
    CunDangPanel& cunDang = *Gm().cunDangPanel;
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));  // opened cleanly: backed up
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/@返回存档")));
    ASSERT_TRUE(cunDang.visible());
    PreCunDangItem& slot = *cunDang.cunDangItemList[0];
    platform::PrefsStore& prefs = *platform::Platform::prefs;

    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied" : "damaged");
        // The disk spoils the hospital record, or the store loses the slot; the slots are listed again on
        // the way back from the details.
        if (emptied) {
            for (const QString& name : SaveKeys::Names())
                prefs.DeleteKey(QStringLiteral("0") + name);
        } else {
            prefs.SetString(QStringLiteral("0yiYuanDataKey"), QStringLiteral("坏"));
        }
        ASSERT_TRUE(prefs.Save());
        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")));
        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@返  回")));
        ASSERT_EQ(emptied ? slot.IsKong() : slot.IsSunHuai(), true);
        ASSERT_TRUE(slot.huiFuBeiFenButton->visible());
        if (emptied) {
            ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")));
            EXPECT_TRUE(
                Gm().selectPanel->panelText->text().contains(QStringLiteral("在此新建医院将删除这份备份")));
            ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));  // 取  消
            EXPECT_TRUE(cunDang.cunDangGrid->visible());
        }

        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0/@恢复备份")));
        EXPECT_TRUE(Gm().selectPanel->panelText->text().startsWith(
            emptied ? QStringLiteral("此存档位留有仁心医院的备份") : QStringLiteral("该存档已损坏")));
        ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));  // 恢  复
        EXPECT_EQ(Gm().selectPanel->panelText->text(), QStringLiteral("存档恢复成功！"));
        ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
        EXPECT_TRUE(slot.youCunDangGo->visible());
        EXPECT_FALSE(window.Find(QStringLiteral("CunDangPanel/PreCunDangItem0/@恢复备份")));
    }

    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")));
    ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@进入医院")));
    ASSERT_TRUE(GameDatas::yiYuan);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanName, QStringLiteral("仁心医院"));
    EXPECT_TRUE(Gm().mainPanelView->IsActive());
}

}  // namespace
}  // namespace jcyl::testing
