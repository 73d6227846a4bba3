/*
 * Parses text into numbers and booleans, returning nullopt for anything not written exactly as
 * expected. A pattern first fixes the spelling, then Qt converts and reports overflow; the int
 * parser narrows the 64-bit result.
 */
#include "driver/StrictNumber.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <limits>

namespace jcyl::driver {

namespace {

bool Matches(const QRegularExpression& re, QStringView text) {
    return re.match(text).hasMatch();
}

// The anchors are needed because Matches searches anywhere in the text. Qt's conversions alone
// would also take surrounding spaces or a leading "+".
const QRegularExpression kInteger(QStringLiteral("^-?[0-9]+$"));
const QRegularExpression kUnsigned(QStringLiteral("^[0-9]+$"));
const QRegularExpression kDecimal(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));

}  // namespace

std::optional<std::int64_t> ParseStrictInt64(QStringView text) {
    if (!Matches(kInteger, text)) return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // "9223372036854775808" fits the pattern but not the type, so ok is false.
    return ok ? std::optional<std::int64_t>(n) : std::nullopt;
}

std::optional<std::uint64_t> ParseStrictUInt64(QStringView text) {
    if (!Matches(kUnsigned, text)) return std::nullopt;
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(n) : std::nullopt;
}

std::optional<int> ParseStrictInt(QStringView text) {
    const std::optional<std::int64_t> n = ParseStrictInt64(text);
    // 2147483648 parses in 64 bits and is refused here before the cast.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<double> ParseStrictDouble(QStringView text) {
    if (!Matches(kDecimal, text)) return std::nullopt;
    bool ok = false;
    const double d = text.toDouble(&ok);
    // "1e999" passes the pattern but is too large for a finite double.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<bool> ParseStrictBool(QStringView text) {
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

}  // namespace jcyl::driver
