#pragma once
// A text input element of a screen: what the player has typed; the views write it back as they type.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include <QString>
#include "ui/Element.h"

namespace jcyl::ui {

class InputField : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiInputField)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

  public:
    explicit InputField(QObject* parent = nullptr) : Element(parent) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text_ == text) return;
        text_ = text;
        emit textChanged();
    }

  signals:
    void textChanged();

  private:
    QString text_;
};

}  // namespace jcyl::ui
