// The hospital record of a slot and its timeline of grades reached; its active states are
// GameDatasZhuangTai.cpp.
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "data/NameRules.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

const QString kWeiDaCheng = QStringLiteral("未达成");
// The name as the slot screen founds it: the typed name and "医院".
const int kMaxStoredYiYuanNameLength = NameRules::kMaxYiYuanNameLength + QStringLiteral("医院").size();

// Applies one name-value pair of the hospital record; false when the value does not parse or lies
// outside its range.
bool ApplyYiYuanPair(YiYuan& y, const QString& name, const QString& value) {
    if (name == QLatin1String("yiYuanName")) {
        y.yiYuanName = value;
        return true;
    }
    // 一级丙等 to 三级特等: every fee, shift and table of the game is indexed by one of them.
    if (name == QLatin1String("yiYuanDengJi"))
        return ToEnum(value, &y.yiYuanDengJi) && y.yiYuanDengJi >= enYiYuanDengJi::YiJiBingDeng &&
               y.yiYuanDengJi <= enYiYuanDengJi::SanJiTeDeng;
    if (name == QLatin1String("yiYuanZiJin")) return ToInt64(value, &y.yiYuanZiJin) && y.yiYuanZiJin >= 0;
    if (name == QLatin1String("createYiYuanDateTimeYear"))
        return ToInt(value, &y.createYiYuanDateTimeYear) &&
               y.createYiYuanDateTimeYear >= kMinChuangJianYear &&
               y.createYiYuanDateTimeYear <= kMaxChuangJianYear;
    if (name == QLatin1String("yiYuanCunHuoDay"))
        return ToInt(value, &y.yiYuanCunHuoDay) && y.yiYuanCunHuoDay >= 0;
    if (name == QLatin1String("daiChuLiShiJian")) return ToEnum(value, &y.daiChuLiShiJian);
    // Goodwill moves by a few points at a time, and never so near the 32-bit limits that a change overflows.
    if (name == QLatin1String("shanLiangDianShu"))
        return ToInt(value, &y.shanLiangDianShu) && y.shanLiangDianShu >= -kMaxCiShu &&
               y.shanLiangDianShu <= kMaxCiShu;
    if (name == QLatin1String("isHouQin")) return ToBool(value, &y.isHouQin);
    if (name == QLatin1String("daiKuanJinE")) return ToInt64(value, &y.daiKuanJinE) && y.daiKuanJinE >= 0;
    // Twelve instalments repay a loan; the twelfth ends it.
    if (name == QLatin1String("yiChangHuanQi"))
        return ToInt(value, &y.yiChangHuanQi) && y.yiChangHuanQi >= 0 && y.yiChangHuanQi <= 11;
    if (name == QLatin1String("isPoChan")) return ToBool(value, &y.isPoChan);
    if (name == QLatin1String("isNianZhongJiang")) return ToBool(value, &y.isNianZhongJiang);
    if (name == QLatin1String("isJiXianMoShi")) return ToBool(value, &y.isJiXianMoShi);
    if (name == QLatin1String("isHongBaoDaiChuLi")) return ToBool(value, &y.isHongBaoDaiChuLi);
    return true;
}

}  // namespace

