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

// One more than the largest member value: the size of a table indexed by the enumeration's values.
template <typename E>
constexpr std::size_t EnumValueCount() {
    std::size_t n = 0;
    for (const EnumMember& m : EnumTraits<E>::members)
        if (m.value + 1u > n) n = m.value + 1u;
    return n;
}

template <typename E>
const EnumMember* FindEnumMember(E e) {
    for (const EnumMember& m : EnumTraits<E>::members)
        if (m.value == static_cast<std::uint8_t>(e)) return &m;
    return nullptr;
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
    int n = text.trimmed().toInt(&ok);
    if (!ok) return false;
    for (const EnumMember& m : EnumTraits<E>::members) {
        if (m.value == n) {
            *out = static_cast<E>(m.value);
            return true;
        }
    }
    return false;
}

template <typename E>
bool IsEnumMember(int n) {
    for (const EnumMember& m : EnumTraits<E>::members)
        if (m.value == n) return true;
    return false;
}

template <typename E>
E EnumFromInt(int n) {
    return static_cast<E>(static_cast<std::uint8_t>(n));
}

}  // namespace jcyl
