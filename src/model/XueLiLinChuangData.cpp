#include "model/XueLiLinChuangData.h"

#include <algorithm>

#include "model/YiSheng.h"

namespace jcyl {

double XueLiLinChuangData::GetShengJiGaiLv(const YiSheng& yiSheng, bool isJiSuanQingXu) const {
    double p = shengJiGaiLv + peiYangAddShengJiGaiLv * yiSheng.peiYangCiShu;
    if (isJiSuanQingXu) {
        if (yiSheng.HasQingXu(enYiShengQingXu::KaoShiLvJiangDi)) p *= 0.5;
        if (yiSheng.HasQingXu(enYiShengQingXu::KaoShiLvZengJia)) p *= 2;
    }
    return std::clamp(p, 0.0, 1.0);
}

}  // namespace jcyl
