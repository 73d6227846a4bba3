#pragma once
// A button element of a screen: its label, whether it shows and whether it can be pressed. The press
// itself goes to the screen's handler (OnXxxClick), never to the element.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include <QString>
#include "ui/Element.h"

namespace jcyl::ui {

class Button : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiButton)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

  public:
    explicit Button(QObject* parent = nullptr) : Element(parent) {}

    const QString& label() const { return label_; }
    void setLabel(const QString& label) {
        if (label_ == label) return;
        label_ = label;
        emit labelChanged();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        if (enabled_ == enabled) return;
        enabled_ = enabled;
        emit enabledChanged();
    }

  signals:
    void labelChanged();
    void enabledChanged();

  private:
    QString label_;
    bool enabled_ = true;
};

}  // namespace jcyl::ui
