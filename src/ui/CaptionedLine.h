#pragma once
// One line of a captioned text: the value as the game writes it (a text element of its own) and the
// caption it stands beside.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include <QString>
#include "ui/Text.h"

namespace jcyl::ui {

class CaptionedLine : public jcyl::ui::Text {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiCaptionedLine)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

  public:
    explicit CaptionedLine(QObject* parent = nullptr) : Text(parent) {}

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) {
        if (caption_ == caption) return;
        caption_ = caption;
        emit captionChanged();
    }

  signals:
    void captionChanged();

  private:
    QString caption_;
};

}  // namespace jcyl::ui
