/*
 * Shows how long the player has been waiting, through a scheduler task that rewrites the text each
 * second; handle_ keeps that task, zero meaning none.
 */
#include "core/WaitPanel.h"

#include "core/CommonDefine.h"
#include "platform/Platform.h"

namespace jcyl {

WaitPanel::WaitPanel(QObject* parent)
    : QObject(parent), loadingText(new ui::Text(this)), closeButton(new ui::Button(this)) {
    closeButton->setLabel(QStringLiteral("关闭"));
}

WaitPanel::~WaitPanel() {
    // The task writes to this panel's text, so it must end before the panel does; the scheduler
    // may already be gone by then.
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

void WaitPanel::ShowPanel() {
    SetVisible(true);
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    // Showing again restarts the count at zero, and two counters must not write the same text.
    if (handle_ != 0) scheduler.Stop(handle_);
    handle_ = scheduler.Start(Count());
}

void WaitPanel::OnCloseButtonClick() {
    SetVisible(false);
    if (handle_ != 0) platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
}

void WaitPanel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

platform::Task WaitPanel::Count() {
    for (double counter = 0;; counter += 1) {
        loadingText->setText(QStringLiteral("加载中…\r\n") + CommonDefine::TimeToString(counter));
        co_await platform::WaitForSeconds{1};
    }
}

}  // namespace jcyl
