// The beginner's guide tapped in the window: a first-time player on a fresh device founds a hospital and is
// led through the twenty steps by the mask, tapping each step's target where the window draws it (the
// overlay lies on it) or anywhere for the explanations; a tap beside the target and the back key do nothing.
// Every step's caption lies clear of its target in the window, at both text sizes. A hospital left at a step
// on a question and reopened goes back to the step that asks it.
#include <QHash>
#include <QQuickItem>
#include <cmath>

#include "WindowTest.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/KeShiPanel.h"
#include "screens/PreZhiDaoItem.h"
#include "screens/ZhiDaoPanel.h"
#include "staff/MianShiPanel.h"
#include "staff/ZhaoPinTypePanel.h"

namespace jcyl::testing {
namespace {

// At the standard text size and at 特大, chosen on the slot screen as a player chooses it.
class ZhiDaoWindowTest : public WindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!GetParam()) return;
        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@设  置")));
        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@特大")));
        ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@返  回")));
    }
};

QRectF SceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A group the game places on the canvas (its centre relative to the canvas centre, y up) in the scene.
QRectF CanvasRect(QQuickItem* canvas, const ui::Group& g) {
    const QRectF r(canvas->width() / 2 + g.x() - g.width() / 2, canvas->height() / 2 - g.y() - g.height() / 2,
                   g.width(), g.height());
    return canvas->mapRectToScene(r);
}

bool Near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) < 1 && std::abs(a.top() - b.top()) < 1 &&
           std::abs(a.right() - b.right()) < 1 && std::abs(a.bottom() - b.bottom()) < 1;
}

class ZhiDaoPlayer {
  public:
    explicit ZhiDaoPlayer(TappedWindow& window) : window_(window) {}

    int Shown() const {
        const PreZhiDaoItem* item = window_.app.gameManager->zhiDaoPanel->CurrentItem();
        return item ? item->ZhiDaoValue() : 0;
    }
    // Frames until the step shows, and a few more for the overlay to lie on its laid-out target (a
    // question's until it takes taps); then what the mask draws is checked.
    ::testing::AssertionResult Until(int step) {
        if (!window_.StepUntil([&] { return Shown() == step; }, 5))
            return ::testing::AssertionFailure() << "step " << step << " is not shown; shown: " << Shown()
                                                 << ", saved: " << static_cast<int>(GameDatas::currentZhiDao);
        window_.Seconds(3.0 / 60);
        const SelectPanel& dialog = *window_.app.gameManager->selectPanel;
        window_.StepUntil([&dialog] { return !dialog.IsOpen() || dialog.TapsArmed(); }, 1);
        return CheckMask(step);
    }

