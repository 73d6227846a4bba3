#pragma once
// One line of a chart of the statistics screen: its points in the chart's plot area (origin top left,
// y pointing down), its colour and its name in the legend.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>

#include "ui/Text.h"

namespace jcyl {

class TuBiaoXian : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QList<QPointF> points MEMBER points CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* nameText MEMBER nameText CONSTANT)

  public:
    TuBiaoXian(const QString& name, const QColor& color, QList<QPointF> points, QObject* parent = nullptr);

    QList<QPointF> points;
    QColor color;
    ui::Text* nameText;
};

}  // namespace jcyl
