#pragma once
// What every element of a screen has: it can be shown or hidden. Where the views draw it inside another
// element (a button in a bar, a row in a screen), it knows that parent, and it shows on screen only while
// it and all its parents are visible. An element that a screen's handler sits behind carries that
// handler's click event (ui/ClickEvent.h).

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>
#include <memory>

#include "ui/ClickEvent.h"

namespace jcyl::ui {

class Element : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiElement)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

  public:
    explicit Element(QObject* parent = nullptr) : QObject(parent) {}

    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        emit visibleChanged();
    }

    // The element the views draw this one in; it must outlive this one (the same screen's, or the
    // screen's own panelGo). Null for an element drawn straight on its screen.
    Element* parentElement() const { return parentElement_; }
    void setParentElement(Element* parentElement) { parentElement_ = parentElement; }
    // Visible together with every parent: what a player can see.
    bool visibleInHierarchy() const {
        for (const Element* e = this; e; e = e->parentElement_)
            if (!e->visible_) return false;
        return true;
    }

    // The element's click event; null until a handler or a listener is given one.
    const std::shared_ptr<ClickEvent>& clickEvent() const { return clickEvent_; }
    ClickEvent& onClick() {
        if (!clickEvent_) clickEvent_ = std::make_shared<ClickEvent>();
        return *clickEvent_;
    }
    void setClickEvent(std::shared_ptr<ClickEvent> clickEvent) { clickEvent_ = std::move(clickEvent); }
    // Whether a handler sits behind the element (a button, a row), or it only shows something.
    bool carriesButton() const { return clickEvent_ && clickEvent_->HasHandler(); }
    // What a screen reader calls the element: a button's label, a text's words, a row's name. Empty for
    // an element that says nothing of itself (a group, a picture).
    virtual QString AccessibleName() const { return {}; }

  signals:
    void visibleChanged();

  private:
    bool visible_ = true;
    Element* parentElement_ = nullptr;
    std::shared_ptr<ClickEvent> clickEvent_;
};

}  // namespace jcyl::ui
