#pragma once
// Sums of money that stop at the limits of 64 bits instead of overflowing: a value read from a save can
// be as large as the type allows, and adding to it must never be undefined.

#include <cstdint>
#include <limits>

namespace jcyl {

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace jcyl
