#pragma once
// Numbers as the driver and the options take them: decimal digits with an optional leading "-", nothing
// before or after them. A value outside its type is refused rather than wrapped, a fraction is no
// integer, and NaN and the infinities are no number at all.

#include <QStringView>
#include <cstdint>
#include <optional>

namespace jcyl::driver {

std::optional<std::int64_t> ParseStrictInt64(QStringView text);
std::optional<std::uint64_t> ParseStrictUInt64(QStringView text);
std::optional<int> ParseStrictInt(QStringView text);
// A finite decimal number: "3", "-0.25", "1e3".
std::optional<double> ParseStrictDouble(QStringView text);
// "true" or "false".
std::optional<bool> ParseStrictBool(QStringView text);

}  // namespace jcyl::driver
