#include "data/NameRules.h"

#include "data/GameDatas.h"

namespace jcyl {

namespace {

// Letters that draw nothing: the Hangul fillers and the blank Braille pattern.
bool IsFiller(char32_t c) {
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
}

bool IsInvisible(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return IsFiller(c);
    }
}

// Calls f with each code point of the text; a lone half of a surrogate pair is passed as itself.
template <typename F>
bool AnyCodePoint(const QString& text, F f) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (f(c)) return true;
    }
    return false;
}

}  // namespace

const QString NameRules::kBuKeJianZiFuText = QStringLiteral("名字中不能包含不可见字符！");

QString NameRules::Refusal(const QString& name, int maxLength, const Refusals& refusals) {
    if (!HasVisibleCharacter(name)) return refusals.empty;
    if (name.size() > maxLength) return refusals.tooLong;
    if (HasInvisibleCharacter(name)) return kBuKeJianZiFuText;
    if (const QString word = GameDatas::GetPingBiCi(name); !word.isEmpty()) return refusals.banned(word);
    return QString();
}

bool NameRules::IsStoredName(const QString& name, int maxLength) {
    return name.size() <= maxLength && HasVisibleCharacter(name) && !HasInvisibleCharacter(name);
}

bool NameRules::HasVisibleCharacter(const QString& name) {
    return AnyCodePoint(name, [](char32_t c) { return !QChar::isSpace(c) && !IsInvisible(c); });
}

bool NameRules::HasInvisibleCharacter(const QString& name) {
    return AnyCodePoint(name, IsInvisible);
}

}  // namespace jcyl
