#include "model/TongJi.h"

#include "core/EnumUtil.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

namespace {

constexpr enTongJiType kTypes[] = {enTongJiType::JieDaiBingRen, enTongJiType::BingRenZhiYu,
                                   enTongJiType::ZhiYuShouYi};

// The game counts reputation in 32-bit integers; wrapping keeps that without undefined overflow.
std::int32_t Wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

TongJi::TongJi()
    : tongJi_Day(std::make_shared<TongJiData>()),
      tongJi_Month(NewTongJiData()),
      tongJi_Month2(NewTongJiData()) {}

std::shared_ptr<TongJiData> TongJi::NewTongJiData() {
    auto data = std::make_shared<TongJiData>();
    for (const EnumMember& m : EnumTraits<enKeShi>::members) {
        const auto keShi = static_cast<enKeShi>(m.value);
        if (keShi == enKeShi::NULL_) continue;
        TongJiLeiXing& types = (*data)[keShi];
        for (enTongJiType t : kTypes)
            types[t];
    }
    return data;
}

void TongJi::InitTongJiDay() {
    // Emptying the level maps in place gives the same filled, empty set without rebuilding it each day.
    if (tongJi_Day && tongJi_Day->size() == 7) {
        for (auto keShi = tongJi_Day->begin(); keShi != tongJi_Day->end(); ++keShi)
            for (auto type = keShi.value().begin(); type != keShi.value().end(); ++type)
                type.value().clear();
        return;
    }
    tongJi_Day = NewTongJiData();
}

void TongJi::InitTongJiMonth() {
    tongJi_Month = NewTongJiData();
}

void TongJi::DoTongJi(enKeShi eKeShi, enTongJiType tongJiType, int jiBingDengJi, std::int64_t shuZhi) {
    Counter(*this, eKeShi, tongJiType).Add(jiBingDengJi, shuZhi);
}

TongJi::Counter::Counter(TongJi& tongJi, enKeShi eKeShi, enTongJiType tongJiType)
    : tongJi_(tongJi), eKeShi_(eKeShi), tongJiType_(tongJiType) {}

void TongJi::Counter::Add(int jiBingDengJi, std::int64_t shuZhi) {
    if (!day_) {
        day_ = &(*tongJi_.tongJi_Day)[eKeShi_][tongJiType_];
        month_ = &(*tongJi_.tongJi_Month)[eKeShi_][tongJiType_];
    }
    (*day_)[jiBingDengJi] += shuZhi;
    (*month_)[jiBingDengJi] += shuZhi;
    TongGuanTongJi* ledger = GameDatas::tongGuanTongJi.get();
    if (!ledger) return;
    if (tongJiType_ == enTongJiType::BingRenZhiYu)
        ledger->AddZhiYuBingRenShu(shuZhi);
    else if (tongJiType_ == enTongJiType::JieDaiBingRen)
        ledger->AddJieZhenBingRenShu(shuZhi);
}

std::int64_t TongJi::GetShangYueShouYi(enKeShi eKeShi) const {
    if (!tongJi_Month2) return 0;
    auto keShi = tongJi_Month2->find(eKeShi);
    if (keShi == tongJi_Month2->end()) return 0;
    auto type = keShi->second.find(enTongJiType::ZhiYuShouYi);
    if (type == keShi->second.end()) return 0;
    std::int64_t sum = 0;
    for (const auto& level : type->second)
        sum += level.second;
    return sum;
}

void TongJi::DoKeShiShengWang() {
    if (!tongJi_Day || !GameDatas::yiYuan) return;
    // All seven departments change, and are saved once, not once each.
    for (const auto& [eKeShi, types] : *tongJi_Day) {
        std::int32_t d = 0;
        auto jieDai = types.find(enTongJiType::JieDaiBingRen);
        if (jieDai != types.end())
            for (const auto& [level, n] : jieDai->second)
                d = Wrap32(static_cast<std::int64_t>(d) -
                           static_cast<std::int64_t>(level * level) * Wrap32(n));
        auto zhiYu = types.find(enTongJiType::BingRenZhiYu);
        if (zhiYu != types.end())
            for (const auto& [level, n] : zhiYu->second)
                d = Wrap32(static_cast<std::int64_t>(d) +
                           2 * static_cast<std::int64_t>(level * level) * Wrap32(n));
        if (KeShi* keShi = GameDatas::FindKeShi(eKeShi))
            keShi->keShiShengWang = Wrap32(static_cast<std::int64_t>(keShi->keShiShengWang) + d);
    }
    GameDatas::SavePlayerKeShiData();
}

}  // namespace jcyl
