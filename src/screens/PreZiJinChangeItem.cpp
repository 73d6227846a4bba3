#include "screens/PreZiJinChangeItem.h"

#include <QPointF>

#include "core/CommonDefine.h"
#include "platform/Motion.h"
#include "platform/Platform.h"

namespace jcyl {

PreZiJinChangeItem::PreZiJinChangeItem(int lane, QObject* parent)
    : QObject(parent), changeValueText(new ui::Text(this)), lane_(lane) {
    changeValueText->setFontSize(kFontSize);
    changeValueText->setBold(true);
    changeValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

PreZiJinChangeItem::~PreZiJinChangeItem() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

bool PreZiJinChangeItem::SetChangeValue(std::int64_t changeValue) {
    if (changeValue == 0) return false;
    if (changeValue < 0) {
        changeValueText->setText(CommonDefine::NumberToString(changeValue) + QStringLiteral("元"));
        changeValueText->setColor(QColor::fromRgbF(1, 0, 0, 1));
    } else {
        changeValueText->setText(QStringLiteral("+") + CommonDefine::NumberToString(changeValue) +
                                 QStringLiteral("元"));
        changeValueText->setColor(QColor::fromRgbF(0, 1, 0, 1));
    }
    return true;
}

void PreZiJinChangeItem::StartRise(std::function<void(PreZiJinChangeItem*)> arrived) {
    arrived_ = std::move(arrived);
    if (handle_ != 0) platform::Platform::scheduler->Stop(handle_);
    handle_ = platform::Platform::scheduler->Start(Rise());
}

platform::Task PreZiJinChangeItem::Rise() {
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    const QPointF target(changeValueText->x(), changeValueText->y() + kRiseDistance);
    platform::FrameClock clock(scheduler);
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        const float dt = clock.Tick();
        const QPointF p = platform::MoveTowards(QPointF(changeValueText->x(), changeValueText->y()), target,
                                                kRiseSpeed * dt);
        changeValueText->setPosition(p.x(), p.y());
        if (platform::SqrDistance(p, target) < 1e-10f) {
            handle_ = 0;
            // The owner may delete this figure from inside the callback; nothing of it is touched after.
            if (auto arrived = std::move(arrived_)) arrived(this);
            co_return;
        }
    }
}

}  // namespace jcyl
