// Tasks and subsidies tapped in the window: the label under the task button, the task dialog refusing a
// task not done, then a double subsidy claimed by taps once a doctor with a teaching title has joined.
#include <QQuickItem>

#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::testing {
namespace {

using RenWuWindowTest = WindowTest;

TEST_F(RenWuWindowTest, ASubsidyIsRefusedThenClaimedTwiceOverByTaps) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    MainPanel& main = *Gm().mainPanelView;
    SelectPanel& dialog = *Gm().selectPanel;
    QQuickItem* label = window.Find(QStringLiteral("MainPanel/renWuButton/buZhuText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("政府补助"));

    // Nobody with a teaching title yet: 领取补助 gives the refusal.
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/renWuButton")));
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(dialog.panelText->text().endsWith(QStringLiteral("进度：未完成任务</color>")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(dialog.panelText->text(), GameDatas::renWuJiangLiItems.at(1)->buKeLingQuString);
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(dialog.IsOpen());

    // A 副教授 joins as a hire does (the staff path taps the hiring itself).
    ASSERT_TRUE(GameDatas::AddPlayerYiSheng(2001, enZhaoPinType::SheHuiZhaoPin));
    main.RefreshRenWuJiangLi();
    window.Settle();
    EXPECT_TRUE(label->property("text").toString().contains(QStringLiteral("可领取")));

    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    const std::int64_t ledger = GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin"));
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/renWuButton")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(dialog.ShownLabels(), (QStringList{QStringLiteral("补助金x1"), QStringLiteral("补助金x2")}));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(dialog.panelText->text(),
              QStringLiteral("成功获得双倍政府补助<color=#ca8f43>200,000元</color>。"));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin + 200000);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin")), ledger + 200000);
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, std::vector<int>{1});
    window.Settle();
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("政府补助"));
}

}  // namespace
}  // namespace jcyl::testing
