#pragma once
// The waiting panel: "加载中…" with the time waited so far, counted up once a second until it is closed.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include "platform/Scheduler.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace jcyl {

class WaitPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(jcyl::ui::Text* loadingText MEMBER loadingText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* closeButton MEMBER closeButton CONSTANT)

  public:
    explicit WaitPanel(QObject* parent = nullptr);
    ~WaitPanel() override;

    void ShowPanel();
    Q_INVOKABLE void OnCloseButtonClick();

    bool visible() const { return visible_; }

    ui::Text* loadingText;
    // Drawn as an icon; its label is the icon's accessible name.
    ui::Button* closeButton;

  signals:
    void visibleChanged();

  private:
    void SetVisible(bool visible);
    platform::Task Count();

    bool visible_ = false;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
