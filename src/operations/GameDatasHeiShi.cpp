// The black market's drawing: four different catalogue items per department, each at a random step of its
// list price.
#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "data/GameDatas.h"

namespace jcyl {

namespace {
constexpr int kHeiShiMeiKeShiShuLiang = 4;
}

std::vector<std::shared_ptr<SheBeiData>> GameDatas::RefreshHeiShiLieBiao() {
    std::vector<std::shared_ptr<SheBeiData>> list;
    for (int k = 1; k < EnumCount<enKeShi>; ++k) {
        const auto keShi = static_cast<enKeShi>(k);
        std::vector<std::shared_ptr<SheBeiData>> pool;
        for (const auto& [id, sheBei] : sheBeiDatas)
            if (sheBei->eKeShi == keShi) pool.push_back(sheBei);
        // A department with fewer items than offers has them all on offer.
        for (int n = 0; n < kHeiShiMeiKeShiShuLiang && !pool.empty(); ++n) {
            const int index = CommonDefine::RandomInt(0, static_cast<int>(pool.size()) - 1);
            auto offer = pool[static_cast<std::size_t>(index)]->Clone();
            pool.erase(pool.begin() + index);
            const int step = CommonDefine::RandomHit(heiShiJiaGeGaiLv);
            const float factor = RoundHalfEvenF(static_cast<float>(step) * 0.1f + 0.1f, 1);
            offer->sheBeiJiaGe = static_cast<std::int64_t>(factor * static_cast<float>(offer->sheBeiJiaGe));
            list.push_back(std::move(offer));
        }
    }
    SaveHeiShiLieBiao(list);
    return list;
}

}  // namespace jcyl
