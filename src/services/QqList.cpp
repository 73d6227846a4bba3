/*
 * Splits a text at line feeds and keeps the digit-only pieces in order, duplicates included.
 */
#include "services/QqList.h"

#include <QRegularExpression>

namespace jcyl {

QStringList QqList::Candidates(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]{5,12}$"));
    QStringList candidates;
    for (QString piece : text.split(u'\n')) {
        // A CRLF line end leaves this carriage return, which would fail the match.
        if (piece.endsWith(u'\r')) piece.chop(1);
        if (number.match(piece).hasMatch()) candidates.append(piece);
    }
    return candidates;
}

}  // namespace jcyl