    // The caption says something, clear of the target, its ring and the finger, inside the window; the
    // ring keeps 8 to 12 pixels of the canvas around the target; the panel the step asks to be read is
    // left undimmed where it is drawn.
    ::testing::AssertionResult CheckMask(int step) {
        const PreZhiDaoItem& item = *window_.app.gameManager->zhiDaoPanel->CurrentItem();
        QQuickItem* mask = window_.Find(QStringLiteral("ZhiDaoPanel"));
        QQuickItem* ring = window_.Find(QStringLiteral("ZhiDaoPanel/zhiDaoRing"));
        QQuickItem* box = window_.Find(QStringLiteral("ZhiDaoPanel/shuoMingBox"));
        QQuickItem* finger = window_.Find(QStringLiteral("ZhiDaoPanel/shouZhiTransfrom"));
        if (!mask || !ring || !box || !finger)
            return ::testing::AssertionFailure() << "step " << step << ": no mask";
        auto fail = [step] { return ::testing::AssertionFailure() << "step " << step << ": "; };
        if (item.shuoMingText->plainText().isEmpty()) return fail() << "no caption";
        const QRectF target = CanvasRect(mask, *item.clickButtonTransform);
        // The scene is the canvas scaled into the window; the ring's room is counted in canvas pixels.
        const double scale = SceneRect(mask).width() / mask->width();
        const double border = mask->property("ringWidth").toDouble() * scale;
        const QRectF inner = SceneRect(ring).adjusted(border, border, -border, -border);
        for (const double room : {target.left() - inner.left(), target.top() - inner.top(),
                                  inner.right() - target.right(), inner.bottom() - target.bottom()})
            if (room < 8 * scale - 0.5 || room > 12 * scale + 0.5)
                return fail() << "the ring keeps " << room / scale << " around the target";
        const QRectF caption = SceneRect(box);
        if (caption.intersects(SceneRect(ring)) || caption.intersects(SceneRect(finger)))
            return fail() << "the caption covers the target or the finger";
        if (!SceneRect(mask).contains(caption)) return fail() << "the caption leaves the window";
        if (item.yueDuGo) {
            const QRectF hole = CanvasRect(mask, *item.yueDuTransform);
            QQuickItem* frame =
                IsOnDialog(step) ? window_.Find(QStringLiteral("SelectPanel/bk1RectTransfrom")) : nullptr;
            if (!hole.contains(target)) return fail() << "the undimmed panel leaves the target out";
            if (frame && !Near(hole, SceneRect(frame))) return fail() << "the question is dimmed";
        }
        return ::testing::AssertionSuccess();
    }
    static bool IsOnDialog(int step) { return step == 6 || step == 13 || step == 17; }
    // Taps the step's target where the window draws it; the step must then be done.
    ::testing::AssertionResult Tap(int step, const QString& path) {
        if (auto r = Until(step); !r) return r;
        if (auto r = window_.Tap(path); !r) return r;
        if (Shown() == step)
            return ::testing::AssertionFailure()
                   << "the tap on " << path.toStdString() << " did not complete step " << step;
        return ::testing::AssertionSuccess();
    }

    // Taps the step's target as a first-time player does, and what its tap opens: the recruitment's notice
    // and the day its candidates come, the choose-and-hire loop until step 9 (step 8 is in it).
    ::testing::AssertionResult Guide(int step) {
        static const QHash<int, QString> taps = {
            {1, QStringLiteral("MainPanel/@招聘")},
            {5, QStringLiteral("ZhaoPinTypePanel/@社会招聘")},
            {6, QStringLiteral("SelectPanel/buttonTextList1")},
            {9, QStringLiteral("MainPanel/@门诊")},
            {10, QStringLiteral("RenYuanPanel/PreRenYuanItem0/renYuanBkGo")},
            {11, QStringLiteral("RenYuanPanel/@关闭")},
            {12, QStringLiteral("MainPanel/@目标")},
            {13, QStringLiteral("SelectPanel/buttonTextList1")},
            {14, QStringLiteral("MainPanel/@科室")},
            {15, QStringLiteral("KeShiPanel/@内科")},
            {16, QStringLiteral("KeShiPanel/keYanButtonText")},
            {17, QStringLiteral("SelectPanel/buttonTextList1")},
            {20, QStringLiteral("KeShiPanel/@关闭")},
        };
        if (step == 8) return ::testing::AssertionSuccess();
        if (step == 7) {
            while (GameDatas::currentZhiDao == enZhiDao::XuanZeMianShi) {
                if (auto r = Tap(7, QStringLiteral("MianShiPanel/PreMianShiRenYuanItem0")); !r) return r;
                if (auto r = Tap(8, QStringLiteral("MianShiPanel/@聘  用")); !r) return r;
            }
            return ::testing::AssertionSuccess();
        }
        if (auto r = Tap(step, taps.value(step, QStringLiteral("ZhiDaoPanel/zhiDaoButton"))); !r) return r;
        if (step != 6) return ::testing::AssertionSuccess();
        if (auto r = window_.Tap(QStringLiteral("SelectPanel/buttonTextList0")); !r) return r;
        if (!window_.StepUntil([this] { return window_.app.gameManager->mianShiPanel->IsOpen(); }, 10))
            return ::testing::AssertionFailure() << "no candidates came";
        return ::testing::AssertionSuccess();
    }

  private:
    TappedWindow& window_;
};

INSTANTIATE_TEST_SUITE_P(TextSizes, ZhiDaoWindowTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "TeDa" : "BiaoZhun";
                         });

