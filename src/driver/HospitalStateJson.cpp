// The driver's snapshot of the open hospital.
#include <QJsonArray>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "driver/TextDriver.h"
#include "model/YiYuan.h"

namespace jcyl::driver {

QJsonObject HospitalStateJson() {
    const YiYuan& y = *GameDatas::yiYuan;
    QJsonArray zhuangTai;
    for (const auto& z : y.yiYuanZhuangTaiList) {
        zhuangTai.append(QJsonObject{
            {QStringLiteral("yiYuanZhuangTai"), EnumName(z->yiYuanZhuangTai)},
            {QStringLiteral("shiJianType"), EnumName(z->shiJianType)},
            {QStringLiteral("zhuangTaiStartDateTime"), z->zhuangTaiStartDateTime.toString(Qt::ISODate)},
            {QStringLiteral("canShuList"), QJsonArray::fromStringList(z->canShuList)}});
    }
    return QJsonObject{
        {QStringLiteral("yiYuanName"), y.yiYuanName},
        {QStringLiteral("yiYuanDengJi"), EnumName(y.yiYuanDengJi)},
        {QStringLiteral("yiYuanZiJin"), static_cast<qint64>(y.yiYuanZiJin)},
        {QStringLiteral("createYiYuanDateTimeYear"), y.createYiYuanDateTimeYear},
        {QStringLiteral("yiYuanCunHuoDay"), y.yiYuanCunHuoDay},
        {QStringLiteral("date"), y.GetYiYuanCunHuoShiJian().ShiJianToString()},
        {QStringLiteral("daiChuLiShiJian"), EnumName(y.daiChuLiShiJian)},
        {QStringLiteral("shanLiangDianShu"), y.shanLiangDianShu},
        {QStringLiteral("isHouQin"), y.isHouQin},
        {QStringLiteral("daiKuanJinE"), static_cast<qint64>(y.daiKuanJinE)},
        {QStringLiteral("yiChangHuanQi"), y.yiChangHuanQi},
        {QStringLiteral("isPoChan"), y.isPoChan},
        {QStringLiteral("isNianZhongJiang"), y.isNianZhongJiang},
        {QStringLiteral("isJiXianMoShi"), y.isJiXianMoShi},
        {QStringLiteral("playerYiShengs"), QJsonArray()},
        {QStringLiteral("playerkeShis"), QJsonArray()},
        {QStringLiteral("yiYuanZhuangTaiList"), zhuangTai},
    };
}

}  // namespace jcyl::driver
