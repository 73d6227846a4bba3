#pragma once
// What a name typed by the player must be to be used: something visible, not too long, no invisible
// character (controls, zero-width and direction marks, the byte-order mark), no banned word. The save
// slot screen (hospitals) and the rename screen (doctors) refuse with their own texts, in this order.

#include <QString>
#include <functional>

namespace jcyl {

class NameRules {
  public:
    // The texts of one screen's refusals; the banned one is built with the word found.
    struct Refusals {
        QString empty;  // nothing visible
        QString tooLong;
        std::function<QString(const QString& pingBiCi)> banned;
    };
    static const QString kBuKeJianZiFuText;
    // The longest names the naming screens take: a hospital's as typed (its slot keeps it with "医院"
    // after it) and a doctor's.
    static constexpr int kMaxYiYuanNameLength = 10;
    static constexpr int kMaxYiShengNameLength = 10;

    // The first refusal of the name, or the empty string when it can be used as typed.
    static QString Refusal(const QString& name, int maxLength, const Refusals& refusals);
    // Whether some character of the name shows: anything but spaces and invisible characters.
    static bool HasVisibleCharacter(const QString& name);
    // Whether the name holds a control or format character, a line or paragraph separator, a lone half of
    // a surrogate pair, or a filler that draws nothing.
    static bool HasInvisibleCharacter(const QString& name);
    // Whether a name read from a slot is one a naming screen could have given: something visible, at most
    // maxLength long, no invisible character. Banned words are not looked for: the list may have grown
    // since the name was given.
    static bool IsStoredName(const QString& name, int maxLength);
};

}  // namespace jcyl
