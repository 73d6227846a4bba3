// The five texts that invite to the players' group: with no number (the default) each leaves the
// invitation out and reads whole; with one set (jcyl.ini, or fetched) each shows it as the game words it.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/MainPanel.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

struct GroupCase {
    const char* name;
    const char* number;  // the setting groupNumber/initial
};

class GroupNumberTest : public testing::GameFixture, public ::testing::WithParamInterface<GroupCase> {
  protected:
    void SetUp() override {
        gameOptions.settings.append({QStringLiteral("groupNumber/initial"), QString::fromLatin1(number)});
        GameFixture::SetUp();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        ASSERT_TRUE(StartGame(0));
    }
    // The invitation as the text words it when there is a number, else nothing.
    QString Invitation(const QString& before, const QString& after) const {
        return *number ? before + QString::fromLatin1(number) + after : QString();
    }
    const char* number = GetParam().number;
};

TEST_P(GroupNumberTest, EveryInvitationShowsExactlyWhenThereIsANumber) {
    GameManager& gm = *GameManager::gameManagerInsta;
    MainPanel& main = *gm.mainPanelView;
    EXPECT_EQ(main.diBuText->text(), QStringLiteral("霁川医录") + MainPanel::PlatformName() +
                                         QStringLiteral("版本v" JCYL_VERSION) +
                                         Invitation(QStringLiteral("\r\n交流QQ群："), QString()));

    main.OnPaiHangClick();
    EXPECT_EQ(DialogText(), QStringLiteral("暂不开放通关排行") +
                                Invitation(QStringLiteral("，可加入<color=#ca8f43>官方交流QQ群："),
                                           QStringLiteral(" </color> ")));
    Press(0);

    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::SanJiJiaDeng;
    EXPECT_TRUE(MainPanel::GetMuBiaoText().endsWith(
        QStringLiteral("（医院利润指数可在存档数据中查看）。已连续0/4个月。</color>") +
        Invitation(QStringLiteral("<color=#ff0000>该条件难度较大，建议您加入<color=#ca8f43>官方交流QQ群："),
                   QStringLiteral("</color>与其他玩家分享攻略！</color>"))))
        << MainPanel::GetMuBiaoText().toStdString();

    const QString invitation = Invitation(QStringLiteral("\r\n我们邀请您加入<color=#ca8f43>官方交流QQ群："),
                                          QStringLiteral("</color>与其他玩家分享游戏攻略！"));
    gm.yiYuanShiJianManager->ShowPoChanSelectPrompt();
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("是否选择贷款？") + invitation))
        << DialogText().toStdString();
    gm.yiYuanShiJianManager->ShowTuiChuCunDangPrompt(QStringLiteral("医院正式宣布破产！"));
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("开启新的游戏旅程。") + invitation))
        << DialogText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(GroupNumber, GroupNumberTest,
                         ::testing::Values(GroupCase{"NoNumber", ""}, GroupCase{"Number", "13579"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace jcyl
