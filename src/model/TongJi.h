#pragma once
// The hospital's statistics: admitted patients, cured patients and income per department, kind and
// disease level, for today, the running month and the month before; and the daily reputation update.

#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "data/GameDatas.h"

namespace jcyl {

using TongJiDengJi = OrderedMap<int, std::int64_t>;            // disease level -> total
using TongJiLeiXing = OrderedMap<enTongJiType, TongJiDengJi>;  // kind -> levels
using TongJiData = OrderedMap<enKeShi, TongJiLeiXing>;         // department -> kinds

class TongJi {
  public:
    TongJi();

    std::shared_ptr<TongJiData> tongJi_Day;     // today; not saved
    std::shared_ptr<TongJiData> tongJi_Month;   // the running month (16th to 15th)
    std::shared_ptr<TongJiData> tongJi_Month2;  // last month

    // Every department and kind with an empty level map.
    static std::shared_ptr<TongJiData> NewTongJiData();

    void InitTongJiDay();
    // A new running month; whoever holds the old one keeps it (the monthly report makes it last month).
    void InitTongJiMonth();
    void DoTongJi(enKeShi eKeShi, enTongJiType tongJiType, int jiBingDengJi, std::int64_t shuZhi);
    std::int64_t GetShangYueShouYi(enKeShi eKeShi) const;
    void DoKeShiShengWang();
};

}  // namespace jcyl
