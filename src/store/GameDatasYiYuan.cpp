// The hospital record of a slot.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "store/SaveKeys.h"

namespace jcyl {

namespace {
QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

void GameDatas::SaveYiYuanData() {
    if (!yiYuan || !saveKeys) return;
    const YiYuan& y = *yiYuan;
    QStringList f{QStringLiteral("yiYuanName"),
                  y.yiYuanName,
                  QStringLiteral("yiYuanDengJi"),
                  EnumName(y.yiYuanDengJi),
                  QStringLiteral("yiYuanZiJin"),
                  QString::number(y.yiYuanZiJin),
                  QStringLiteral("createYiYuanDateTimeYear"),
                  QString::number(y.createYiYuanDateTimeYear),
                  QStringLiteral("yiYuanCunHuoDay"),
                  QString::number(y.yiYuanCunHuoDay),
                  QStringLiteral("daiChuLiShiJian"),
                  EnumName(y.daiChuLiShiJian),
                  QStringLiteral("shanLiangDianShu"),
                  QString::number(y.shanLiangDianShu),
                  QStringLiteral("isHouQin"),
                  Bool(y.isHouQin),
                  QStringLiteral("daiKuanJinE"),
                  QString::number(y.daiKuanJinE),
                  QStringLiteral("yiChangHuanQi"),
                  QString::number(y.yiChangHuanQi),
                  QStringLiteral("isPoChan"),
                  Bool(y.isPoChan),
                  QStringLiteral("isNianZhongJiang"),
                  Bool(y.isNianZhongJiang),
                  QStringLiteral("isJiXianMoShi"),
                  Bool(y.isJiXianMoShi)};
    platform::PrefsStore* prefs = platform::Platform::prefs;
    prefs->SetString(saveKeys->yiYuanDataKey(), f.join(splitChar));
    prefs->Save();
}

}  // namespace jcyl
