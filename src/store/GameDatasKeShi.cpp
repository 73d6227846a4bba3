// The departments of a slot: their levels, research and reputation, their equipment, and the failed
// researches in a row.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

void GameDatas::SavePlayerKeShiData() {
    if (!yiYuan || !saveKeys) return;
    if (WriteAtBatchEnd(&GameDatas::SavePlayerKeShiData, saveKeys->playerKeShiDataKey())) return;
    ListWriter f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis)
        f << keShi->eKeShi << keShi->keShiDengJi << keShi->keYanDengJi << keShi->keShiShengWang
          << keShi->keYanStartDateTime << keShi->isCeLue;
    Put(saveKeys->playerKeShiDataKey(), f.Text());
    Commit();
}

void GameDatas::ReadPlayerKeShiData() {
    ReadSession session;
    if (!yiYuan) return;
    auto sheBeis = ReadKeShiSheBeis();
    if (HasDamage()) return;
    OrderedMap<enKeShi, std::shared_ptr<KeShi>> keShis;
    for (const EnumMember& m : EnumTraits<enKeShi>::members) {
        const auto eKeShi = static_cast<enKeShi>(m.value);
        if (eKeShi == enKeShi::NULL_) continue;
        auto keShi = std::make_shared<KeShi>(eKeShi);
        if (auto it = sheBeis.find(eKeShi); it != sheBeis.end()) keShi->keShiSheBeis = std::move(it.value());
        keShis.emplace(eKeShi, std::move(keShi));
    }
    ListReader r(saveKeys->playerKeShiDataKey(), 6);
    while (r.Next()) {
        enKeShi eKeShi = enKeShi::NULL_;
        if (!r.Read(&eKeShi) || !r.Check(eKeShi != enKeShi::NULL_)) return;
        KeShi& keShi = *keShis[eKeShi];
        if (!r.Read(&keShi.keShiDengJi) ||
            !r.Check(keShi.keShiDengJi != enKeShiDengJi::NULL_, "keShiDengJi") ||
            !r.Read(&keShi.keYanDengJi) ||
            !r.Check(keShi.keYanDengJi >= 0 && keShi.keYanDengJi <= maxKeYanDengJi, "keYanDengJi") ||
            !r.Read(&keShi.keShiShengWang, &keShi.keYanStartDateTime) ||
            !r.Check(keShi.keYanStartDateTime <= yiYuan->yiYuanDateTimeNow, "keYanStartDateTime") ||
            !r.Read(&keShi.isCeLue))
            return;
    }
    if (r.IsDamaged()) return;
    const OrderedMap<enKeShi, int> shiBai = ReadLianXuKeYanShiBaiCiShus();
    if (HasDamage()) return;
    for (const auto& [eKeShi, ciShu] : shiBai)
        keShis[eKeShi]->lianXuKeYanShiBaiCiShu = ciShu;
    yiYuan->playerkeShis = std::move(keShis);
}

void GameDatas::SaveLianXuKeYanShiBaiCiShus() {
    if (!yiYuan || !saveKeys) return;
    ListWriter f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis)
        f << eKeShi << keShi->lianXuKeYanShiBaiCiShu;
    Put(saveKeys->LianXuKeYanShiBaiCiShuKey(), f.Text());
    Commit();
}

OrderedMap<enKeShi, int> GameDatas::ReadLianXuKeYanShiBaiCiShus() {
    ReadSession session;
    OrderedMap<enKeShi, int> result;
    if (!saveKeys) return result;
    ListReader r(saveKeys->LianXuKeYanShiBaiCiShuKey(), 2);
    while (r.Next()) {
        enKeShi eKeShi = enKeShi::NULL_;
        int ciShu = 0;
        if (!r.Read(&eKeShi) || !r.Check(eKeShi != enKeShi::NULL_) || !r.Read(&ciShu) ||
            !r.Check(ciShu >= 0 && ciShu <= kMaxCiShu, "lianXuKeYanShiBaiCiShu"))
            return {};
        result[eKeShi] = ciShu;
    }
    if (r.IsDamaged()) return {};
    return result;
}

void GameDatas::SaveKeShiSheBei() {
    if (!yiYuan || !saveKeys) return;
    // The order is part of the game, not only of the format: the first item of a kind is the one that wears.
    for (auto& entry : yiYuan->playerkeShis)
        entry.second->SortKeShiSheBei();
    ListWriter f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis)
        for (const auto& [sheBeiId, list] : keShi->keShiSheBeis)
            for (const auto& sheBei : list)
                f << sheBei->sheBeiId << sheBei->zhiLiaoBingRenCount << sheBei->isBaoFei;
    Put(saveKeys->keShiSheBeiKey(), f.Text());
    Commit();
}

OrderedMap<enKeShi, OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>>> GameDatas::ReadKeShiSheBeis() {
    ReadSession session;
    OrderedMap<enKeShi, OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>>> result;
    if (!saveKeys) return result;
    ListReader r(saveKeys->keShiSheBeiKey(), 3);
    while (r.Next()) {
        int sheBeiId = 0;
        std::int64_t count = 0;
        bool isBaoFei = false;
        if (!r.Read(&sheBeiId, &count, &isBaoFei) ||
            !r.Check(count >= 0 && count <= kMaxLeiJi, "zhiLiaoBingRenCount"))
            return {};
        auto muBan = sheBeiDatas.find(sheBeiId);
        if (muBan == sheBeiDatas.end() || muBan->second->eKeShi == enKeShi::NULL_) continue;
        auto sheBei = muBan->second->Clone();
        sheBei->zhiLiaoBingRenCount = count;
        sheBei->isBaoFei = isBaoFei;
        result[sheBei->eKeShi][sheBeiId].push_back(std::move(sheBei));
    }
    if (r.IsDamaged()) return {};
    return result;
}

}  // namespace jcyl
