// The departments of a slot: their levels, research and reputation, their equipment, and the failed
// researches in a row.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

bool ToKeShi(const QString& text, enKeShi* out) {
    return ToEnum(text, out) && *out != enKeShi::NULL_;
}

}  // namespace

void GameDatas::SavePlayerKeShiData() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis) {
        f << EnumName(keShi->eKeShi) << EnumName(keShi->keShiDengJi) << QString::number(keShi->keYanDengJi)
          << QString::number(keShi->keShiShengWang) << DateText(keShi->keYanStartDateTime)
          << BoolText(keShi->isCeLue);
    }
    Put(saveKeys->playerKeShiDataKey(), f.join(splitChar));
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
    const QString key = saveKeys->playerKeShiDataKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 6 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 6) {
        enKeShi eKeShi = enKeShi::NULL_;
        if (!ToKeShi(f[i], &eKeShi)) {
            Damaged(key);
            return;
        }
        KeShi& keShi = *keShis[eKeShi];
        if (!ToEnum(f[i + 1], &keShi.keShiDengJi) || !ToInt(f[i + 2], &keShi.keYanDengJi) ||
            !ToInt(f[i + 3], &keShi.keShiShengWang) || !ToDate(f[i + 4], &keShi.keYanStartDateTime) ||
            !ToBool(f[i + 5], &keShi.isCeLue)) {
            Damaged(key);
            return;
        }
    }
    const OrderedMap<enKeShi, int> shiBai = ReadLianXuKeYanShiBaiCiShus();
    if (HasDamage()) return;
    for (const auto& [eKeShi, ciShu] : shiBai)
        keShis[eKeShi]->lianXuKeYanShiBaiCiShu = ciShu;
    yiYuan->playerkeShis = std::move(keShis);
}

void GameDatas::SaveLianXuKeYanShiBaiCiShus() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis)
        f << EnumName(eKeShi) << QString::number(keShi->lianXuKeYanShiBaiCiShu);
    Put(saveKeys->LianXuKeYanShiBaiCiShuKey(), f.join(splitChar));
    Commit();
}

OrderedMap<enKeShi, int> GameDatas::ReadLianXuKeYanShiBaiCiShus() {
    ReadSession session;
    OrderedMap<enKeShi, int> result;
    if (!saveKeys) return result;
    const QString key = saveKeys->LianXuKeYanShiBaiCiShuKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return {};
    }
    for (qsizetype i = 0; i < f.size(); i += 2) {
        enKeShi eKeShi = enKeShi::NULL_;
        int ciShu = 0;
        if (!ToKeShi(f[i], &eKeShi) || !ToInt(f[i + 1], &ciShu)) {
            Damaged(key);
            return {};
        }
        result[eKeShi] = ciShu;
    }
    return result;
}

void GameDatas::SaveKeShiSheBei() {
    if (!yiYuan || !saveKeys) return;
    // The order is part of the game, not only of the format: the first item of a kind is the one that wears.
    for (auto& entry : yiYuan->playerkeShis)
        entry.second->SortKeShiSheBei();
    QStringList f;
    for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis)
        for (const auto& [sheBeiId, list] : keShi->keShiSheBeis)
            for (const auto& sheBei : list)
                f << QString::number(sheBei->sheBeiId) << QString::number(sheBei->zhiLiaoBingRenCount)
                  << BoolText(sheBei->isBaoFei);
    Put(saveKeys->keShiSheBeiKey(), f.join(splitChar));
    Commit();
}

OrderedMap<enKeShi, OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>>> GameDatas::ReadKeShiSheBeis() {
    ReadSession session;
    OrderedMap<enKeShi, OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>>> result;
    if (!saveKeys) return result;
    const QString key = saveKeys->keShiSheBeiKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 3 != 0) {
        Damaged(key);
        return {};
    }
    for (qsizetype i = 0; i < f.size(); i += 3) {
        int sheBeiId = 0;
        std::int64_t count = 0;
        bool isBaoFei = false;
        if (!ToInt(f[i], &sheBeiId) || !ToInt64(f[i + 1], &count) || !ToBool(f[i + 2], &isBaoFei)) {
            Damaged(key);
            return {};
        }
        auto muBan = sheBeiDatas.find(sheBeiId);
        if (muBan == sheBeiDatas.end() || muBan->second->eKeShi == enKeShi::NULL_) continue;
        auto sheBei = muBan->second->Clone();
        sheBei->zhiLiaoBingRenCount = count;
        sheBei->isBaoFei = isBaoFei;
        result[sheBei->eKeShi][sheBeiId].push_back(std::move(sheBei));
    }
    return result;
}

}  // namespace jcyl
