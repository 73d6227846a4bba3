// The hospital record of a slot, its active states and its timeline of grades reached.
#include <cmath>

#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

const QString kWeiDaCheng = QStringLiteral("未达成");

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
    if (name == QLatin1String("shanLiangDianShu")) return ToInt(value, &y.shanLiangDianShu);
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

// A state parameter is a short number (a ratio, a workload, a doctor's id): one the game's sums can take.
bool IsCanShu(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && std::fabs(v) <= 1e7;
}

// One hospital-state record, its name-value pairs; false when a value other than the event type does
// not parse.
bool ReadZhuangTai(ListReader& pairs, YiYuanZhuangTaiData* z) {
    z->zhuangTaiStartDateTime = kMinDate;
    while (pairs.Next()) {
        QString name, value;
        if (!pairs.Read(&name, &value)) return false;
        if (name == QLatin1String("yiYuanZhuangTai")) {
            if (!pairs.Check(
                    ToEnum(value, &z->yiYuanZhuangTai) && z->yiYuanZhuangTai != enYiYuanZhuangTai::NULL_,
                    "yiYuanZhuangTai"))
                return false;
        } else if (name == QLatin1String("shiJianType")) {
            // An event kind this version does not know leaves the state without one.
            if (!ToEnum(value, &z->shiJianType)) z->shiJianType = enShiJianType::NULL_;
        } else if (name == QLatin1String("zhuangTaiStartDateTime")) {
            if (!pairs.Check(ToDate(value, &z->zhuangTaiStartDateTime))) return false;
        } else if (name == QLatin1String("canShu")) {
            if (!pairs.Check(IsCanShu(value), "canShu")) return false;
            z->canShuList.append(value);
        }
    }
    // A state is always one of the hospital states.
    return !pairs.IsDamaged() &&
           pairs.Check(z->yiYuanZhuangTai != enYiYuanZhuangTai::NULL_, "yiYuanZhuangTai");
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
    while (r.Next()) {
        QString name, value;
        if (!r.Read(&name, &value) || !r.Check(ApplyYiYuanPair(*y, name, value), name.toLatin1().constData()))
            return;
    }
    if (y->createYiYuanDateTimeYear == 0) {
        Damaged(key, QStringLiteral("createYiYuanDateTimeYear"));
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

void GameDatas::SaveYiYuanZhuangTaiData() {
    if (!yiYuan || !saveKeys) return;
    ListWriter records(lineChar);
    for (const auto& z : yiYuan->yiYuanZhuangTaiList) {
        ListWriter f;
        f << "yiYuanZhuangTai" << z->yiYuanZhuangTai << "shiJianType" << z->shiJianType
          << "zhuangTaiStartDateTime" << z->zhuangTaiStartDateTime;
        for (const QString& canShu : z->canShuList)
            f << "canShu" << canShu;
        records << f.Text();
    }
    Put(saveKeys->YiYuanZhuangTaiStartDateTimeKey(), records.Text());
    Commit();
}

void GameDatas::ReadYiYuanZhuangTaiData() {
    ReadSession session;
    if (!yiYuan) return;
    yiYuan->yiYuanZhuangTaiList.clear();
    const QString key = saveKeys->YiYuanZhuangTaiStartDateTimeKey();
    if (!Has(key)) return;
    std::vector<std::shared_ptr<YiYuanZhuangTaiData>> list;
    ListReader records(key, 1, lineChar);
    while (records.Next()) {
        QString record;
        records.Read(&record);
        ListReader pairs(key, record, 2);
        auto z = std::make_shared<YiYuanZhuangTaiData>();
        if (!ReadZhuangTai(pairs, z.get())) return;
        list.push_back(std::move(z));
    }
    yiYuan->yiYuanZhuangTaiList = std::move(list);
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
