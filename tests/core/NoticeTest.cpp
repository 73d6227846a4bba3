#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"
#include "platform/Motion.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class NoticeTest : public testing::GameFixture {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app->scheduler.Advance(1.0 / 60);
    }
};

TEST_F(NoticeTest, TheNoticeSlidesAcrossTheStripAtOneHundredUnitsASecondAndHides) {
    PromptPanel& prompt = *GameManager::gameManagerInsta->promptPanel;
    prompt.ShowPromptText(QStringLiteral("小贴士：记得按时发放工资。"), false);
    const double half = PromptPanel::kStripWidth / 2;
    EXPECT_TRUE(prompt.visible());
    EXPECT_EQ(prompt.promptText->color(), QColor::fromRgbF(0, 1, 0, 1));
    EXPECT_EQ(prompt.promptText->x(), half);
    EXPECT_EQ(prompt.moveTargetPosition, QPointF(-half - prompt.promptText->preferredWidth(), 0));

    Frames(120);
    EXPECT_NEAR(prompt.promptText->x(), half - 200, 0.01);
    // A second notice while one slides is dropped.
    prompt.ShowPromptText(QStringLiteral("另一条"), true);
    EXPECT_EQ(prompt.promptText->text(), QStringLiteral("小贴士：记得按时发放工资。"));

    const double travel = 2 * half + prompt.promptText->preferredWidth();
    AdvanceSeconds(travel / 100 - 2 + 0.1);
    EXPECT_FALSE(prompt.visible());
    EXPECT_FALSE(prompt.promptText->visible());
    EXPECT_EQ(prompt.promptText->x(), prompt.moveTargetPosition.x());

    prompt.ShowPromptText(QStringLiteral("错误"), true);
    EXPECT_EQ(prompt.promptText->color(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(prompt.promptText->x(), half);
    EXPECT_EQ(BasePanel::basePanelCount, 0);
}

TEST_F(NoticeTest, TheNoticeWaitsHiddenWhileAModalScreenOrDecisionIsOpen) {
    PromptPanel& prompt = *GameManager::gameManagerInsta->promptPanel;
    prompt.ShowPromptText(QStringLiteral("小贴士"), false);
    Frames(60);
    const double x = prompt.promptText->x();
    Dialog().ShowPanel({QStringLiteral("确  定")}, QStringLiteral("一个决定"), nullptr, {}, 1);
    Frames(120);
    EXPECT_FALSE(prompt.visible());
    EXPECT_EQ(prompt.promptText->x(), x);
    Dialog().OnButtonClick(0);
    Frames(60);
    EXPECT_TRUE(prompt.visible());
    EXPECT_NEAR(prompt.promptText->x(), x - 100, 0.01);
    // One that comes while a screen is open starts hidden.
    AdvanceSeconds(60);
    Dialog().ShowPanel({QStringLiteral("确  定")}, QStringLiteral("又一个"), nullptr, {}, 1);
    prompt.ShowPromptText(QStringLiteral("另一条"), false);
    EXPECT_FALSE(prompt.visible());
    Dialog().OnButtonClick(0);
}

TEST_F(NoticeTest, TheToastSpringsToSizeRisesRestsAndHides) {
    MovePromptPanel& toast = *GameManager::gameManagerInsta->movePromptPanel;
    toast.ShowPanel(QStringLiteral("购买成功"), false, 1.0f);
    EXPECT_EQ(toast.promptText->text(), QStringLiteral("<color=#93f279>购买成功</color>"));
    EXPECT_DOUBLE_EQ(toast.promptBkTransform->width(), toast.promptText->preferredWidth() + 100);
    EXPECT_EQ(toast.promptBkTransform->scale(), 4);
    EXPECT_TRUE(toast.visible());

    double previous = 4;
    int frames = 0;
    while (std::sqrt(3.0) * std::fabs(toast.promptBkTransform->scale() - 1) >= 0.01 && frames < 600) {
        Frames(1);
        ++frames;
        EXPECT_LT(toast.promptBkTransform->scale(), previous);
        EXPECT_GE(toast.promptBkTransform->scale(), 1);
        previous = toast.promptBkTransform->scale();
    }
    // A spring of 0.1 s settles within about half a second, without moving the toast meanwhile.
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 40);
    EXPECT_EQ(toast.promptBkTransform->y(), 0);

    Frames(30);  // 0.5 s at 250 units per second
    EXPECT_NEAR(toast.promptBkTransform->y(), 125, 0.01);
    Frames(6);
    EXPECT_EQ(toast.promptBkTransform->y(), 150);
    AdvanceSeconds(0.9);
    EXPECT_TRUE(toast.visible());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(toast.visible());

    toast.ShowPanel(QStringLiteral("资金不足"), true, 1.0f);
    Frames(5);
    toast.ShowPanel(QStringLiteral("资金不足"), true, 1.0f);  // starts over
    EXPECT_EQ(toast.promptText->text(), QStringLiteral("<color=#ff0000>资金不足</color>"));
    EXPECT_EQ(toast.promptBkTransform->scale(), 4);
    EXPECT_EQ(BasePanel::basePanelCount, 0);
}

TEST(MotionTest, SmoothDampApproachesWithoutOvershootAndMoveTowardsStopsAtTheTarget) {
    float v = 0;
    float s = 4;
    for (int i = 0; i < 200; ++i) {
        float next = platform::SmoothDamp(s, 1, v, 0.1f, 1.0f / 60);
        EXPECT_LE(next, s);
        EXPECT_GE(next, 1);
        s = next;
    }
    EXPECT_NEAR(s, 1, 1e-4);
    // A step that would carry past the target stops on it, and the spring comes to rest.
    v = -1000;
    EXPECT_EQ(platform::SmoothDamp(4, 1, v, 0.1f, 0.1f), 1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(platform::MoveTowards(QPointF(0, 0), QPointF(0, 150), 400), QPointF(0, 150));
    EXPECT_EQ(platform::MoveTowards(QPointF(0, 0), QPointF(0, 150), 50), QPointF(0, 50));
}

TEST_F(NoticeTest, TheWaitingPanelCountsSecondsFromZeroEachTimeItShows) {
    WaitPanel& wait = *GameManager::gameManagerInsta->waitPanel;
    wait.ShowPanel();
    EXPECT_TRUE(wait.visible());
    EXPECT_EQ(wait.loadingText->text(), QStringLiteral("加载中…\r\n00:00:00"));
    AdvanceSeconds(1);
    EXPECT_EQ(wait.loadingText->text(), QStringLiteral("加载中…\r\n00:00:01"));
    AdvanceSeconds(60);
    EXPECT_EQ(wait.loadingText->text(), QStringLiteral("加载中…\r\n00:01:01"));
    wait.OnCloseButtonClick();
    EXPECT_FALSE(wait.visible());
    AdvanceSeconds(5);
    EXPECT_EQ(wait.loadingText->text(), QStringLiteral("加载中…\r\n00:01:01"));
    wait.ShowPanel();
    EXPECT_EQ(wait.loadingText->text(), QStringLiteral("加载中…\r\n00:00:00"));
    EXPECT_EQ(BasePanel::basePanelCount, 0);
}

}  // namespace
}  // namespace jcyl
