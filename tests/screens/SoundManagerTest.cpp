// The sound service over the silent audio channels: one-shots close behind each other are dropped, in the
// scheduler's time, and the music channel switches clips.
#include "screens/ScreenPanels.h"
#include "screens/SoundManager.h"

#include <gtest/gtest.h>

#include "core/CorePanels.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "platform/headless/SilentAudio.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class SoundManagerTest : public testing::GameFixture {
  protected:
    SoundManager& sound() { return *app->screens->soundManager; }
    platform::SilentAudio& audio() { return *app->silentAudio; }
};

TEST_F(SoundManagerTest, AOneShotWithinATenthOfASecondOfThePreviousOneIsDropped) {
    struct Step {
        double after;  // seconds since the step before
        bool success;
        int heard;
    };
    // The 0.1 s count from the last one-shot that was heard, not from the last one asked for.
    const Step steps[] = {
        {0.0, false, 1}, {0.05, false, 1}, {0.05, true, 1}, {0.05, true, 2}, {0.2, false, 3}};
    for (const Step& s : steps) {
        if (s.after > 0) app->scheduler.Advance(s.after);
        s.success ? sound().PlaySuccessAudio() : sound().PlayButtonAudio();
        EXPECT_EQ(audio().OneShotCount(), s.heard) << "at " << app->scheduler.Now();
    }
    EXPECT_EQ(audio().LastOneShot(), SoundManager::butonAudio);
}

TEST_F(SoundManagerTest, ADialogButtonIsHeardOnceThoughItAsksTwice) {
    app->core->selectPanel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("好"));
    app->core->selectPanel->OnButtonClick(0);
    EXPECT_EQ(audio().OneShotCount(), 1);
}

TEST_F(SoundManagerTest, MusicAndTypingTakeTheirChannels) {
    sound().PlayCunDangBackgroundMusic();
    EXPECT_EQ(audio().MusicClip(), SoundManager::cunDangAudio);
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
    EXPECT_EQ(audio().MusicClip(), SoundManager::gameAudio);
    sound().PlayJianPanAudio();
    EXPECT_EQ(audio().EffectsClip(), SoundManager::jianPanAudio);
    sound().StopJianPanAudio();
    EXPECT_TRUE(audio().EffectsClip().isEmpty());
}

}  // namespace
}  // namespace jcyl
