#include "core/PromptPanel.h"

#include "core/BasePanel.h"
#include "platform/Motion.h"
#include "platform/Platform.h"

namespace jcyl {

PromptPanel::PromptPanel(QObject* parent)
    : QObject(parent), promptText(new ui::Text(this)), maskTransfrom(new ui::Group(this)) {
    maskTransfrom->setWidth(kStripWidth);
    maskTransfrom->setHeight(kStripHeight);
    promptText->setFontSize(kFontSize);
    promptText->setVisible(false);
}

PromptPanel::~PromptPanel() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

void PromptPanel::ShowPromptText(const QString& text, bool isError) {
    if (promptText->visible()) return;
    promptText->setColor(isError ? QColor::fromRgbF(1, 0, 0, 1) : QColor::fromRgbF(0, 1, 0, 1));
    promptText->setText(text);
    const double half = maskTransfrom->width() * 0.5;
    promptText->setPosition(half, 0);
    promptText->setVisible(true);
    moveTargetPosition = QPointF(-half - promptText->preferredWidth(), 0);
    SetVisible(!IsZanTing());
    if (handle_ != 0) platform::Platform::scheduler->Stop(handle_);
    handle_ = platform::Platform::scheduler->Start(Slide());
}

bool PromptPanel::IsZanTing() {
    return BasePanel::basePanelCount > 0;
}

void PromptPanel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

platform::Task PromptPanel::Slide() {
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    platform::FrameClock clock(scheduler);
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        const float dt = clock.Tick();
        // Under a modal screen or a decision the notice waits, hidden, where it stood.
        SetVisible(!IsZanTing());
        if (IsZanTing()) continue;
        QPointF p = platform::MoveTowards(QPointF(promptText->x(), promptText->y()), moveTargetPosition,
                                          moveSpeed * dt);
        promptText->setPosition(p.x(), p.y());
        if (platform::SqrDistance(p, moveTargetPosition) < 1e-10f) {
            promptText->setVisible(false);
            SetVisible(false);
            handle_ = 0;
            co_return;
        }
    }
}

}  // namespace jcyl
