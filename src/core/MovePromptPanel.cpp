/*
 * Runs the toast as one scheduler task: ShowPanel sets the text, fits the box to it and starts
 * Animate, which changes scale and then position frame by frame until it hides the panel. The
 * handle is nonzero while a task is running, so a new message can stop the old animation and begin
 * again from full scale, and the destructor can stop a task that would otherwise use a dead panel.
 */
#include "core/MovePromptPanel.h"

#include <cmath>

#include "platform/Motion.h"
#include "platform/Platform.h"

namespace jcyl {

namespace {
// The scale is the same on all three axes, so its distance to (1, 1, 1) is sqrt(3) times one axis's.
float ScaleDistance(float scale) {
    return std::sqrt(3.0f) * std::fabs(scale - 1.0f);
}
}  // namespace

MovePromptPanel::MovePromptPanel(QObject* parent)
    : QObject(parent), promptBkTransform(new ui::Group(this)), promptText(new ui::Text(this)) {
    promptBkTransform->setHeight(kHeight);
    promptText->setFontSize(kFontSize);
}

MovePromptPanel::~MovePromptPanel() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
}

void MovePromptPanel::ShowPanel(const QString& promptString, bool isError, float delayDestoryTime) {
    promptText->setText((isError ? QStringLiteral("<color=#ff0000>") : QStringLiteral("<color=#93f279>")) +
                        promptString + QStringLiteral("</color>"));
    SetVisible(true);
    // Measured after the text is set, because the width follows from it: a text 300 wide gives a
    // box 400 wide.
    promptBkTransform->setWidth(promptText->preferredWidth() + 100);
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    if (handle_ != 0) scheduler.Stop(handle_);
    handle_ = scheduler.Start(Animate(delayDestoryTime));
}

void MovePromptPanel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

platform::Task MovePromptPanel::Animate(float delayDestoryTime) {
    platform::Scheduler& scheduler = *platform::Platform::scheduler;
    float scale = 4;
    float velocity = 0;
    promptBkTransform->setScale(scale);
    promptBkTransform->setPosition(0, 0);
    platform::FrameClock clock(scheduler);
    auto frameTime = [&] { return clock.Tick(); };
    // The distance counts three axes, so the loop ends about 0.0058 from normal size on one axis,
    // and the scale is left there.
    while (ScaleDistance(scale) >= 0.01f) {
        co_await platform::WaitForEndOfFrame{};
        scale = platform::SmoothDamp(scale, 1.0f, velocity, kSmoothTime, frameTime());
        promptBkTransform->setScale(scale);
    }
    const QPointF target(0, kRestY);
    QPointF p(promptBkTransform->x(), promptBkTransform->y());
    // Rising 150 units at 250 a second takes about 0.6 seconds.
    while (platform::SqrDistance(p, target) >= 1e-10f) {
        co_await platform::WaitForEndOfFrame{};
        p = platform::MoveTowards(p, target, kRiseSpeed * frameTime());
        promptBkTransform->setPosition(p.x(), p.y());
    }
    co_await platform::WaitForSeconds{delayDestoryTime};
    SetVisible(false);
    handle_ = 0;
}

}  // namespace jcyl
