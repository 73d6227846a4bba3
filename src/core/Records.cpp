/*
 * Works out what the plain records cannot hold ready-made: texts and fees that also depend on the
 * open hospital and the tables in GameDatas.
 */
#include "core/Records.h"

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

QString YiYuanShiJian::ShiJianToString() const {
    return QStringLiteral("第%1年%2月%3日").arg(year).arg(month).arg(day);
}

std::int64_t ZhaoPinTypeData::GetHuaFei(enYiYuanDengJi grade) const {
    if (zhaoPinType != enZhaoPinType::XiaoYuanZhaoPin) return huaFei;
    // The fee doubles with each grade: value 1 gives 1 << 0 = 1, value 3 gives 1 << 2 = 4. The
    // grade's value must be at least 1, because a negative shift is undefined.
    int power = 1 << (ToInt(grade) - 1);
    return huaFei * power;
}

std::int64_t ZhaoPinTypeData::GetHuaFei() const {
    return GetHuaFei(GameDatas::yiYuan->yiYuanDengJi);
}

QString SheBeiData::GetSheBeiQuanMing() const {
    auto it = GameDatas::sheBeiJiBieConfigDatas.find(sheBeiJiBie);
    QString color = it != GameDatas::sheBeiJiBieConfigDatas.end() ? it->second.nameColor : QString();
    return color + EnumDisplayName(sheBeiJiBie) + sheBeiName + QStringLiteral("</color>");
}

}  // namespace jcyl
