#include "screens/TongJiTuBiao.h"

#include <algorithm>
#include <cmath>

#include "core/CommonDefine.h"
#include "platform/TextMetrics.h"
#include "screens/TuBiaoXian.h"

namespace jcyl {

TongJiTuBiao::TongJiTuBiao(const QString& title, QObject* parent)
    : Element(parent), titleText(new ui::Text(this)), kongText(new ui::Text(this)) {
    titleText->setText(title);
    titleText->setFontSize(32);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    kongText->setText(QStringLiteral("暂无数据，每月15日统计后记录"));
    kongText->setFontSize(28);
    kongText->setColor(QColor(0xcb, 0xd5, 0xe1));
}

TongJiTuBiao::~TongJiTuBiao() = default;

std::int64_t TongJiTuBiao::NiceStep(std::int64_t maxValue) {
    const std::int64_t raw = std::max<std::int64_t>(1, (maxValue + 3) / 4);
    std::int64_t magnitude = 1;
    while (magnitude <= raw / 10)
        magnitude *= 10;
    for (std::int64_t f : {1, 2, 5, 10})
        if (f * magnitude >= raw) return f * magnitude;
    return 10 * magnitude;
}

double TongJiTuBiao::LabelFontSize() {
    return std::round(kLabelFontSize * ui::Text::Scale());
}

QString TongJiTuBiao::ValueLabel(std::int64_t value) {
    return CommonDefine::NumberToShortString(value, 4);
}

void TongJiTuBiao::SetData(const QStringList& monthLabels, const std::vector<XianData>& xians) {
    for (TuBiaoXian* xian : xianList)
        xian->deleteLater();
    xianList.clear();
    xLabelTexts.clear();
    xLabelPositions.clear();
    yLabelTexts.clear();
    yLabelWidth = 0;
    yLabelPositions.clear();
    const auto n = static_cast<int>(monthLabels.size());
    kongText->setVisible(n == 0);
    if (n == 0) {
        emit tuBiaoChanged();
        return;
    }

    std::int64_t maxValue = 0;
    for (const XianData& x : xians)
        for (std::int64_t v : x.values)
            maxValue = std::max(maxValue, v);
    // A tenth of headroom above the highest month, so that its point is drawn whole under the top.
    const std::int64_t head = maxValue + maxValue / 10 + 1;
    const std::int64_t step = NiceStep(head);
    const std::int64_t top = std::max<std::int64_t>(step, (head + step - 1) / step * step);
    auto yOf = [top](std::int64_t v) {
        return kHeight - kHeight * static_cast<double>(v) / static_cast<double>(top);
    };
    // A single month stands in the middle.
    auto xOf = [n](int i) { return n == 1 ? kWidth / 2 : kWidth * i / (n - 1); };

    for (std::int64_t v = 0; v <= top; v += step) {
        yLabelTexts << ValueLabel(v);
        yLabelPositions << QPointF(-12, yOf(v));
        yLabelWidth =
            std::max(yLabelWidth, platform::TextMetrics::PreferredWidth(yLabelTexts.last(), LabelFontSize()));
    }
    // Month labels far enough apart that two never meet at the text size, the ends' labels kept inside
    // the plot (the view moves them in by up to half their width).
    double widest = 0;
    for (const QString& label : monthLabels)
        widest = std::max(widest, platform::TextMetrics::PreferredWidth(label, LabelFontSize()));
    const int apart = n > 1 ? static_cast<int>(std::ceil((1.5 * widest + kLabelGap) * (n - 1) / kWidth)) : 1;
    const int stride = std::max({1, (n + kMaxXLabels - 1) / kMaxXLabels, apart});
    for (int i = n - 1; i >= 0; i -= stride) {
        xLabelTexts.prepend(monthLabels[i]);
        xLabelPositions.prepend(QPointF(xOf(i), kHeight + 8));
    }
    for (const XianData& x : xians) {
        QList<QPointF> points;
        for (int i = 0; i < n && i < static_cast<int>(x.values.size()); ++i)
            points << QPointF(xOf(i), yOf(x.values[static_cast<std::size_t>(i)]));
        xianList.append(new TuBiaoXian(x.name, x.color, std::move(points), this));
    }
    emit tuBiaoChanged();
}

QList<QObject*> TongJiTuBiao::XianList() const {
    QList<QObject*> list;
    for (TuBiaoXian* xian : xianList)
        list.append(xian);
    return list;
}

}  // namespace jcyl
