// The services tapped in the window: the consent screen of a first start (a document, declining, thinking
// again, agreeing), the native dialog of a refused anti-addiction check, the prize survey answered and
// rewarded, and the recommended game pressed.
#include <gtest/gtest.h>

#include "TappedWindow.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Settings.h"
#include "platform/UsageStatistics.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/CunDangPanel.h"
#include "services/DialogController.h"
#include "services/PreWenJuanXuanXiangItem.h"
#include "services/ServicePanels.h"
#include "services/TuiJianGame.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "services/YouJiangDiaoChaPanel.h"
#include "support/LocalHttpServer.h"

namespace jcyl::testing {
namespace {

// Plays the start-up and online services through real taps, then checks what they left behind in
// the game data, the headless device and a local web server. Each test gets a fresh server and
// window. Whatever a test needs from outside, such as settings and served pages, has to be in
// place before window.Start, which copies the settings and starts the game. Network answers and
// virtual time move on only when a test waits for them or steps frames. After each test, any
// warning Qt reported fails it, even if every tap worked.
class ServicesWindowTest : public ::testing::Test {
  protected:
    // Runs while the window still exists, so its message handler has recorded everything up to
    // this point. Warnings raised while the view is being destroyed come too late to be counted.
    void TearDown() override {
        const QStringList problems = TappedWindow::Problems();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
    GameManager& Gm() { return *window.app.gameManager; }
    ServicePanels& Services() { return *window.app.services; }

    // Declared before the window and therefore destroyed after it, so the server outlives the game
    // that talks to it.
    LocalHttpServer server;
    TappedWindow window;
};

TEST_F(ServicesWindowTest, TheConsentScreenIsReadDeclinedReconsideredAndAgreedByTaps) {
    // With false, Start leaves the consent screen open; by default it would tap 同意 itself.
    ASSERT_TRUE(window.Start(false));
    YinSiZhengCeSelectPanel& consent = *Services().yinSiZhengCeSelectPanel;
    ASSERT_TRUE(consent.visible());
    // The save slots stay out of sight until the player agrees; the same lookup succeeds at the
    // end of the test.
    EXPECT_FALSE(window.Find(QStringLiteral("CunDangPanel/PreCunDangItem0")));

    ASSERT_TRUE(window.Tap(QStringLiteral("YinSiZhengCeSelectPanel/@《隐私政策》")));
    // The headless device records each address it is asked to open. Comparing the whole list also
    // proves that nothing else was opened.
    EXPECT_EQ(window.app.device->OpenedUrls(), QStringList{window.app.settings->PrivacyPolicyUrl()});

    ASSERT_TRUE(window.Tap(QStringLiteral("YinSiZhengCeSelectPanel/@拒  绝")));
    EXPECT_FALSE(consent.visible());
    ASSERT_TRUE(Gm().selectPanel->IsOpen());
    // Declining does not end the game: button 1 of the dialog that follows leads back to the
    // consent screen.
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_TRUE(consent.visible());

    ASSERT_TRUE(window.Tap(QStringLiteral("YinSiZhengCeSelectPanel/@同  意")));
    EXPECT_FALSE(consent.visible());
    EXPECT_FALSE(GameDatas::GetIsFirstOpen());
    EXPECT_TRUE(window.Find(QStringLiteral("CunDangPanel/PreCunDangItem0")));
}

TEST_F(ServicesWindowTest, ARefusedCheckIsAnsweredInTheNativeDialog) {
    // Must precede Start, which hands the settings to the game once.
    window.settings = {{QStringLiteral("antiAddiction/codes"), QStringLiteral("1000,500")}};
    ASSERT_TRUE(window.Start());
    // Three frames, since 0.05 * 60 = 3. The outcome of the check needs virtual time to pass, and
    // tapping alone does not advance it.
    window.Seconds(0.05);
    ASSERT_TRUE(Services().dialogController->IsOpen());
    EXPECT_TRUE(window.Find(QStringLiteral("DialogController/leftButton")));
    ASSERT_TRUE(window.Tap(QStringLiteral("DialogController/@重新认证")));
    EXPECT_FALSE(Services().dialogController->IsOpen());
    window.Seconds(0.05);
    // The statistics running and the retry button gone together show that the second check let the
    // start go on.
    EXPECT_TRUE(window.app.usageStatistics->Started());
    EXPECT_FALSE(window.Find(QStringLiteral("DialogController/@重新认证")));
}

TEST_F(ServicesWindowTest, TheSurveyIsAnsweredAndTheRecommendedGameOpensItsPage) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"),
                 QByteArray("杏林春,,,https://games.example/xinglin\r\n"));
    server.Serve(QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx"), QByteArray("ok"));
    // Both services are pointed at the one local server, which tells them apart by path.
    for (auto s : {platform::Settings::Server::Survey, platform::Settings::Server::RecommendedGames})
        window.settings.append({platform::Settings::ServerKey(s), server.BaseUrl()});
    ASSERT_TRUE(window.Start());
    // Start returns without waiting for the downloaded list. Once it has arrived, Settle lets the
    // scene show the new entry.
    window.app.WaitForNetwork();
    window.Settle();
    EXPECT_TRUE(window.Find(QStringLiteral("CunDangPanel/tuiJianGame")));

    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    // Read after founding, so that the reward is the only change to the money measured below.
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@有奖调查")));
    YouJiangDiaoChaPanel& survey = *Services().youJiangDiaoChaPanel;
    ASSERT_TRUE(survey.IsOpen());
    // The path names the row first because selectButton alone could match in several rows, and
    // Find returns null for more than one match.
    ASSERT_TRUE(window.Tap(QStringLiteral("YouJiangDiaoChaPanel/PreWenJuanXuanXiangItem0/selectButton")));
    EXPECT_TRUE(survey.xuanXiangItemList[0]->IsSelected());
    // Typed keys go to the item that has the focus, so the field is tapped first.
    ASSERT_TRUE(window.Tap(QStringLiteral("YouJiangDiaoChaPanel/PreWenJuanXuanXiangItem1/inputField")));
    window.Type(QStringLiteral("排行"));
    // Answering in the second option's field selects it and deselects the first: one choice is
    // held at a time.
    EXPECT_TRUE(survey.xuanXiangItemList[1]->IsSelected());
    EXPECT_FALSE(survey.xuanXiangItemList[0]->IsSelected());
    EXPECT_EQ(survey.xuanXiangItemList[1]->inputField->text(), QStringLiteral("排行"));
    ASSERT_TRUE(window.Tap(QStringLiteral("YouJiangDiaoChaPanel/@提  交")));
    EXPECT_FALSE(survey.IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin + 300000);
    EXPECT_FALSE(window.Find(QStringLiteral("MainPanel/@有奖调查")));
    // The answers are sent in the background, so the count is read only after the network is idle.
    // It must be exactly 1.
    window.app.WaitForNetwork();
    EXPECT_EQ(server.CountOf(QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx")), 1);

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/tuiJianGame/tuiJian")));
    EXPECT_EQ(window.app.device->OpenedUrls(), QStringList{QStringLiteral("https://games.example/xinglin")});
    // Once its page has been opened, the recommendation leaves the main screen.
    EXPECT_FALSE(window.Find(QStringLiteral("MainPanel/tuiJianGame")));
}

}  // namespace
}  // namespace jcyl::testing
