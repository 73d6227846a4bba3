#pragma once
// A button element of a screen: its label, whether it shows, whether it can be pressed, whether it
// destroys something (drawn red), whether what it opens is still locked behind a grade (drawn with a
// padlock, yet pressable, so that it says when it opens) and, for one option of a choice, whether it is the
// chosen one. The press itself goes to the screen's handler (OnXxxClick), never to the element.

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
    Q_PROPERTY(bool destructive READ destructive WRITE setDestructive NOTIFY destructiveChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)

  public:
    explicit Button(QObject* parent = nullptr) : Element(parent) {}

    const QString& label() const { return label_; }
    QString AccessibleName() const override { return label_; }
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

    bool destructive() const { return destructive_; }
    void setDestructive(bool destructive) {
        if (destructive_ == destructive) return;
        destructive_ = destructive;
        emit destructiveChanged();
    }

    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        if (checked_ == checked) return;
        checked_ = checked;
        emit checkedChanged();
    }

    bool locked() const { return locked_; }
    void setLocked(bool locked) {
        if (locked_ == locked) return;
        locked_ = locked;
        emit lockedChanged();
    }

  signals:
    void lockedChanged();
    void labelChanged();
    void enabledChanged();
    void destructiveChanged();
    void checkedChanged();

  private:
    QString label_;
    bool enabled_ = true;
    bool destructive_ = false;
    bool checked_ = false;
    bool locked_ = false;
};

}  // namespace jcyl::ui
