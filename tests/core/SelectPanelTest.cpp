#include "core/SelectPanel.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// A main screen that records what the modal screens ask of it.
class RecordingMainPanel : public MainPanelHooks {
  public:
    ui::Text* ShiJianText() override { return &date; }
    void RefrshYiYuanShiJian() override {
        ++refreshes;
        date.setText(QStringLiteral("第1年1月1日"));
    }
    void HidePanel() override { ++hides; }
    void ShowPanel() override { ++shows; }
    ui::Text date;
    int refreshes = 0, hides = 0, shows = 0;
};

// Another modal screen, as the department screen is.
class OtherPanel : public BasePanel {};

class SelectPanelTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        gm = GameManager::gameManagerInsta;
        panel = gm->selectPanel;
        gm->playButtonAudio = [this] { ++sounds; };
    }
    YiYuanShiJianManager& days() { return *gm->yiYuanShiJianManager; }
    int day() const { return GameDatas::yiYuan->yiYuanCunHuoDay; }

    GameManager* gm = nullptr;
    SelectPanel* panel = nullptr;
    int sounds = 0;
};

const QString kOneLine = QStringLiteral("资金不足！");
QString Lines(int n) {
    QString s = QStringLiteral("第1行");
    for (int i = 2; i <= n; ++i)
        s += QStringLiteral("\r\n第") + QString::number(i) + QStringLiteral("行");
    return s;
}

TEST_F(SelectPanelTest, RowSpacingFollowsTheNumberOfLabels) {
    struct Case {
        int labels;
        double spacing;
    };
    // With more than three labels the spacing stays as the previous showing left it.
    const Case cases[] = {{1, 270}, {3, 80}, {4, 80}, {2, 270}, {4, 270}};
    for (const Case& c : cases) {
        QStringList labels;
        for (int i = 0; i < c.labels; ++i)
            labels << QStringLiteral("确  定");
        panel->ShowPanel(labels, kOneLine);
        EXPECT_EQ(panel->buttonGrid1->spacingX(), c.spacing) << c.labels << " labels";
        EXPECT_EQ(panel->ShownLabels().size(), std::min(c.labels, 3));
    }
}

TEST_F(SelectPanelTest, OnlyTheChosenLayoutShowsAndSlotsBeyondTheLabelsHide) {
    panel->ShowPanel({QStringLiteral("1、甲"), QStringLiteral("2、乙")}, kOneLine, nullptr, {}, 2);
    EXPECT_FALSE(panel->buttonGrid1->visible());
    EXPECT_TRUE(panel->buttonGrid2->visible());
    EXPECT_EQ(panel->YangShi(), 2);
    EXPECT_TRUE(panel->buttonTextList2[1]->visible());
    EXPECT_FALSE(panel->buttonTextList2[2]->visible());
    EXPECT_EQ(panel->buttonTextList2[1]->label(), QStringLiteral("2、乙"));

    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine, nullptr, {}, 1);
    EXPECT_TRUE(panel->buttonGrid1->visible());
    EXPECT_FALSE(panel->buttonGrid2->visible());
    EXPECT_EQ(panel->ShownLabels(), QStringList{QStringLiteral("确  定")});
    EXPECT_FALSE(panel->buttonTextList1[1]->visible());
}

