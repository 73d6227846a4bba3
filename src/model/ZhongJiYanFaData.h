#pragma once
// The progress of one ultimate research project: the patients cured towards it and what the director
// decided once it was complete.

#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "core/Records.h"

namespace jcyl {

class ZhongJiYanFaData {
  public:
    explicit ZhongJiYanFaData(std::shared_ptr<ZhongJiData> data) : zhongJiData(std::move(data)) {}

    std::shared_ptr<ZhongJiData> zhongJiData;
    std::int64_t yiZhiYuBingRenShuLiang = 0;
    enZhongJiShouQuanType shouQuanType = enZhongJiShouQuanType::NULL_;
    int zhuanLiHuoLiCiShu = 0;

    // Cured patients over the patients needed, to 4 decimals, at most 1; complete at 1.
    double GetYanFaJinDu() const;
    // Years of patent income left.
    int GetZhuanLiShengYuShiJian() const { return zhongJiData->zhuanLiShiJian - zhuanLiHuoLiCiShu; }
};

}  // namespace jcyl
