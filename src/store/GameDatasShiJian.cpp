// The guide step, the random-event calendar and its counts, the little-girl story's two keys, and the
// pay-raise and monthly-profit counters of a slot.
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

// A counter stored with set int; a text in its place that is not a number is damage.
int ReadCount(const QString& key) {
    if (!Has(key)) return 0;
    int n = 0;
    if (!ToInt(Get(key), &n)) {
        Damaged(key);
        return 0;
    }
    return n;
}

// Pairs of an event's name and a value, in stored order; nothing (and the key reported) when damaged.
template <typename V>
std::shared_ptr<OrderedMap<enShiJianType, V>> ReadShiJianPairs(const QString& key,
                                                               bool (*parse)(const QString&, V*)) {
    auto pairs = std::make_shared<OrderedMap<enShiJianType, V>>();
    const QStringList f = Pieces(Get(key), GameDatas::splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return nullptr;
    }
    for (qsizetype i = 0; i < f.size(); i += 2) {
        enShiJianType type = enShiJianType::NULL_;
        V value{};
        if (!ToEnum(f[i], &type) || !parse(f[i + 1], &value)) {
            Damaged(key);
            return nullptr;
        }
        (*pairs)[type] = value;
    }
    return pairs;
}

}  // namespace

enZhiDao GameDatas::GetCurrentZhiDao() {
    ReadSession session;
    if (!saveKeys || !Has(saveKeys->currentZhiDaoKey())) return enZhiDao::DianJiZhaoPinAnNiu;
    enZhiDao zhiDao = enZhiDao::DianJiZhaoPinAnNiu;
    if (!ToEnum(Get(saveKeys->currentZhiDaoKey()), &zhiDao)) {
        Damaged(saveKeys->currentZhiDaoKey());
        return enZhiDao::DianJiZhaoPinAnNiu;
    }
    return zhiDao;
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
    QStringList f;
    for (const auto& [type, date] : *nextShiJianDateTimes)
        f << EnumName(type) << DateText(date);
    Put(saveKeys->NextShiJianDateTimeKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadNextShiJianDateTime() {
    ReadSession session;
    if (auto dates = ReadShiJianPairs<QDate>(saveKeys->NextShiJianDateTimeKey(), ToDate))
        nextShiJianDateTimes = std::move(dates);
}

void GameDatas::SaveShiJianZongCiShu() {
    if (!shiJianZongCiShu || !saveKeys) return;
    QStringList f;
    for (const auto& [type, ciShu] : *shiJianZongCiShu)
        f << EnumName(type) << QString::number(ciShu);
    Put(saveKeys->ShiJianZongCiShuKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadShiJianZongCiShu() {
    ReadSession session;
    if (auto counts = ReadShiJianPairs<int>(saveKeys->ShiJianZongCiShuKey(), ToInt))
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
    if (!saveKeys) return kMaxDate;
    const QString key = saveKeys->DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey();
    if (!Has(key)) return kMaxDate;
    QDate date;
    if (!ToDate(Get(key), &date)) {
        Damaged(key);
        return kMaxDate;
    }
    return date;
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
    return saveKeys ? ReadCount(saveKeys->PiZhunJiaXinCiShuKey()) : 0;
}

void GameDatas::SavePiZhunJiaXinCiShu(int ciShu) {
    if (!saveKeys) return;
    PutInt(saveKeys->PiZhunJiaXinCiShuKey(), ciShu);
    Commit();
}

int GameDatas::GetYueLiRunDaBiaoCiShu() {
    ReadSession session;
    return saveKeys ? ReadCount(saveKeys->YueLiRunDaBiaoCiShuKey()) : 0;
}

void GameDatas::ClearYueLieRunDaBiaoCiShu() {
    if (!saveKeys) return;
    Remove(saveKeys->YueLiRunDaBiaoCiShuKey());
    Commit();
}

}  // namespace jcyl
