#pragma once
// The consent screen of a first start: the user agreement and the privacy policy, each opened in the
// browser by its button, and the choice to agree (the start continues and is not asked again on this
// device) or to decline (a question whether to quit). It is no modal screen: no hospital is open yet.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <functional>

#include "ui/Button.h"
#include "ui/Text.h"

namespace jcyl {

class YinSiZhengCeSelectPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(jcyl::ui::Text* biaoTiText MEMBER biaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* neiRongText MEMBER neiRongText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* yongHuXieYiButton MEMBER yongHuXieYiButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* yinSiZhengCeButton MEMBER yinSiZhengCeButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* juJueButton MEMBER juJueButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* tongYiButton MEMBER tongYiButton CONSTANT)

  public:
    explicit YinSiZhengCeSelectPanel(QObject* parent = nullptr);
    ~YinSiZhengCeSelectPanel() override;

    // Runs action at once when consent was given before; otherwise shows the screen, with the save slot
    // screen's music, and keeps action for the agreement.
    void ShowPanel(std::function<void()> action);
    // 0 the user agreement, 1 the privacy policy: opened in the browser; the screen stays.
    Q_INVOKABLE void OnNeiRongButtonClick(int p);
    // 0 declines, 1 agrees.
    Q_INVOKABLE void OnButtonClick(int p);

    bool visible() const { return visible_; }

    std::function<void()> action;
    ui::Text* biaoTiText;
    ui::Text* neiRongText;
    ui::Button* yongHuXieYiButton;
    ui::Button* yinSiZhengCeButton;
    ui::Button* juJueButton;
    ui::Button* tongYiButton;

  signals:
    void visibleChanged();

  private:
    void SetVisible(bool visible);

    bool visible_ = false;
};

}  // namespace jcyl
