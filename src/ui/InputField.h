#pragma once
// A text input element of a screen: what the player has typed; the views write it back as they type.

#include <QObject>
#include <QString>

namespace jcyl::ui {

class InputField : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

  public:
    explicit InputField(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text_ == text) return;
        text_ = text;
        emit textChanged();
    }
    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        emit visibleChanged();
    }

  signals:
    void textChanged();
    void visibleChanged();

  private:
    QString text_;
    bool visible_ = true;
};

}  // namespace jcyl::ui
