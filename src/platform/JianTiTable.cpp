#include "platform/JianTiTable.h"

#include <QStringList>

namespace jcyl::platform {

namespace {

// One character: a pair of surrogates counts as one, as OpenCC steps through UTF-8 by code points.
qsizetype CharLength(QStringView text) {
    return text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

qsizetype JianTiTable::Dict::Match(QStringView text) const {
    for (qsizetype n = std::min(longest, text.size()); n > 0; --n)
        if (values.contains(text.first(n).toString())) return n;
    return 0;
}

bool JianTiTable::Parse(const QString& text, Dict* dict, QString* error) {
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        const qsizetype tab = line.indexOf(u'\t');
        const QStringView key = tab > 0 ? line.first(tab) : QStringView();
        const QStringView value = tab > 0 ? line.sliced(tab + 1).split(u' ').front() : QStringView();
        if (key.isEmpty() || value.isEmpty()) {
            *error = QStringLiteral("line %1 is no entry: %2").arg(number).arg(line.toString());
            return false;
        }
        dict->values.insert(key.toString(), value.toString());
        dict->longest = std::max(dict->longest, key.size());
    }
    return true;
}

bool JianTiTable::Load(const QString& phrases, const QString& characters, QString* error) {
    phrases_ = Dict();
    characters_ = Dict();
    if (Parse(phrases, &phrases_, error) && Parse(characters, &characters_, error)) return true;
    phrases_ = Dict();
    characters_ = Dict();
    return false;
}

void JianTiTable::ConvertPiece(QStringView piece, QString* out) const {
    while (!piece.isEmpty()) {
        qsizetype n = phrases_.Match(piece);
        const Dict* dict = &phrases_;
        if (n == 0) {
            n = characters_.Match(piece);
            dict = &characters_;
        }
        if (n == 0) {
            n = CharLength(piece);
            out->append(piece.first(n));
        } else {
            out->append(dict->values.value(piece.first(n).toString()));
        }
        piece = piece.sliced(n);
    }
}

QString JianTiTable::Convert(const QString& text) const {
    QString out;
    out.reserve(text.size());
    QStringView rest(text);
    // The run of characters no phrase starts in is one piece; each phrase found is a piece of its own.
    QStringView run = rest.first(0);
    while (!rest.isEmpty()) {
        const qsizetype n = phrases_.Match(rest);
        if (n == 0) {
            const qsizetype c = CharLength(rest);
            run = QStringView(run.data(), run.size() + c);
            rest = rest.sliced(c);
            continue;
        }
        ConvertPiece(run, &out);
        ConvertPiece(rest.first(n), &out);
        rest = rest.sliced(n);
        run = rest.first(0);
    }
    ConvertPiece(run, &out);
    return out;
}

}  // namespace jcyl::platform
