/*
 * Builds the stored name of a per-slot value and keeps the list of plain key names. Names and
 * IsIntKey deal in plain names, without a slot number; Key adds the number to reach the value of
 * the current slot. A name that has already gone through Key must not be passed to IsIntKey, which
 * would answer false.
 */
#include "store/SaveKeys.h"

#include "data/GameDatas.h"

namespace jcyl {

// With slot 2 current, "yiYuanDataKey" becomes "2yiYuanDataKey". A result kept across a change of
// slot still points to the old one.
QString SaveKeys::Key(const QString& name) const {
    return QString::number(GameDatas::currentCunDangIndex) + name;
}

const std::array<QString, 30>& SaveKeys::Names() {
    // Built on the first call and shared afterwards. A new key needs its accessor, its entry here
    // and a larger array size.
    static const std::array<QString, 30> names{
        QStringLiteral("yiYuanDataKey"),
        QStringLiteral("currentZhiDaoKey"),
        QStringLiteral("playerYiShengDataKey"),
        QStringLiteral("playerKeShiDataKey"),
        QStringLiteral("keShiSheBeiKey"),
        QStringLiteral("HeiShiSheBeiKey"),
        QStringLiteral("ZhaoPinStartDateTimeKey"),
        QStringLiteral("ZhaoPinTypeKey"),
        QStringLiteral("ZhaoPinKeShiKey"),
        QStringLiteral("CurrentMianShiYiShengIdListKey"),
        QStringLiteral("YiShengBingRenDatasKey"),
        QStringLiteral("YiShengQingXuKey"),
        QStringLiteral("YiShengYanJiuYanKey"),
        QStringLiteral("TongJiMonthKey"),
        QStringLiteral("TongJiMonthKey2"),
        QStringLiteral("LianXuKeYanShiBaiCiShuKey"),
        QStringLiteral("YiYuanShiJianXianKey"),
        QStringLiteral("NextShiJianDateTimeKey"),
        QStringLiteral("YiYuanZhuangTaiStartDateTimeKey"),
        QStringLiteral("TongGuanTongJiKey"),
        QStringLiteral("PiZhunJiaXinCiShuKey"),
        QStringLiteral("ZhongJiYanFaKey"),
        QStringLiteral("ErTongGuanAiJiJinKey"),
        QStringLiteral("YueLiRunDaBiaoCiShuKey"),
        QStringLiteral("ShiJianZongCiShuKey"),
        QStringLiteral("YiLingQuRenWuJiangLiKey"),
        QStringLiteral("YiShengZiDingYiNameKey"),
        QStringLiteral("IsJuShouXiaoNvHaiErKey"),
        QStringLiteral("DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey"),
        QStringLiteral("TongJiLiShiKey"),
    };
    return names;
}

bool SaveKeys::IsIntKey(const QString& name) {
    return name == QLatin1String("PiZhunJiaXinCiShuKey") || name == QLatin1String("YueLiRunDaBiaoCiShuKey");
}

}  // namespace jcyl
