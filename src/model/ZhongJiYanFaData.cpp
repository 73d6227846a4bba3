#include "model/ZhongJiYanFaData.h"

#include <algorithm>

#include "core/CommonDefine.h"

namespace jcyl {

double ZhongJiYanFaData::GetYanFaJinDu() const {
    // A project that needs no patients is complete from the start.
    if (zhongJiData->zhiYuBingRenShuLiang <= 0) return 1.0;
    const float jinDu =
        static_cast<float>(yiZhiYuBingRenShuLiang) / static_cast<float>(zhongJiData->zhiYuBingRenShuLiang);
    return std::min(RoundHalfEven(static_cast<double>(jinDu), 4), 1.0);
}

}  // namespace jcyl
