#pragma once
// OpenCC's t2s conversion without OpenCC, from its two dictionaries as text (the format opencc_dict
// writes: a key, a tab, its values separated by spaces, a line each): the text is cut into the longest
// phrases TSPhrases knows, and each piece is converted by the phrases first and the characters
// (TSCharacters) second, every key taking its first value, as t2s.json tells OpenCC to. The browser build
// carries the dictionaries dumped from Debian's libopencc-data, the data the desktop's OpenCC reads.

#include <QHash>
#include <QString>
#include <QStringView>

namespace jcyl::platform {

class JianTiTable {
  public:
    // False, with the line, when a dictionary has a line that is no entry; the table is then empty.
    bool Load(const QString& phrases, const QString& characters, QString* error);
    bool IsEmpty() const { return phrases_.isEmpty() && characters_.isEmpty(); }
    QString Convert(const QString& text) const;

  private:
    struct Dict {
        QHash<QString, QString> values;
        qsizetype longest = 0;
        bool isEmpty() const { return values.isEmpty(); }
        // The length of the longest key that text begins with, 0 when none.
        qsizetype Match(QStringView text) const;
    };
    static bool Parse(const QString& text, Dict* dict, QString* error);
    void ConvertPiece(QStringView piece, QString* out) const;

    Dict phrases_;
    Dict characters_;
};

}  // namespace jcyl::platform
