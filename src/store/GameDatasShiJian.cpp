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
    auto dates = std::make_shared<OrderedMap<enShiJianType, QDate>>();
    const QString key = saveKeys->NextShiJianDateTimeKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 2) {
        enShiJianType type = enShiJianType::NULL_;
        QDate date;
        if (!ToEnum(f[i], &type) || !ToDate(f[i + 1], &date)) {
            Damaged(key);
            return;
        }
        (*dates)[type] = date;
    }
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
    auto counts = std::make_shared<OrderedMap<enShiJianType, int>>();
    const QString key = saveKeys->ShiJianZongCiShuKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 2) {
        enShiJianType type = enShiJianType::NULL_;
        int ciShu = 0;
        if (!ToEnum(f[i], &type) || !ToInt(f[i + 1], &ciShu)) {
            Damaged(key);
            return;
        }
        (*counts)[type] = ciShu;
    }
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
