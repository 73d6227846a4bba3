#pragma once
// A text of lines, each value with its caption, given together so that a caption can never part from its
// value. The text is the values joined by "\r\n", as the game writes it; the views draw every line beside
// its own caption.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>

#include <QString>
#include "ui/CaptionedLine.h"
#include "ui/Text.h"

namespace jcyl::ui {

class CaptionedText : public jcyl::ui::Text {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiCaptionedText)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QList<QObject*> lines READ Lines NOTIFY linesChanged)

  public:
    struct Line {
        QString caption;
        QString value;
    };

    explicit CaptionedText(QObject* parent = nullptr) : Text(parent) {}

    // Sets the lines and the text; each line takes the text's font size, colour and alignment.
    void SetLines(const QList<Line>& lines);
    const QList<CaptionedLine*>& lines() const { return lines_; }
    QList<QObject*> Lines() const;

  signals:
    void linesChanged();

  private:
    QList<CaptionedLine*> lines_;
};

}  // namespace jcyl::ui
