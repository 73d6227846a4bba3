#pragma once
// The base of every modal screen: it counts the open modal screens and freezes game time while any is open.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>
#include <vector>

#include "ui/Button.h"
#include "ui/Group.h"

namespace jcyl {

class BasePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
    // Grows each time a modal screen opens; the views stack modal screens by it, so that the screen opened
    // last covers the others whichever subsystem drew them.
    Q_PROPERTY(int openOrder READ OpenOrder NOTIFY openChanged)
    // The close button of the screen's frame.
    Q_PROPERTY(jcyl::ui::Button* backButton MEMBER backButton CONSTANT)
    // The screen as an element, for a view that tells where it draws the screen (the guide's panel to read).
    Q_PROPERTY(jcyl::ui::Group* panelGo MEMBER panelGo CONSTANT)

  public:
    explicit BasePanel(QObject* parent = nullptr);
    ~BasePanel() override;

    // Open modal screens; 0 at program start and never reset.
    static int basePanelCount;

    void ShowPanelNoHideMainPanel();
    virtual void ShowPanel();
    Q_INVOKABLE virtual void OnBackButtonClick();
    // The Android back key or Esc while this is the topmost screen: its back button, unless the screen
    // says otherwise.
    virtual void OnBackKey() { OnBackButtonClick(); }

    bool IsOpen() const { return isOpen_; }
    int OpenOrder() const { return openOrder_; }
    // Open and not covered by a later modal screen: the one screen a tap reaches.
    bool IsTopmost() const { return isOpen_ && TopmostCovering() == this; }
    // Whether the screen covers those under it. The guide's mask does not: it lets taps through to its
    // target and decides itself which (ObjectRegistry's tap gate).
    virtual bool CoversScreens() const { return true; }
    // The open screen that covers the others, the most recently opened one; null when none does.
    static BasePanel* TopmostCovering();
    // The game's name of the screen ("SelectPanel"); the driver reports it.
    virtual QString PanelName() const {
        return QString::fromLatin1(metaObject()->className()).section(u':', -1);
    }
    // The modal screens open now, the most recently opened last.
    static const std::vector<BasePanel*>& OpenPanels() { return openPanels_; }

    // The screen itself as the root of its elements' parent links: visible exactly while it is open.
    ui::Group* panelGo;
    // Bound to OnBackButtonClick; a guide step may point at it.
    ui::Button* backButton;

  signals:
    void openChanged();

  private:
    bool isOpen_ = false;
    int openOrder_ = 0;
    static int openCount_;
    static std::vector<BasePanel*> openPanels_;
};

}  // namespace jcyl
