#pragma once
// Names, display names and parsing of the game's enumerations.

#include <QString>
#include <cstddef>

#include "core/Enums.h"

namespace jcyl {

template <typename E>
constexpr int ToInt(E e) {
    return static_cast<int>(static_cast<std::uint8_t>(e));
}

// The position of a member in EnumTraits<E>::members (0 to EnumCount<E> - 1), for arrays indexed by an
// enumeration; a value that names no member gives a position outside that range.
template <typename E>
constexpr int EnumIndex(E e) {
    return ToInt(e) - EnumTraits<E>::members[0].value;
}

template <typename E>
constexpr bool IsEnumMember(int n) {
    const int i = n - EnumTraits<E>::members[0].value;
    return i >= 0 && i < EnumCount<E>;
}

template <typename E>
const EnumMember* FindEnumMember(E e) {
    return IsEnumMember<E>(ToInt(e)) ? &EnumTraits<E>::members[EnumIndex(e)] : nullptr;
}

// The member name as saves and tables write it ("NULL", "YiJiBingDeng"); a value that names no member
// is written as its number.
template <typename E>
QString EnumName(E e) {
    const EnumMember* m = FindEnumMember(e);
    return m ? QString::fromLatin1(m->name) : QString::number(ToInt(e));
}

// The display name; the member name for enumerations without display names.
template <typename E>
QString EnumDisplayName(E e) {
    const EnumMember* m = FindEnumMember(e);
    if (!m) return QString::number(ToInt(e));
    return m->display ? QString::fromUtf8(m->display) : QString::fromLatin1(m->name);
}

// Parses a member name or a decimal number; a number must name a member. Returns false on failure.
template <typename E>
bool ParseEnum(const QString& text, E* out) {
    for (const EnumMember& m : EnumTraits<E>::members) {
        if (text == QLatin1String(m.name)) {
            *out = static_cast<E>(m.value);
            return true;
        }
    }
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || !IsEnumMember<E>(n)) return false;
    *out = static_cast<E>(n);
    return true;
}

template <typename E>
E EnumFromInt(int n) {
    return static_cast<E>(static_cast<std::uint8_t>(n));
}

}  // namespace jcyl
