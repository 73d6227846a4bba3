#pragma once
// The names of the per-slot keys: the current slot number followed by the key's name. The slot number is
// read each time a name is asked for, so a name always refers to the current slot.

#include <QString>
#include <array>

namespace jcyl {

class SaveKeys {
  public:
    QString yiYuanDataKey() const { return Key(QStringLiteral("yiYuanDataKey")); }
    QString currentZhiDaoKey() const { return Key(QStringLiteral("currentZhiDaoKey")); }
    QString playerYiShengDataKey() const { return Key(QStringLiteral("playerYiShengDataKey")); }
    QString playerKeShiDataKey() const { return Key(QStringLiteral("playerKeShiDataKey")); }
    QString keShiSheBeiKey() const { return Key(QStringLiteral("keShiSheBeiKey")); }
    QString HeiShiSheBeiKey() const { return Key(QStringLiteral("HeiShiSheBeiKey")); }
    QString ZhaoPinStartDateTimeKey() const { return Key(QStringLiteral("ZhaoPinStartDateTimeKey")); }
    QString ZhaoPinTypeKey() const { return Key(QStringLiteral("ZhaoPinTypeKey")); }
    QString ZhaoPinKeShiKey() const { return Key(QStringLiteral("ZhaoPinKeShiKey")); }
    QString CurrentMianShiYiShengIdListKey() const {
        return Key(QStringLiteral("CurrentMianShiYiShengIdListKey"));
    }
    QString YiShengBingRenDatasKey() const { return Key(QStringLiteral("YiShengBingRenDatasKey")); }
    QString YiShengQingXuKey() const { return Key(QStringLiteral("YiShengQingXuKey")); }
    QString YiShengYanJiuYanKey() const { return Key(QStringLiteral("YiShengYanJiuYanKey")); }
    QString TongJiMonthKey() const { return Key(QStringLiteral("TongJiMonthKey")); }
    QString TongJiMonthKey2() const { return Key(QStringLiteral("TongJiMonthKey2")); }
    QString LianXuKeYanShiBaiCiShuKey() const { return Key(QStringLiteral("LianXuKeYanShiBaiCiShuKey")); }
    QString YiYuanShiJianXianKey() const { return Key(QStringLiteral("YiYuanShiJianXianKey")); }
    QString NextShiJianDateTimeKey() const { return Key(QStringLiteral("NextShiJianDateTimeKey")); }
    QString YiYuanZhuangTaiStartDateTimeKey() const {
        return Key(QStringLiteral("YiYuanZhuangTaiStartDateTimeKey"));
    }
    QString TongGuanTongJiKey() const { return Key(QStringLiteral("TongGuanTongJiKey")); }
    QString PiZhunJiaXinCiShuKey() const { return Key(QStringLiteral("PiZhunJiaXinCiShuKey")); }
    QString ZhongJiYanFaKey() const { return Key(QStringLiteral("ZhongJiYanFaKey")); }
    QString ErTongGuanAiJiJinKey() const { return Key(QStringLiteral("ErTongGuanAiJiJinKey")); }
    QString YueLiRunDaBiaoCiShuKey() const { return Key(QStringLiteral("YueLiRunDaBiaoCiShuKey")); }
    QString ShiJianZongCiShuKey() const { return Key(QStringLiteral("ShiJianZongCiShuKey")); }
    QString YiLingQuRenWuJiangLiKey() const { return Key(QStringLiteral("YiLingQuRenWuJiangLiKey")); }
    QString YiShengZiDingYiNameKey() const { return Key(QStringLiteral("YiShengZiDingYiNameKey")); }
    QString IsJuShouXiaoNvHaiErKey() const { return Key(QStringLiteral("IsJuShouXiaoNvHaiErKey")); }
    QString DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey() const {
        return Key(QStringLiteral("DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey"));
    }
    // Our own key: the months' totals that the statistics screen charts.
    QString TongJiLiShiKey() const { return Key(QStringLiteral("TongJiLiShiKey")); }

    // Every per-slot key name, in declaration order: the game's 29 and our TongJiLiShiKey.
    static const std::array<QString, 30>& Names();
    // The keys stored as numbers (the approvals and profit counters); all others are text.
    static bool IsIntKey(const QString& name);
    QString Key(const QString& name) const;
};

}  // namespace jcyl
