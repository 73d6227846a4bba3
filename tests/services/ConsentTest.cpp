// The consent screen of a first start: the documents, agreeing, declining and thinking again, and a
// second start that goes straight to the save slots.
#include <gtest/gtest.h>

#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/SilentAudio.h"
#include "screens/CunDangPanel.h"
#include "screens/SoundManager.h"
#include "services/ServicesFixture.h"

namespace jcyl {
namespace {

// The tests call Start themselves and press the consent screen's buttons by index: 1 agrees, 0
// declines.
class ConsentTest : public testing::ServicesFixture {
  protected:
    bool SlotsShow() { return Gm().cunDangPanel->visible(); }
};

TEST_F(ConsentTest, AFirstStartAsksOpensTheDocumentsAndAgreeingShowsTheSlotsForGood) {
    Gm().Start();
    EXPECT_TRUE(Consent().visible());
    EXPECT_FALSE(SlotsShow());
    // The music of the save slots already plays behind the consent screen, before the slots are
    // visible.
    EXPECT_EQ(app->silentAudio->MusicClip(), Gm().soundManager->cunDangAudio);

    // Index 0 opens the user agreement and 1 the privacy policy; the order of the opened addresses
    // below depends on it.
    Consent().OnNeiRongButtonClick(0);
    Consent().OnNeiRongButtonClick(1);
    EXPECT_EQ(app->headlessDevice->OpenedUrls(),
              (QStringList{app->settings->UserAgreementUrl(), app->settings->PrivacyPolicyUrl()}));
    EXPECT_TRUE(Consent().visible());
    // Reading the documents is no consent: the first-start mark is cleared only by agreeing.
    EXPECT_TRUE(GameDatas::GetIsFirstOpen());

    Consent().OnButtonClick(1);
    EXPECT_FALSE(Consent().visible());
    EXPECT_TRUE(SlotsShow());
    EXPECT_FALSE(GameDatas::GetIsFirstOpen());

    // The mark is stored, so it outlives the restart and the screen is skipped.
    Restart();
    Gm().Start();
    EXPECT_FALSE(Consent().visible());
    EXPECT_TRUE(SlotsShow());
}

TEST_F(ConsentTest, DecliningAsksWhetherToQuitAndThinkingAgainShowsTheScreenOnceMore) {
    Gm().Start();
    Consent().OnButtonClick(0);
    EXPECT_FALSE(Consent().visible());
    EXPECT_EQ(DialogText(), QStringLiteral("拒绝《用户协议》和《隐私政策》的授权，您将无法继续进行游戏，"
                                           "请确认是否取消授权并退出游戏。"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("退出游戏"), QStringLiteral("我再想想")}));
    // Thinking again must bring back a working screen, which the second decline below proves.
    Press(1);
    EXPECT_TRUE(Consent().visible());
    EXPECT_FALSE(app->headlessDevice->QuitRequested());

    Consent().OnButtonClick(0);
    Press(0);
    EXPECT_TRUE(app->headlessDevice->QuitRequested());
    // Declining leaves the mark set, so the next start asks again.
    EXPECT_TRUE(GameDatas::GetIsFirstOpen());
    EXPECT_FALSE(SlotsShow());
}

}  // namespace
}  // namespace jcyl
