// The main screen's top bar in the window: the longest hospital name shows whole, and the figures of fund
// changes in flight keep clear of each other and of the date frame.
#include <QQuickItem>

#include "WindowTest.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"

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

}  // namespace
}  // namespace jcyl::testing
