#include "screens/TuBiaoXian.h"

namespace jcyl {

TuBiaoXian::TuBiaoXian(const QString& name, const QColor& lineColor, QList<QPointF> linePoints,
                       QObject* parent)
    : QObject(parent), points(std::move(linePoints)), color(lineColor), nameText(new ui::Text(this)) {
    nameText->setText(name);
    nameText->setColor(lineColor);
    nameText->setFontSize(26);
}

}  // namespace jcyl
