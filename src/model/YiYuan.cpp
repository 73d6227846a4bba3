#include "model/YiYuan.h"

#include "core/GameDate.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace jcyl {

YiYuan::YiYuan() = default;

YiYuan::YiYuan(const QString& name) : yiYuanName(name) {
    createYiYuanDateTimeYear = platform::Platform::device->Today().year();
    GetYiYuanDateTimeNow();
}

bool YiYuan::ChangeYiYuanZiJin(std::int64_t change) {
    if (yiYuanZiJin + change < 0) return false;
    yiYuanZiJin += change;
    GameDatas::SaveYiYuanData();
    return true;
}

void YiYuan::GetYiYuanDateTimeNow() {
    yiYuanDateTimeNow = QDate(createYiYuanDateTimeYear, 1, 1).addDays(yiYuanCunHuoDay);
}

void YiYuan::AddYiYuanDay() {
    yiYuanDateTimeNow = yiYuanDateTimeNow.addDays(1);
    ++yiYuanCunHuoDay;
    GameDatas::SaveYiYuanData();
}

YiYuanShiJian YiYuan::GetYiYuanCunHuoShiJian() const {
    return {yiYuanDateTimeNow.year() - createYiYuanDateTimeYear + 1, yiYuanDateTimeNow.month(),
            yiYuanDateTimeNow.day()};
}

QString YiYuan::GetDayString() const { return DayString(yiYuanDateTimeNow.month(), yiYuanDateTimeNow.day()); }

}  // namespace jcyl
