// The guide step, the random-event calendar and its counts, the little-girl story's two keys, and the
// pay-raise and monthly-profit counters of a slot.

#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

constexpr int kMaxPiZhunJiaXinCiShu = 1000;

// Pairs of an event's name and a value, in stored order; nothing (and the key reported) when damaged.
template <typename V>
std::shared_ptr<OrderedMap<enShiJianType, V>> ReadShiJianPairs(const QString& key, bool (*inRange)(const V&),
                                                               const char* field) {
    auto pairs = std::make_shared<OrderedMap<enShiJianType, V>>();
    ListReader r(key, 2);
    while (r.Next()) {
        enShiJianType type = enShiJianType::NULL_;
        V value{};
        if (!r.Read(&type, &value) || !r.Check(inRange(value), field)) return nullptr;
        (*pairs)[type] = value;
    }
    if (r.IsDamaged()) return nullptr;
    return pairs;
}

}  // namespace

enZhiDao GameDatas::GetCurrentZhiDao() {
    ReadSession session;
    if (!saveKeys) return enZhiDao::DianJiZhaoPinAnNiu;
    return ReadValue(saveKeys->currentZhiDaoKey(), enZhiDao::DianJiZhaoPinAnNiu);
}

void GameDatas::SaveCurrentZhiDao() {
    if (!saveKeys || currentZhiDao >= enZhiDao::End) return;
    SaveBatch batch;
    currentZhiDao = static_cast<enZhiDao>(ToInt(currentZhiDao) + 1);
    Put(saveKeys->currentZhiDaoKey(), EnumName(currentZhiDao));
    if (currentZhiDao == enZhiDao::End) PutKeepEmpty(QStringLiteral("WanChengXinShouZhiDaoKey"), QString());
    Commit();
}

void GameDatas::SaveNextShiJianDateTime() {
    if (!nextShiJianDateTimes || !saveKeys) return;
    // The draw schedules several kinds in one day: the day stores the dates once, as it ends.
    if (WriteAtBatchEnd(&GameDatas::SaveNextShiJianDateTime, saveKeys->NextShiJianDateTimeKey())) return;
    Put(saveKeys->NextShiJianDateTimeKey(), ListWriter().Pairs(*nextShiJianDateTimes).Text());
    Commit();
}

void GameDatas::ReadNextShiJianDateTime() {
    ReadSession session;
    if (auto dates = ReadShiJianPairs<QDate>(
            saveKeys->NextShiJianDateTimeKey(), [](const QDate&) { return true; }, "nextShiJianDateTime"))
        nextShiJianDateTimes = std::move(dates);
}

void GameDatas::SaveShiJianZongCiShu() {
    if (!shiJianZongCiShu || !saveKeys) return;
    if (WriteAtBatchEnd(&GameDatas::SaveShiJianZongCiShu, saveKeys->ShiJianZongCiShuKey())) return;
    Put(saveKeys->ShiJianZongCiShuKey(), ListWriter().Pairs(*shiJianZongCiShu).Text());
    Commit();
}

void GameDatas::ReadShiJianZongCiShu() {
    ReadSession session;
    if (auto counts = ReadShiJianPairs<int>(
            saveKeys->ShiJianZongCiShuKey(), [](const int& n) { return n >= 0 && n <= kMaxCiShu; },
            "shiJianZongCiShu"))
        shiJianZongCiShu = std::move(counts);
}

bool GameDatas::GetIsJuShouXiaoNvHaier() {
    return saveKeys && Has(saveKeys->IsJuShouXiaoNvHaiErKey());
}

void GameDatas::SaveIsJuShouXiaoNvHaier() {
    if (!saveKeys) return;
    PutKeepEmpty(saveKeys->IsJuShouXiaoNvHaiErKey(), QString());
    Commit();
}

QDate GameDatas::GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime() {
    ReadSession session;
    return saveKeys ? ReadValue(saveKeys->DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey(), kMaxDate) : kMaxDate;
}

void GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime() {
    if (!saveKeys || !yiYuan) return;
    const QString key = saveKeys->DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey();
    if (Has(key)) return;
    Put(key, DateText(yiYuan->yiYuanDateTimeNow));
    Commit();
}

int GameDatas::ReadPiZhunJiaXinCiShu() {
    ReadSession session;
    // A counter stored with set int; a text in its place that is not a number is damage. Each approval
    // makes the next request 5 % larger: a thousand (a raise every sixty days for 160 years) is the most.
    return saveKeys ? ReadValueIn(saveKeys->PiZhunJiaXinCiShuKey(), 0, 0, kMaxPiZhunJiaXinCiShu,
                                  "piZhunJiaXinCiShu")
                    : 0;
}

void GameDatas::SavePiZhunJiaXinCiShu(int ciShu) {
    if (!saveKeys) return;
    PutInt(saveKeys->PiZhunJiaXinCiShuKey(), ciShu);
    Commit();
}

int GameDatas::GetYueLiRunDaBiaoCiShu() {
    ReadSession session;
    // It climbs to YueLiRunChiXuShiJian at most.
    return saveKeys ? ReadValueIn(saveKeys->YueLiRunDaBiaoCiShuKey(), 0, 0, YueLiRunChiXuShiJian,
                                  "yueLiRunDaBiaoCiShu")
                    : 0;
}

void GameDatas::SaveYueLiRunDaBiaoCiShu(int ciShu) {
    if (!saveKeys) return;
    if (ciShu == 0)
        Remove(saveKeys->YueLiRunDaBiaoCiShuKey());
    else
        PutInt(saveKeys->YueLiRunDaBiaoCiShuKey(), ciShu);
    Commit();
}

void GameDatas::ClearYueLieRunDaBiaoCiShu() {
    if (!saveKeys) return;
    Remove(saveKeys->YueLiRunDaBiaoCiShuKey());
    Commit();
}

}  // namespace jcyl
