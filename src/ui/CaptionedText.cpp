#include "ui/CaptionedText.h"

#include <QStringList>

namespace jcyl::ui {

void CaptionedText::SetLines(const QList<Line>& lines) {
    // A row keeps its captions from one doctor to the next, so its line elements are made once; old ones
    // go after the frame, as the views may still be drawing them.
    const bool remade = lines_.size() != lines.size();
    if (remade) {
        for (CaptionedLine* line : lines_)
            line->deleteLater();
        lines_.clear();
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines_.append(new CaptionedLine(this));
    }
    QStringList values;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        CaptionedLine* line = lines_[i];
        line->setCaption(lines[i].caption);
        line->setText(lines[i].value);
        line->setFontSize(baseFontSize());
        line->setColor(color());
        line->setAlignment(alignment());
        values.append(lines[i].value);
    }
    setText(values.join(QStringLiteral("\r\n")));
    if (remade) emit linesChanged();
}

QList<QObject*> CaptionedText::Lines() const {
    QList<QObject*> list;
    for (CaptionedLine* line : lines_)
        list.append(line);
    return list;
}

}  // namespace jcyl::ui
