// The beginner's guide tapped in the window: a first-time player on a fresh device founds a hospital and is
// led through the twenty steps by the mask, tapping each step's target where the window draws it (the
// overlay lies on it) or anywhere for the explanations; a tap beside the target and the back key do nothing.
#include <QQuickItem>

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

using ZhiDaoWindowTest = WindowTest;

class ZhiDaoPlayer {
  public:
    explicit ZhiDaoPlayer(TappedWindow& window) : window_(window) {}

    int Shown() const {
        const PreZhiDaoItem* item = window_.app.gameManager->zhiDaoPanel->CurrentItem();
        return item ? item->ZhiDaoValue() : 0;
    }
    // Frames until the step shows, and a few more for the overlay to lie on its laid-out target.
    ::testing::AssertionResult Until(int step) {
        if (!window_.StepUntil([&] { return Shown() == step; }, 5))
            return ::testing::AssertionFailure() << "step " << step << " is not shown; shown: " << Shown()
                                                 << ", saved: " << static_cast<int>(GameDatas::currentZhiDao);
        window_.Seconds(3.0 / 60);
        return ::testing::AssertionSuccess();
    }
    // Taps the step's target where the window draws it; the step must then be done.
    ::testing::AssertionResult Tap(int step, const QString& path) {
        if (auto r = Until(step); !r) return r;
        if (auto r = window_.Tap(path); !r) return r;
        if (Shown() == step)
            return ::testing::AssertionFailure()
                   << "the tap on " << path.toStdString() << " did not complete step " << step;
        return ::testing::AssertionSuccess();
    }

  private:
    TappedWindow& window_;
};

QRectF SceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_F(ZhiDaoWindowTest, AFirstTimePlayerIsLedFromFoundingToTheFirstResearch) {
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

}  // namespace
}  // namespace jcyl::testing
