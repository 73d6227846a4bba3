#pragma once
// What every element of a screen has: it can be shown or hidden.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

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

  signals:
    void visibleChanged();

  private:
    bool visible_ = true;
};

}  // namespace jcyl::ui
