#pragma once
// The toast: a coloured message that springs from four times its size down to normal, rises to its
// resting place, stays a while and hides.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>

#include "platform/Scheduler.h"
#include "ui/Group.h"
#include "ui/Text.h"

namespace jcyl {

class MovePromptPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(jcyl::ui::Group* promptBkTransform MEMBER promptBkTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* promptText MEMBER promptText CONSTANT)

  public:
    static constexpr float kSmoothTime = 0.1f;
    static constexpr float kRiseSpeed = 250;
    static constexpr double kRestY = 150;
    static constexpr double kHeight = 120;
    static constexpr double kFontSize = 42;

    explicit MovePromptPanel(QObject* parent = nullptr);
    ~MovePromptPanel() override;

    // delayDestoryTime: seconds the toast rests at its end position before it hides.
    void ShowPanel(const QString& promptString, bool isError, float delayDestoryTime);
    // The confirmation of an action done that shows no dialog of its own (a doctor hired, put on or off
    // duty, equipment bought): a green toast resting kQueRenSeconds.
    void ShowQueRen(const QString& promptString) { ShowPanel(promptString, false, kQueRenSeconds); }
    static constexpr float kQueRenSeconds = 1.5f;

    bool visible() const { return visible_; }
    bool IsAnimating() const { return handle_ != 0; }

    // Its centre relative to the screen's centre, y pointing up; scaled as a whole.
    ui::Group* promptBkTransform;
    ui::Text* promptText;

  signals:
    void visibleChanged();

  private:
    void SetVisible(bool visible);
    platform::Task Animate(float delayDestoryTime);

    bool visible_ = false;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
