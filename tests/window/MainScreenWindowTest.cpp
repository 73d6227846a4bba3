// The main screen in the window: the longest hospital name shows whole in the top bar, the figures of fund
// changes in flight keep clear of each other and of the date frame and rise over the tips' notice, which
// hides under a modal screen, and the pause is tapped on and off.
#include <QQuickItem>

#include "WindowTest.h"
#include "core/GameManager.h"
#include "core/PromptPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "screens/TongGuanPanel.h"

namespace jcyl::testing {
namespace {

using MainScreenWindowTest = WindowTest;

QRectF SceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_F(MainScreenWindowTest, ATwelveCharacterNameShowsWholeInTheTopBar) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("一二三四五六七八九十")));
    ASSERT_EQ(GameDatas::yiYuan->yiYuanName.size(), 12);
    QQuickItem* name = window.Find(QStringLiteral("MainPanel/yiYuanNameText"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->property("truncated").toBool());
    EXPECT_LE(name->property("contentWidth").toDouble(), name->width());
    QQuickItem* date = window.Find(QStringLiteral("MainPanel/yiYuanShiJianText"));
    ASSERT_TRUE(date);
    EXPECT_FALSE(SceneRect(name).intersects(SceneRect(date->parentItem())));
}

TEST_F(MainScreenWindowTest, FiguresInFlightTouchNeitherEachOtherNorTheDateFrame) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    // The largest changes of a top hospital, three in one moment.
    for (std::int64_t change : {23803200LL, -20000000LL, 12345678LL})
        ASSERT_TRUE(Gm().DoChangeYiYuanZiJin(change, enTongGuanTongJiZiJinType::kaiFaZheZiJin));
    window.Seconds(0.25);
    const QRectF date = SceneRect(window.Find(QStringLiteral("MainPanel/yiYuanShiJianText"))->parentItem());
    QList<QRectF> figures;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("fund figure ziJinChangeList" + std::to_string(i));
        QQuickItem* figure = window.Find(QStringLiteral("MainPanel/ziJinChangeList") + QString::number(i));
        ASSERT_TRUE(figure);
        const QRectF r = figure->mapRectToScene(QRectF(0, 0, figure->property("contentWidth").toDouble(),
                                                       figure->property("contentHeight").toDouble()));
        EXPECT_FALSE(r.intersects(date));
        EXPECT_TRUE(QRectF(QPointF(0, 0), window.view->size()).contains(r));
        for (const QRectF& other : figures)
            EXPECT_FALSE(r.intersects(other));
        figures.append(r);
    }
}

using ZanTingWindowTest = GuideDoneWindowTest;

TEST_F(ZanTingWindowTest, ThePauseIsTappedOnAndOffAndTheBackKeyStillOpensTheRecord) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.DeclineGuide());
    window.Seconds(2);
    const int day = GameDatas::yiYuan->yiYuanCunHuoDay;
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@暂停")));
    EXPECT_TRUE(Gm().yiYuanShiJianManager->isWanJiaZanTing);
    EXPECT_TRUE(Gm().mainPanelView->yiYuanShiJianText->text().endsWith(QStringLiteral("已暂停</color>")));
    window.Seconds(3);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, day);

    // The back key works as before; the record screen closes onto the paused hospital.
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(Gm().tongGuanPanel->IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("TongGuanPanel/closeButton")));
    window.Seconds(3);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, day);

    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/@继续")));
    EXPECT_FALSE(Gm().yiYuanShiJianManager->isWanJiaZanTing);
    window.Seconds(2);
    EXPECT_GT(GameDatas::yiYuan->yiYuanCunHuoDay, day);
}

TEST_F(ZanTingWindowTest, TheNoticeHidesUnderAModalScreenAndTheFundFiguresRiseOverIt) {
    ASSERT_TRUE(window.FoundHospital(QStringLiteral("仁心")));
    ASSERT_TRUE(window.DeclineGuide());
    Gm().promptPanel->ShowPromptText(QStringLiteral("小贴士：记得按时发放工资。"), false);
    window.Settle();
    QQuickItem* notice = window.Find(QStringLiteral("MainPanel/promptPanel"));
    QQuickItem* figures = window.Find(QStringLiteral("MainPanel/ziJinChangeLayer"));
    ASSERT_TRUE(notice);
    ASSERT_TRUE(figures);
    // Both on the main screen, the figures stacked over the notice, and both under every modal screen.
    EXPECT_EQ(notice->parentItem(), figures->parentItem());
    EXPECT_GT(figures->z(), notice->z());
    ASSERT_TRUE(window.Tap(QStringLiteral("MainPanel/gongNengButton")));
    // The next frame hides it, and it moves no further while hidden.
    window.Seconds(0.05);
    EXPECT_FALSE(notice->isVisible());
    const double x = Gm().promptPanel->promptText->x();
    window.Seconds(1);
    EXPECT_EQ(Gm().promptPanel->promptText->x(), x);
    ASSERT_TRUE(window.Tap(QStringLiteral("GongNengPanel/closeButton")));
    window.Seconds(0.1);
    EXPECT_TRUE(notice->isVisible());
}

}  // namespace
}  // namespace jcyl::testing