TEST_P(ZhiDaoWindowTest, AFirstTimePlayerIsLedFromFoundingToTheFirstResearch) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    EXPECT_FALSE(Gm().selectPanel->IsOpen());  // no skip question on a fresh device
    ZhiDaoPlayer player(window);
    ASSERT_TRUE(player.Until(1));

    // The overlay lies on the recruitment button, the finger is drawn, the rest is dimmed and dead.
    QQuickItem* overlay = window.Find(QStringLiteral("ZhiDaoPanel/zhiDaoButton"));
    QQuickItem* button = window.Find(QStringLiteral("MainPanel/@招聘"));
    ASSERT_TRUE(overlay && button);
    const QRectF o = SceneRect(overlay);
    const QRectF b = SceneRect(button);
    EXPECT_NEAR(o.center().x(), b.center().x(), 1);
    EXPECT_NEAR(o.center().y(), b.center().y(), 1);
    EXPECT_NEAR(o.width(), b.width(), 1);
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@科室")));
    EXPECT_FALSE(Gm().keShiPanel->IsOpen());
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(player.Shown(), 1);
    EXPECT_TRUE(Gm().zhiDaoPanel->IsOpen());

    ASSERT_TRUE(player.Tap(1, QStringLiteral("MainPanel/@招聘")));
    EXPECT_TRUE(Gm().zhaoPinTypePanel->IsOpen());
    // The three kinds explained, each a tap anywhere.
    for (int step = 2; step <= 4; ++step)
        ASSERT_TRUE(player.Tap(step, QStringLiteral("ZhiDaoPanel/zhiDaoButton")));
    ASSERT_TRUE(player.Tap(5, QStringLiteral("ZhaoPinTypePanel/@社会招聘")));
    // The overlay on the question it opened waits, as the dialog's own buttons do, for it to be read.
    ASSERT_TRUE(window.StepUntil([&] { return player.Shown() == 6; }, 1));
    ASSERT_TRUE(window.TapNow(QStringLiteral("ZhiDaoPanel/zhiDaoButton")));
    EXPECT_EQ(player.Shown(), 6);
    EXPECT_TRUE(Gm().selectPanel->IsOpen());
    ASSERT_TRUE(player.Tap(6, QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::SheHuiZhaoPin);
    // The notice is no step: it is answered as ever, and the candidates come on the next ordinary day.
    EXPECT_EQ(player.Shown(), 0);
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    ASSERT_TRUE(window.StepUntil([&] { return Gm().mianShiPanel->IsOpen(); }, 10));
    ASSERT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(player.Tap(7, QStringLiteral("MianShiPanel/PreMianShiRenYuanItem0")))
            << "candidate " << i + 1 << " of 7";
        ASSERT_TRUE(player.Tap(8, QStringLiteral("MianShiPanel/@聘  用")))
            << "hiring candidate " << i + 1 << " of 7";
    }
    EXPECT_FALSE(Gm().mianShiPanel->IsOpen());
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.size(), 7u);

    ASSERT_TRUE(player.Tap(9, QStringLiteral("MainPanel/@门诊")));
    ASSERT_TRUE(player.Tap(10, QStringLiteral("RenYuanPanel/PreRenYuanItem0/renYuanBkGo")));
    ASSERT_TRUE(player.Tap(11, QStringLiteral("RenYuanPanel/@关闭")));
    ASSERT_TRUE(player.Tap(12, QStringLiteral("MainPanel/@目标")));
    ASSERT_TRUE(player.Tap(13, QStringLiteral("SelectPanel/buttonTextList1")));
    ASSERT_TRUE(player.Tap(14, QStringLiteral("MainPanel/@科室")));
    ASSERT_TRUE(player.Tap(15, QStringLiteral("KeShiPanel/@内科")));
    ASSERT_TRUE(player.Tap(16, QStringLiteral("KeShiPanel/keYanButtonText")));
    ASSERT_TRUE(player.Tap(17, QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_TRUE(GameDatas::yiYuan->playerkeShis.at(enKeShi::NeiKe)->IsKeYan());
    // The busyness and the frozen date explained, each a tap anywhere.
    ASSERT_TRUE(player.Tap(18, QStringLiteral("ZhiDaoPanel/zhiDaoButton")));
    ASSERT_TRUE(player.Tap(19, QStringLiteral("ZhiDaoPanel/zhiDaoButton")));
    ASSERT_TRUE(player.Tap(20, QStringLiteral("KeShiPanel/@关闭")));
    EXPECT_FALSE(Gm().keShiPanel->IsOpen());

    EXPECT_EQ(GameDatas::currentZhiDao, enZhiDao::End);
    EXPECT_TRUE(Gm().selectPanel->panelText->text().startsWith(QStringLiteral("新手指导完成")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(window.Find(QStringLiteral("ZhiDaoPanel")));
}

// Left at a step on its own question, a reopened hospital's guide goes back to the step that asks it;
// the logistics budget of 1/10 that comes meanwhile has no step on it and is tapped either way. One
// hospital is left at step 6, another at 13 and at 17; each window closes as the game is left.
TEST(ZhiDaoReopenWindowTest, LeftAtADialogStepTheGuideGoesBackToItsOpenerAndTheBudgetIsTappedEitherWay) {
    struct Case {
        int quitAt[2];  // 0: none
        int budget;     // buttonTextList0 拒  绝, 1 批  准
    };
    for (const Case& c : {Case{{6, 0}, 0}, Case{{13, 17}, 1}}) {
        SCOPED_TRACE(c.quitAt[0]);
        QTemporaryDir dir;
        {
            TappedWindow window;
            window.dataDir = dir.path();
            ASSERT_TRUE(window.Start());
            ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
            ZhiDaoPlayer player(window);
            for (int step = 1; step < c.quitAt[0]; ++step)
                ASSERT_TRUE(player.Guide(step)) << step;
            ASSERT_TRUE(player.Until(c.quitAt[0]));
            EXPECT_TRUE(TappedWindow::Problems().isEmpty())
                << TappedWindow::Problems().join(u'\n').toStdString();
        }
        for (const int quitAt : c.quitAt) {
            if (quitAt == 0) break;
            SCOPED_TRACE(quitAt);
            TappedWindow window;
            window.dataDir = dir.path();
            ASSERT_TRUE(window.Start());
            ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")));
            ASSERT_TRUE(window.Tap(QStringLiteral("CunDangPanel/@进入医院")));
            window.Seconds(0.1);
            EXPECT_EQ(static_cast<int>(GameDatas::currentZhiDao), quitAt - 1);
            ZhiDaoPlayer player(window);
            const bool last = quitAt == c.quitAt[1] || c.quitAt[1] == 0;
            if (last) {
                // The opener waits in a closed screen; the days run to the budget, which no step lies on.
                EXPECT_EQ(player.Shown(), 0);
                const SelectPanel& dialog = *window.app.gameManager->selectPanel;
                ASSERT_TRUE(window.StepUntil([&dialog] { return dialog.IsOpen(); }, 15));
                ASSERT_TRUE(dialog.panelText->text().startsWith(
                    QStringLiteral("院长大人，后勤部提交了本年的年度预算")));
                window.Seconds(0.1);
                EXPECT_EQ(player.Shown(), 0);
                ASSERT_TRUE(
                    window.Tap(QStringLiteral("SelectPanel/buttonTextList") + QString::number(c.budget)));
                EXPECT_EQ(GameDatas::yiYuan->isHouQin, c.budget == 1);
                ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
                EXPECT_EQ(static_cast<int>(GameDatas::currentZhiDao), quitAt - 1);
                if (quitAt == 6) {
                    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@招聘")));
                }
                if (quitAt == 17) {
                    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@科室")));
                    ASSERT_TRUE(window.Tap(QStringLiteral("KeShiPanel/@内科")));
                }
            }
            // The opener, its step on the question it opens, and on to the end or the next leaving.
            const int until = last ? 21 : c.quitAt[1];
            for (int step = quitAt - 1; step < until; ++step)
                ASSERT_TRUE(player.Guide(step)) << step;
            if (last) {
                EXPECT_EQ(GameDatas::currentZhiDao, enZhiDao::End);
            } else {
                ASSERT_TRUE(player.Until(until));
            }
            EXPECT_TRUE(TappedWindow::Problems().isEmpty())
                << TappedWindow::Problems().join(u'\n').toStdString();
        }
    }
}

}  // namespace
}  // namespace jcyl::testing
