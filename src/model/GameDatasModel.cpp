// The operations of GameDatas that serve the hospital model: hiring and removing doctors, the raise
// ratio, the disease-level mix, department reputation and the strategy price.
#include <cstdint>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

bool GameDatas::AddPlayerYiSheng(int ysId, enZhaoPinType zhaoPinType) {
    auto muBan = yiShengs.find(ysId);
    if (muBan == yiShengs.end() || !yiYuan) return false;
    if (yiYuan->playerYiShengs.find(ysId) != yiYuan->playerYiShengs.end()) return false;
    std::shared_ptr<YiSheng> yiSheng = muBan->second->CopyYiShengData();
    yiYuan->playerYiShengs.emplace(ysId, yiSheng);
    yiSheng->isZuoZhen = true;
    yiSheng->zhiWuGongZuoStartTime = yiYuan->yiYuanDateTimeNow;
    yiSheng->chuShengShiJian = yiYuan->yiYuanDateTimeNow.addYears(-yiSheng->renYuanAge);
    yiSheng->isLieTouZhaoPin = zhaoPinType == enZhaoPinType::LieTouZhaoPin;
    yiSheng->RefreshZhiYuLvs();
    SavePlayerYiShengData();
    return true;
}

void GameDatas::RemovePlayerYiSheng(const std::shared_ptr<YiSheng>& yiSheng) {
    if (!yiYuan || !yiSheng) return;
    auto it = yiYuan->playerYiShengs.find(yiSheng->ysId);
    if (it != yiYuan->playerYiShengs.end() && it->second == yiSheng) yiYuan->playerYiShengs.erase(it);
    SavePlayerYiShengData();
    SaveBingRenDatas();
    SaveYiShengQingXuDatas();
    SaveYanJiuYuan();
}

float GameDatas::GetJiaXinBiLi() {
    return RoundHalfEvenF(static_cast<float>(ReadPiZhunJiaXinCiShu()) * 0.05f + 0.1f, 2);
}

std::vector<double> GameDatas::GetJiBingDengJiGaiLvs(const KeShi& keShi) {
    enYiYuanDengJi g = yiYuan->yiYuanDengJi;
    if (g <= enYiYuanDengJi::SanJiJiaDeng) {
        auto biaoZhun = jiBiDengJiKeShiDengJis.find(g);
        if (biaoZhun != jiBiDengJiKeShiDengJis.end() && biaoZhun->second < keShi.keShiDengJi)
            g = static_cast<enYiYuanDengJi>(ToInt(g) + 1);
    }
    auto rates = jiBingDengJiRates.find(g);
    return rates != jiBingDengJiRates.end() ? rates->second : std::vector<double>();
}

void GameDatas::AddKeShiShengWang(KeShi& keShi, int addShengWang) {
    // Wraps at 32 bits, as the days' reputation does: a slot may hold any reputation.
    keShi.keShiShengWang = static_cast<int>(static_cast<std::uint32_t>(keShi.keShiShengWang) +
                                            static_cast<std::uint32_t>(addShengWang));
    SavePlayerKeShiData();
}

std::int64_t GameDatas::GetYanFaCeLueHuaFei() {
    std::int64_t n = 0;
    if (yiYuan)
        for (const auto& entry : yiYuan->playerkeShis)
            n += entry.second->isCeLue ? 1 : 0;
    return 200000 * (1 + n);
}

}  // namespace jcyl
