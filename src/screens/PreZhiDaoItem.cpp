#include "screens/PreZhiDaoItem.h"

#include <cmath>
#include <numbers>

#include "screens/ZhiDaoPanel.h"

namespace jcyl {

PreZhiDaoItem::PreZhiDaoItem(ZhiDaoPanel* zhiDaoPanel, enZhiDao zhiDao_, double rotation,
                             const QString& shuoMing_, QObject* parent)
    : Element(parent),
      zhiDao(zhiDao_),
      shuoMing(shuoMing_),
      clickButtonTransform(new ui::Group(this)),
      yueDuTransform(new ui::Group(this)),
      shuoMingText(new ui::Text(this)),
      shouZhiTransfrom(new ui::Group(this)),
      shouZhiRotation(rotation),
      zhiDaoPanel_(zhiDaoPanel) {
    setVisible(false);
    shuoMingText->setText(shuoMing_);
    shuoMingText->setFontSize(kShuoMingFontSize);
    shuoMingText->setBold(true);
    shuoMingText->setColor(QColor(0xf6, 0xdc, 0x9c));
    shuoMingText->setParentElement(this);
    // The finger's up, turned clockwise on screen, with y pointing up.
    const double r = rotation * std::numbers::pi / 180.0;
    const QPointF up(std::sin(r), std::cos(r));
    shouZhiPosition1 = -up * kShouZhiJuLi;
    shouZhiPosition2 = shouZhiPosition1 + up * kShouZhiXingCheng;
    shouZhiPosition_ = shouZhiPosition1;
    currentTargetPosition = shouZhiPosition2;
}

PreZhiDaoItem::~PreZhiDaoItem() = default;

void PreZhiDaoItem::OnEnable() {
    shouZhiPosition_ = shouZhiPosition1;
    currentTargetPosition = shouZhiPosition2;
    MoveShouZhi(0);
}

void PreZhiDaoItem::MoveShouZhi(float dt) {
    const QPointF d = currentTargetPosition - shouZhiPosition_;
    const double distance = std::hypot(d.x(), d.y());
    const double step = shouZhiMoveSpeed * static_cast<double>(dt);
    shouZhiPosition_ =
        distance <= step || distance == 0 ? currentTargetPosition : shouZhiPosition_ + d * (step / distance);
    const QPointF left = currentTargetPosition - shouZhiPosition_;
    if (QPointF::dotProduct(left, left) < 1e-10)
        currentTargetPosition =
            currentTargetPosition == shouZhiPosition1 ? shouZhiPosition2 : shouZhiPosition1;
    shouZhiTransfrom->setPosition(clickButtonTransform->x() + shouZhiPosition_.x(),
                                  clickButtonTransform->y() + shouZhiPosition_.y());
}

void PreZhiDaoItem::OnButtonClick() {
    zhiDaoPanel_->WanChengZhiDao(*this);
}

}  // namespace jcyl
