#pragma once
// Reading a statistics month: one counter, or a kind summed over levels and departments. A level,
// kind or department the month holds no entry for counts 0.

#include <cstdint>

#include "model/TongJi.h"

namespace jcyl {

// The levels of one kind of one department; null when the month has none.
inline const TongJiDengJi* TongJiLevels(const TongJiData& month, enKeShi eKeShi, enTongJiType type) {
    auto keShi = month.find(eKeShi);
    if (keShi == month.end()) return nullptr;
    auto levels = keShi->second.find(type);
    return levels != keShi->second.end() ? &levels->second : nullptr;
}

inline std::int64_t TongJiValue(const TongJiData& month, enKeShi eKeShi, enTongJiType type,
                                int jiBingDengJi) {
    const TongJiDengJi* levels = TongJiLevels(month, eKeShi, type);
    if (!levels) return 0;
    auto level = levels->find(jiBingDengJi);
    return level != levels->end() ? level->second : 0;
}

// One department's kind over every level.
inline std::int64_t TongJiSum(const TongJiData& month, enKeShi eKeShi, enTongJiType type) {
    std::int64_t sum = 0;
    if (const TongJiDengJi* levels = TongJiLevels(month, eKeShi, type))
        for (const auto& level : *levels)
            sum += level.second;
    return sum;
}

// The hospital's kind over every department and level.
inline std::int64_t TongJiSum(const TongJiData& month, enTongJiType type) {
    std::int64_t sum = 0;
    for (const auto& keShi : month)
        sum += TongJiSum(month, keShi.first, type);
    return sum;
}

}  // namespace jcyl
