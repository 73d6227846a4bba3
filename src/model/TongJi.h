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
    // DoTongJi for one department and kind, level after level: the day's flow counts each department's
    // levels with the maps found once instead of once a level.
    class Counter {
      public:
        Counter(TongJi& tongJi, enKeShi eKeShi, enTongJiType tongJiType);
        void Add(int jiBingDengJi, std::int64_t shuZhi);

      private:
        TongJi& tongJi_;
        enKeShi eKeShi_;
        enTongJiType tongJiType_;
        // Found at the first count, so that a kind nothing was counted in is left as DoTongJi leaves it.
        TongJiDengJi* day_ = nullptr;
        TongJiDengJi* month_ = nullptr;
    };
    std::int64_t GetShangYueShouYi(enKeShi eKeShi) const;
    void DoKeShiShengWang();
};

}  // namespace jcyl
