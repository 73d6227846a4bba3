// The day's patient flow of the day loop: every department admits, treats and discharges its patients,
// the day's income is booked at once, and the statistics, reputations and equipment follow.
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {

void YiYuanShiJianManager::CheckBingRenChuRuYuan() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // A hospital opened without a slot (the headless spine) has no statistics read for it yet.
    if (!GameDatas::tongJi) GameDatas::tongJi = std::make_shared<TongJi>();
    TongJi& tongJi = *GameDatas::tongJi;

    tongJi.InitTongJiDay();
    // Research and equipment stay as they are while the day's patients come and go.
    for (const auto& entry : yiYuan.playerkeShis)
        entry.second->FixZhiYuLvJiaChengs();
    for (const auto& entry : yiYuan.playerYiShengs) {
        entry.second->zhiLiaoBingRenDatas.clear();
        entry.second->InitGongZuoQiangDu();
    }

    std::int64_t shouYi = 0;
    for (int k = ToInt(enKeShi::NeiKe); k <= ToInt(enKeShi::KouQiangKe); ++k) {
        auto keShi = yiYuan.playerkeShis.find(static_cast<enKeShi>(k));
        if (keShi != yiYuan.playerkeShis.end()) shouYi += keShi->second->DoJieZhenBingRen();
    }
    for (const auto& entry : yiYuan.playerkeShis)
        entry.second->ReleaseZhiYuLvJiaChengs();
    if (shouYi > 0)
        GameManager::gameManagerInsta->DoChangeYiYuanZiJin(shouYi, enTongGuanTongJiZiJinType::zhiYuShouYi);

    if (GameDatas::zhongJiYanJiuDatas) {
        for (const auto& [id, record] : *GameDatas::zhongJiYanJiuDatas) {
            if (record->GetYanFaJinDu() >= 1) continue;
            auto keShi = tongJi.tongJi_Day->find(record->zhongJiData->eKeShi);
            if (keShi == tongJi.tongJi_Day->end()) continue;
            auto zhiYu = keShi->second.find(enTongJiType::BingRenZhiYu);
            if (zhiYu == keShi->second.end()) continue;
            auto level = zhiYu->second.find(record->zhongJiData->jiBingDengJi);
            if (level != zhiYu->second.end()) record->yiZhiYuBingRenShuLiang += level->second;
        }
    }

    GameDatas::SaveZhongJiYanFaData();
    GameDatas::SaveBingRenDatas();
    GameDatas::SaveTongJi(false);
    GameDatas::SaveTongGuanTongJiData();
    tongJi.DoKeShiShengWang();
    GameDatas::SaveKeShiSheBei();
    GameManager::gameManagerInsta->MainPanel().GongZuoQiangDuDaTiShi();
}

}  // namespace jcyl
