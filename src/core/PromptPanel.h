#pragma once
// The sliding notice line: a text that moves across a strip from right to left and hides at the end.
// A notice that arrives while one is sliding is dropped. While a modal screen or a decision is open the
// notice stands still and is hidden, so that it never covers one.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointF>
#include <QString>

#include "platform/Scheduler.h"
#include "ui/Group.h"
#include "ui/Text.h"

namespace jcyl {

class PromptPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(jcyl::ui::Text* promptText MEMBER promptText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* maskTransfrom MEMBER maskTransfrom CONSTANT)

  public:
    static constexpr double kStripWidth = 900;
    static constexpr double kStripHeight = 64;
    static constexpr double kFontSize = 36;

    explicit PromptPanel(QObject* parent = nullptr);
    ~PromptPanel() override;

    void ShowPromptText(const QString& text, bool isError);

    bool visible() const { return visible_; }

    ui::Text* promptText;
    // The clipping strip; the text's x is its left edge measured from the strip's centre.
    ui::Group* maskTransfrom;
    const float moveSpeed = 100;
    QPointF moveTargetPosition;

  signals:
    void visibleChanged();

  private:
    // A modal screen or a decision is open.
    static bool IsZanTing();
    void SetVisible(bool visible);
    platform::Task Slide();

    bool visible_ = false;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
