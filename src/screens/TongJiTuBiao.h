#pragma once
// A chart of the hospital's months on the statistics screen: one or more lines over the months, the
// value axis with round steps and headroom above the highest month, and the month axis with a few labels.
// Everything a view draws is computed here, in the plot area's coordinates (origin top left, y pointing
// down, kWidth by kHeight).

#include <QtQmlIntegration/qqmlintegration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "ui/Element.h"
#include "ui/Text.h"

namespace jcyl {

class TuBiaoXian;

class TongJiTuBiao : public jcyl::ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/TuBiaoXian.h")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    // Shown instead of the lines while no month has been reported.
    Q_PROPERTY(jcyl::ui::Text* kongText MEMBER kongText CONSTANT)
    Q_PROPERTY(double width READ Width CONSTANT)
    Q_PROPERTY(double height READ Height CONSTANT)
    Q_PROPERTY(QList<QObject*> xianList READ XianList NOTIFY tuBiaoChanged)
    // The month labels: each text's top centre at its position (below the plot area).
    Q_PROPERTY(QStringList xLabelTexts MEMBER xLabelTexts NOTIFY tuBiaoChanged)
    Q_PROPERTY(QList<QPointF> xLabelPositions MEMBER xLabelPositions NOTIFY tuBiaoChanged)
    // The value labels: each text's right end at its position, a grid line across at its height.
    Q_PROPERTY(QStringList yLabelTexts MEMBER yLabelTexts NOTIFY tuBiaoChanged)
    Q_PROPERTY(QList<QPointF> yLabelPositions MEMBER yLabelPositions NOTIFY tuBiaoChanged)
    // The labels' size at the device's text scale, the one they are counted for.
    Q_PROPERTY(double labelFontSize READ LabelFontSize NOTIFY tuBiaoChanged)
    // The widest value label at that size: the plot starts after it.
    Q_PROPERTY(double yLabelWidth MEMBER yLabelWidth NOTIFY tuBiaoChanged)

  public:
    static constexpr double kWidth = 600;
    static constexpr double kHeight = 250;
    // At most this many month labels, fewer where the text size makes them wide (the view keeps each
    // inside the plot); the last month always has one.
    static constexpr int kMaxXLabels = 5;
    static constexpr double kLabelFontSize = 22;
    // The room between two month labels.
    static constexpr double kLabelGap = 24;

    struct XianData {
        QString name;
        QColor color;
        std::vector<std::int64_t> values;  // one a month, as many as the month labels
    };

    explicit TongJiTuBiao(const QString& title, QObject* parent = nullptr);
    ~TongJiTuBiao() override;

    // Draws the lines over the months (labels oldest first); no month shows kongText alone.
    void SetData(const QStringList& monthLabels, const std::vector<XianData>& xians);

    // The round step of an axis from 0 to at least maxValue in about four steps.
    static std::int64_t NiceStep(std::int64_t maxValue);
    // An axis value as its label, short as in the table's columns: "2,500", "1.5万", "25亿".
    static QString ValueLabel(std::int64_t value);

    static double LabelFontSize();
    double Width() const { return kWidth; }
    double Height() const { return kHeight; }
    QList<QObject*> XianList() const;

    ui::Text* titleText;
    ui::Text* kongText;
    QList<TuBiaoXian*> xianList;
    QStringList xLabelTexts;
    QList<QPointF> xLabelPositions;
    QStringList yLabelTexts;
    QList<QPointF> yLabelPositions;
    double yLabelWidth = 0;

  signals:
    void tuBiaoChanged();
};

}  // namespace jcyl
