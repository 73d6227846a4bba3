// The record screen, reached from the goals dialog's "存档数据": the ledger's 29 lines, the grade and running
// time as its title until completion, frozen after it, and the way back to the save slots.
#include "screens/TongGuanPanel.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using T = enTongGuanTongJiZiJinType;

class TongGuanPanelTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameDatas::UpgradeCunDangVersion();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        ASSERT_TRUE(gm().StartGame(0));
        panel = gm().tongGuanPanel;
    }
    static GameManager& gm() { return *GameManager::gameManagerInsta; }
    static MainPanel& main() { return *gm().mainPanelView; }
    // The goals dialog's first button, as a player reaches the record screen.
    void OpenFromGoals() {
        main().OnMuBiaoButtonClick();
        ASSERT_EQ(DialogButtons().value(0), QStringLiteral("存档数据"));
        Press(0);
        ASSERT_TRUE(panel->IsTopmost());
    }
    QStringList Lines() const { return panel->tongJiValueText->text().split(QStringLiteral("\r\n")); }

    TongGuanPanel* panel = nullptr;
};

TEST_F(TongGuanPanelTest, BeforeCompletionItShowsTheGradeAndRunningTimeAndTakesTheSnapshot) {
    ASSERT_TRUE(gm().DoChangeYiYuanZiJin(-300, T::zhaoPinFeiYong));
    ASSERT_TRUE(gm().DoChangeYiYuanZiJin(5000, T::zhiYuShouYi));
    OpenFromGoals();
    EXPECT_EQ(panel->titleText->text(), QStringLiteral("一级丙等-第1年1月1日"));
    EXPECT_FALSE(panel->dongJieFlg->visible());
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 33);  // 29 lines and the four empty ones between the groups
    ASSERT_EQ(panel->tongJiValueText->lines().size(), 33);
    EXPECT_EQ(panel->tongJiValueText->lines()[0]->caption(), QStringLiteral("达成三级特等"));
    EXPECT_EQ(panel->tongJiValueText->lines()[27]->caption(), QStringLiteral("利润指数"));
    EXPECT_EQ(panel->tongJiValueText->lines()[27]->text(), lines[27]);
    EXPECT_EQ(panel->tongJiValueText->lines()[28]->caption(), QString());
    EXPECT_EQ(lines[0], QStringLiteral("未达成"));
    EXPECT_EQ(lines[1], QStringLiteral("0人"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("5,000元"));
    EXPECT_EQ(lines[6], QStringLiteral("1,000,000元"));
    EXPECT_EQ(lines[8], QStringLiteral("0次"));
    EXPECT_EQ(lines[9], QString());
    EXPECT_EQ(lines[11], QStringLiteral("300元"));  // recruitment, shown as a cost
    EXPECT_EQ(lines[12], QStringLiteral("0元"));    // research: never paid for
    EXPECT_EQ(lines[23], QString());
    // The snapshot, saved as the screen opened: no wages, the maintenance of seven departments.
    EXPECT_TRUE(platform::Platform::prefs->GetString(GameDatas::saveKeys->TongGuanTongJiKey())
                    .contains(QStringLiteral("weiHuFeiYong,14000")));
    EXPECT_EQ(lines[24], QStringLiteral("0元/月"));
    EXPECT_EQ(lines[25], QStringLiteral("14,000元/月"));
    EXPECT_EQ(lines[26], QStringLiteral("0元/月"));
    EXPECT_EQ(lines[27], QStringLiteral("-14,000元/月"));
    EXPECT_EQ(lines[28], QString());
    EXPECT_EQ(lines[32], QStringLiteral("0人"));
}

TEST_F(TongGuanPanelTest, AfterCompletionItIsFrozenAndTheGoalsSayCompleted) {
    // Nine raises on the founding day, each entered in the timeline.
    while (GameDatas::yiYuan->yiYuanDengJi != enYiYuanDengJi::SanJiTeDeng)
        GameDatas::yiYuan->YiYuanDengJiTiSheng();
    GameDatas::tongGuanTongJi->SaveTongGuanData();
    main().OnMuBiaoButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("您已通关！"));
    Press(0);
    EXPECT_EQ(panel->titleText->text(), QStringLiteral("恭喜通关"));
    EXPECT_TRUE(panel->dongJieFlg->visible());
    EXPECT_EQ(Lines()[0], QStringLiteral("第1年1月1日"));
    const QString shown = panel->tongJiValueText->text();
    panel->OnBackButtonClick();
    ASSERT_TRUE(gm().DoChangeYiYuanZiJin(777, T::zhiYuShouYi));
    ASSERT_TRUE(gm().DoChangeYiYuanZiJin(-500, T::zhaoPinFeiYong));
    OpenFromGoals();
    EXPECT_EQ(panel->tongJiValueText->text(), shown);
}

TEST_F(TongGuanPanelTest, ReturningToTheSlotsLeavesTheHospital) {
    OpenFromGoals();
    panel->OnTuiChuCunDangButtonClick();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(main().IsActive());
    EXPECT_TRUE(gm().cunDangPanel->visible());
    EXPECT_FALSE(app->yiYuanShiJianManager->IsRunning());
}

}  // namespace
}  // namespace jcyl