void GameDatas::SaveYiYuanData() {
    if (!yiYuan || !saveKeys) return;
    // Every change of funds and every new day rewrites it; a day writes it once.
    if (WriteAtBatchEnd(&GameDatas::SaveYiYuanData, saveKeys->yiYuanDataKey())) return;
    const YiYuan& y = *yiYuan;
    ListWriter f;
    f << "yiYuanName" << y.yiYuanName << "yiYuanDengJi" << y.yiYuanDengJi << "yiYuanZiJin" << y.yiYuanZiJin
      << "createYiYuanDateTimeYear" << y.createYiYuanDateTimeYear << "yiYuanCunHuoDay" << y.yiYuanCunHuoDay
      << "daiChuLiShiJian" << y.daiChuLiShiJian << "shanLiangDianShu" << y.shanLiangDianShu << "isHouQin"
      << y.isHouQin << "daiKuanJinE" << y.daiKuanJinE << "yiChangHuanQi" << y.yiChangHuanQi << "isPoChan"
      << y.isPoChan << "isNianZhongJiang" << y.isNianZhongJiang << "isJiXianMoShi" << y.isJiXianMoShi;
    // Our own pair, only while a red envelope waits: every other record reads as the game writes it, and
    // a record without it (any older save) has none waiting.
    if (y.isHongBaoDaiChuLi) f << "isHongBaoDaiChuLi" << true;
    Put(saveKeys->yiYuanDataKey(), f.Text());
    Commit();
}

void GameDatas::ReadYiYuanData() {
    // The hospital about to be replaced gets what the batch still owes it, in its own slot.
    RunBatchEndWriters();
    ReadSession session;
    if (!saveKeys) saveKeys = std::make_shared<SaveKeys>();
    const QString key = saveKeys->yiYuanDataKey();
    yiYuan.reset();
    if (!Has(key)) {
        if (!HasDamage()) cunDangState.kind = CunDangState::Kind::Empty;
        return;
    }
    ListReader r(key, 2);
    // A stored record without a single pair is damaged too.
    if (!r.Check(r.RecordCount() > 0)) return;
    auto y = std::make_shared<YiYuan>();
    bool cunHuoDay = false;
    while (r.Next()) {
        QString name, value;
        if (!r.Read(&name, &value) || !r.Check(ApplyYiYuanPair(*y, name, value), name.toLatin1().constData()))
            return;
        cunHuoDay = cunHuoDay || name == QLatin1String("yiYuanCunHuoDay");
    }
    // A record without its name, founding year or day, or with a name no founding gives, is damaged too:
    // the hospital's defaults would show a nameless hospital, or one back on its first day.
    if (!NameRules::IsStoredName(y->yiYuanName, kMaxStoredYiYuanNameLength)) {
        Damaged(key, QStringLiteral("yiYuanName"));
        return;
    }
    if (y->createYiYuanDateTimeYear == 0) {
        Damaged(key, QStringLiteral("createYiYuanDateTimeYear"));
        return;
    }
    if (!cunHuoDay) {
        Damaged(key, QStringLiteral("yiYuanCunHuoDay"));
        return;
    }
    y->GetYiYuanDateTimeNow();
    if (!y->yiYuanDateTimeNow.isValid() || y->yiYuanDateTimeNow > kMaxDate) {
        Damaged(key, QStringLiteral("yiYuanCunHuoDay"));
        return;
    }
    yiYuan = std::move(y);
    ReadYiYuanZhuangTaiData();
    if (HasDamage()) yiYuan.reset();
}

void GameDatas::SaveYiYuanShiJianXian(const YiYuanShiJian& yiYuanShiJian) {
    if (!saveKeys) return;
    const QString key = saveKeys->YiYuanShiJianXianKey();
    const QString stored = Get(key);
    const QString entry = yiYuanShiJian.ShiJianToString();
    Put(key, stored.isEmpty() ? entry : stored + splitChar + entry);
    Commit();
}

QStringList GameDatas::GetYiYuanShiJianXian(int cunDangIndex) {
    if (cunDangIndex != kOpenCunDang) {
        currentCunDangIndex = cunDangIndex;
        saveKeys = std::make_shared<SaveKeys>();
    }
    QStringList list;
    for (int i = 0; i < 10; ++i)
        list.append(kWeiDaCheng);
    if (!saveKeys) return list;
    ListReader stored(saveKeys->YiYuanShiJianXianKey(), 1, splitChar, true);
    // Entries past the top grade have no line to go to.
    for (qsizetype i = 0; i < list.size() && stored.Next(); ++i)
        stored.Read(&list[i]);
    return list;
}

}  // namespace jcyl
