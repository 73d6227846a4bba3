// The random-event calendar: when each kind is next due, how often it has been attempted, and how its next
// date is drawn. Both maps are written back at once after every change.
#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

OrderedMap<enShiJianType, QDate>& Dates() {
    if (!GameDatas::nextShiJianDateTimes)
        GameDatas::nextShiJianDateTimes = std::make_shared<OrderedMap<enShiJianType, QDate>>();
    return *GameDatas::nextShiJianDateTimes;
}

OrderedMap<enShiJianType, int>& Counts() {
    if (!GameDatas::shiJianZongCiShu)
        GameDatas::shiJianZongCiShu = std::make_shared<OrderedMap<enShiJianType, int>>();
    return *GameDatas::shiJianZongCiShu;
}

}  // namespace

QDate GameDatas::GetNextShiJianDateTime(enShiJianType shiJianType) {
    const auto data = RandomShiJianDatas.find(shiJianType);
    if (data == RandomShiJianDatas.end()) return kMaxDate;
    const enYiYuanDengJi dengJi = yiYuan->yiYuanDengJi;
    // Outside its grades a kind is not due; a date it already has waits for a grade inside them.
    if (dengJi < data->second.startYiYuanDengJi || dengJi > data->second.endYiYuanDengJi) return kMaxDate;
    OrderedMap<enShiJianType, QDate>& dates = Dates();
    auto date = dates.find(shiJianType);
    if (date == dates.end()) {
        DoShiJia(shiJianType, true);
        date = dates.find(shiJianType);
    }
    return date != dates.end() ? date->second : kMaxDate;
}

void GameDatas::DoShiJia(enShiJianType shiJianType, bool isInitShiJianDateTime) {
    // The count and the date of one attempt land together.
    SaveBatch batch;
    if (!isInitShiJianDateTime) {
        ++Counts()[shiJianType];
        SaveShiJianZongCiShu();
    }
    const auto juanZeng = ShiJianShanLiangDianShus.find(shiJianType);
    if (juanZeng != ShiJianShanLiangDianShus.end() &&
        yiYuan->shanLiangDianShu < juanZeng->second.shanLiangDanShu) {
        // Unscheduled, so that the next day's due test looks at the goodwill again.
        if (Dates().erase(shiJianType) > 0) SaveNextShiJianDateTime();
        return;
    }
    Dates()[shiJianType] = RandomShiJianDateTime(shiJianType);
    SaveNextShiJianDateTime();
}

QDate GameDatas::RandomShiJianDateTime(enShiJianType shiJianType) {
    const auto data = RandomShiJianDatas.find(shiJianType);
    if (data == RandomShiJianDatas.end()) return kMaxDate;
    const ShiJianData& shiJian = data->second;
    const OrderedMap<enShiJianType, int>& counts = Counts();
    if (const auto ciShu = counts.find(shiJianType);
        ciShu != counts.end() && ciShu->second >= shiJian.zongCiShu)
        return kMaxDate;
    const int timeSpace = std::max(shiJian.timeSpace, 1);
    if (shiJian.timeSpaceType == enShiJianTimeSpaceType::ZuiDuanShiJian)
        return yiYuan->yiYuanDateTimeNow.addDays(timeSpace);
    // Periods are counted from 1 January of the founding year; the date lies in the one after today's,
    // so an interval kind is attempted at most once a period.
    const QDate origin(yiYuan->createYiYuanDateTimeYear, 1, 1);
    const qint64 k = yiYuan->yiYuanCunHuoDay / timeSpace;
    const QDate periodStart = origin.addDays(static_cast<qint64>(timeSpace) * (k + 1));
    return periodStart.addDays(CommonDefine::RandomInt(0, timeSpace - 1));
}

}  // namespace jcyl