TEST_F(SelectPanelTest, OneLineIsCentredAndTwoLinesAreLeftAligned) {
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    EXPECT_EQ(panel->panelText->alignment(), int(Qt::AlignCenter));
    panel->ShowPanel({QStringLiteral("确  定")}, Lines(2));
    EXPECT_EQ(panel->panelText->alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // One long line that wraps counts as several.
    panel->ShowPanel({QStringLiteral("确  定")}, QString(60, QChar(u'医')));
    EXPECT_EQ(panel->panelText->alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST_F(SelectPanelTest, ViewportIsClampedFrameIsSizedAndPlacedBelowTheTop) {
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    EXPECT_EQ(panel->scrollRectTransform->height(), 400);
    EXPECT_EQ(panel->bk2RectTransfrom->height(), 430);
    EXPECT_EQ(panel->scrollRectTransform->width(), panel->bk2RectTransfrom->width());
    EXPECT_EQ(panel->scrollRectTransform->contentHeight(), panel->panelText->preferredHeight());
    EXPECT_EQ(panel->bk1RectTransfrom->height(), 430 + SelectPanel::kRowCellHeight + 100);
    // Centre of the text box 60 below the frame's top edge; the buttons start at its bottom edge.
    const double frameTop = panel->bk1RectTransfrom->y() + panel->bk1RectTransfrom->height() / 2;
    EXPECT_EQ(panel->bk2RectTransfrom->y(), frameTop - 430 / 2.0 - 60);
    EXPECT_EQ(panel->buttonGrid1->y(), panel->bk2RectTransfrom->y() - 430 / 2.0);
    EXPECT_EQ(panel->buttonGrid1->x(), 0);

    panel->ShowPanel({QStringLiteral("1、甲"), QStringLiteral("2、乙"), QStringLiteral("3、丙")}, Lines(12),
                     nullptr, {}, 2);
    const double h = panel->panelText->preferredHeight() + 50;
    ASSERT_GT(h, 400);
    ASSERT_LT(h, 1320);
    EXPECT_EQ(panel->scrollRectTransform->height(), h);
    EXPECT_EQ(panel->bk1RectTransfrom->height(),
              SelectPanel::kColumnCellHeight * 3 + SelectPanel::kColumnSpacing * 2 + (h + 30) + 100);
    EXPECT_EQ(panel->buttonGrid2->y(), panel->bk2RectTransfrom->y() - (h + 30) / 2);

    panel->ShowPanel({QStringLiteral("确  定")}, Lines(80));
    EXPECT_EQ(panel->scrollRectTransform->height(), 1320);
    EXPECT_GT(panel->scrollRectTransform->contentHeight(), 1320);
    panel->scrollRectTransform->setScrollPosition(700);  // the player scrolled down
    panel->ShowPanel({QStringLiteral("确  定")}, Lines(80));
    EXPECT_EQ(panel->scrollRectTransform->scrollPosition(), 0);
}

TEST_F(SelectPanelTest, TheDialogHasClosedWhenTheCallbackRunsWithTheIndexAndValue) {
    FoundAndOpen();
    bool called = false;
    panel->ShowPanel(
        {QStringLiteral("接  受"), QStringLiteral("拒  绝")}, kOneLine,
        [&](const std::any& obj, int id) {
            called = true;
            EXPECT_EQ(id, 1);
            EXPECT_EQ(std::any_cast<int>(obj), 42);
            EXPECT_FALSE(panel->IsOpen());
            EXPECT_EQ(BasePanel::basePanelCount, 0);
            EXPECT_FALSE(days().isZanTingShiJian);
        },
        42);
    EXPECT_EQ(BasePanel::basePanelCount, 1);
    sounds = 0;
    panel->OnButtonClick(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(sounds, 2);  // the button's own sound and the closing one
    // A hidden slot or a closed dialog offers nothing to press.
    called = false;
    panel->OnButtonClick(0);
    EXPECT_FALSE(called);
}

TEST_F(SelectPanelTest, AChainOfDialogsKeepsTimeFrozenAndTheFirstTickAfterItIsSkipped) {
    FoundAndOpen();
    AdvanceDays(2);
    const int start = day();
    int last = -1;
    panel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("问题"), [&](const std::any&, int) {
        panel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("结果"), [&](const std::any&, int) {
            EXPECT_EQ(BasePanel::basePanelCount, 0);
            panel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("再问"),
                             [&](const std::any&, int id) { last = id; });
            EXPECT_TRUE(days().isZanTingShiJian);
        });
        EXPECT_EQ(BasePanel::basePanelCount, 1);
    });
    AdvanceSeconds(3);
    EXPECT_EQ(day(), start);
    panel->OnButtonClick(0);
    AdvanceSeconds(3);
    EXPECT_EQ(day(), start);
    EXPECT_TRUE(days().isZanTingShiJian);
    panel->OnButtonClick(0);
    EXPECT_TRUE(panel->IsOpen());
    panel->OnButtonClick(0);
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(days().isZanTingShiJian);
    EXPECT_TRUE(days().isYanChi);

    // Ticks come every 0.9 s; the first one after the chain only clears the skip flag.
    AdvanceSeconds(YiYuanShiJianManager::kDaySeconds);
    EXPECT_EQ(day(), start);
    EXPECT_FALSE(days().isYanChi);
    AdvanceSeconds(YiYuanShiJianManager::kDaySeconds);
    EXPECT_EQ(day(), start + 1);
}

TEST_F(SelectPanelTest, ShowingWhileOpenReplacesEverythingAndOnlyTheLastCallbackRuns) {
    int first = 0, second = 0;
    panel->ShowPanel(
        {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, QStringLiteral("加载中…"),
        [&](const std::any&, int) { ++first; }, {}, 2);
    panel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("结果"),
                     [&](const std::any&, int) { ++second; });
    EXPECT_EQ(BasePanel::basePanelCount, 1);
    EXPECT_EQ(panel->panelText->text(), QStringLiteral("结果"));
    EXPECT_EQ(panel->ShownLabels(), QStringList{QStringLiteral("确  定")});
    EXPECT_EQ(panel->YangShi(), 1);
    panel->OnButtonClick(0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(BasePanel::basePanelCount, 0);
}

TEST_F(SelectPanelTest, ADialogOverAnotherModalScreenLeavesTimeFrozenUntilBothClose) {
    FoundAndOpen();
    OtherPanel other;
    other.ShowPanel();
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    EXPECT_EQ(BasePanel::basePanelCount, 2);
    EXPECT_EQ(BasePanel::OpenPanels().back(), panel);
    panel->OnButtonClick(0);
    EXPECT_EQ(BasePanel::basePanelCount, 1);
    EXPECT_TRUE(days().isZanTingShiJian);
    EXPECT_FALSE(days().isYanChi);
    other.OnBackButtonClick();
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_FALSE(days().isZanTingShiJian);
    EXPECT_TRUE(days().isYanChi);
}

TEST_F(SelectPanelTest, EachQuestionTakesTheWindowsTapsAMomentAfterItShowsButAPressAtOnce) {
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    EXPECT_FALSE(panel->TapsArmed());
    EXPECT_EQ(panel->EntryProgress(), 0.0);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(panel->TapsArmed());
    EXPECT_EQ(panel->EntryProgress(), 1.0);
    AdvanceSeconds(0.15);
    EXPECT_TRUE(panel->TapsArmed());
    // A question that replaces it starts again; the driver's press and the game's handler are not held.
    int answered = -1;
    panel->ShowPanel({QStringLiteral("取  消"), QStringLiteral("确  定")}, kOneLine,
                     [&answered](const std::any&, int p) { answered = p; });
    EXPECT_FALSE(panel->TapsArmed());
    panel->OnButtonClick(1);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(SelectPanelTest, BackOnAClosedScreenOnlyPlaysTheSound) {
    FoundAndOpen();
    OtherPanel other;
    other.ShowPanel();
    other.OnBackButtonClick();
    days().isYanChi = false;
    sounds = 0;
    other.OnBackButtonClick();
    panel->OnBackButtonClick();
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_FALSE(days().isYanChi);
    EXPECT_FALSE(days().isZanTingShiJian);
}

TEST_F(SelectPanelTest, TheDateTurnsRedWithTheFrozenLineAndTheBottomBarFollowsTheScreens) {
    RecordingMainPanel main;
    gm->mainPanel = &main;
    OtherPanel guide;
    guide.ShowPanelNoHideMainPanel();
    EXPECT_EQ(main.date.color(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(main.date.text(), QStringLiteral("第1年1月1日\r\n时间冻结中…"));
    EXPECT_EQ(main.hides, 0);
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    panel->ShowPanel({QStringLiteral("确  定")}, kOneLine);
    EXPECT_EQ(main.hides, 2);  // hidden on every showing, also when already open
    panel->OnButtonClick(0);
    EXPECT_EQ(main.shows, 0);
    guide.OnBackButtonClick();
    EXPECT_EQ(main.shows, 1);
    EXPECT_EQ(main.date.color(), QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(main.date.text(), QStringLiteral("第1年1月1日"));
    gm->mainPanel = nullptr;
}

}  // namespace
}  // namespace jcyl
