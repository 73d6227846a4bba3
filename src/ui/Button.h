#pragma once
// A button element of a screen: its label, whether it shows and whether it can be pressed. The press
// itself goes to the screen's handler (OnXxxClick), never to the element.

#include <QObject>
#include <QString>

namespace jcyl::ui {

class Button : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

  public:
    explicit Button(QObject* parent = nullptr) : QObject(parent) {}

    const QString& label() const { return label_; }
    void setLabel(const QString& label) {
        if (label_ == label) return;
        label_ = label;
        emit labelChanged();
    }
    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        emit visibleChanged();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        if (enabled_ == enabled) return;
        enabled_ = enabled;
        emit enabledChanged();
    }

  signals:
    void labelChanged();
    void visibleChanged();
    void enabledChanged();

  private:
    QString label_;
    bool visible_ = true;
    bool enabled_ = true;
};

}  // namespace jcyl::ui
