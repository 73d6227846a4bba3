// The hospital record of a slot, its active states and its timeline of grades reached.
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

const QString kWeiDaCheng = QStringLiteral("未达成");

// Applies one name-value pair of the hospital record; false when the value does not parse.
bool ApplyYiYuanPair(YiYuan& y, const QString& name, const QString& value) {
    if (name == QLatin1String("yiYuanName")) {
        y.yiYuanName = value;
        return true;
    }
    if (name == QLatin1String("yiYuanDengJi")) return ToEnum(value, &y.yiYuanDengJi);
    if (name == QLatin1String("yiYuanZiJin")) return ToInt64(value, &y.yiYuanZiJin) && y.yiYuanZiJin >= 0;
    if (name == QLatin1String("createYiYuanDateTimeYear"))
        return ToInt(value, &y.createYiYuanDateTimeYear) && y.createYiYuanDateTimeYear >= 1 &&
               y.createYiYuanDateTimeYear <= 9999;
    if (name == QLatin1String("yiYuanCunHuoDay"))
        return ToInt(value, &y.yiYuanCunHuoDay) && y.yiYuanCunHuoDay >= 0;
    if (name == QLatin1String("daiChuLiShiJian")) return ToEnum(value, &y.daiChuLiShiJian);
    if (name == QLatin1String("shanLiangDianShu")) return ToInt(value, &y.shanLiangDianShu);
    if (name == QLatin1String("isHouQin")) return ToBool(value, &y.isHouQin);
    if (name == QLatin1String("daiKuanJinE")) return ToInt64(value, &y.daiKuanJinE);
    if (name == QLatin1String("yiChangHuanQi")) return ToInt(value, &y.yiChangHuanQi);
    if (name == QLatin1String("isPoChan")) return ToBool(value, &y.isPoChan);
    if (name == QLatin1String("isNianZhongJiang")) return ToBool(value, &y.isNianZhongJiang);
    if (name == QLatin1String("isJiXianMoShi")) return ToBool(value, &y.isJiXianMoShi);
    return true;
}

// One hospital-state record; false when a value other than the event type does not parse.
bool ReadZhuangTai(const QString& record, YiYuanZhuangTaiData* z) {
    const QStringList f = Pieces(record, GameDatas::splitChar);
    if (f.size() % 2 != 0) return false;
    z->zhuangTaiStartDateTime = kMinDate;
    for (qsizetype i = 0; i < f.size(); i += 2) {
        const QString& name = f[i];
        const QString& value = f[i + 1];
        if (name == QLatin1String("yiYuanZhuangTai")) {
            if (!ToEnum(value, &z->yiYuanZhuangTai)) return false;
        } else if (name == QLatin1String("shiJianType")) {
            // An event kind this version does not know leaves the state without one.
            if (!ToEnum(value, &z->shiJianType)) z->shiJianType = enShiJianType::NULL_;
        } else if (name == QLatin1String("zhuangTaiStartDateTime")) {
            if (!ToDate(value, &z->zhuangTaiStartDateTime)) return false;
        } else if (name == QLatin1String("canShu")) {
            z->canShuList.append(value);
        }
    }
    return true;
}

}  // namespace

void GameDatas::SaveYiYuanData() {
    if (!yiYuan || !saveKeys) return;
    const YiYuan& y = *yiYuan;
    const QStringList f{QStringLiteral("yiYuanName"),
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
                        BoolText(y.isHouQin),
                        QStringLiteral("daiKuanJinE"),
                        QString::number(y.daiKuanJinE),
                        QStringLiteral("yiChangHuanQi"),
                        QString::number(y.yiChangHuanQi),
                        QStringLiteral("isPoChan"),
                        BoolText(y.isPoChan),
                        QStringLiteral("isNianZhongJiang"),
                        BoolText(y.isNianZhongJiang),
                        QStringLiteral("isJiXianMoShi"),
                        BoolText(y.isJiXianMoShi)};
    Put(saveKeys->yiYuanDataKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadYiYuanData() {
    ReadSession session;
    if (!saveKeys) saveKeys = std::make_shared<SaveKeys>();
    const QString key = saveKeys->yiYuanDataKey();
    yiYuan.reset();
    if (!Has(key)) {
        if (!HasDamage()) cunDangState.kind = CunDangState::Kind::Empty;
        return;
    }
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.isEmpty() || f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    auto y = std::make_shared<YiYuan>();
    for (qsizetype i = 0; i < f.size(); i += 2) {
        if (!ApplyYiYuanPair(*y, f[i], f[i + 1])) {
            Damaged(key);
            return;
        }
    }
    if (y->createYiYuanDateTimeYear == 0) {
        Damaged(key);
        return;
    }
    y->GetYiYuanDateTimeNow();
    if (!y->yiYuanDateTimeNow.isValid() || y->yiYuanDateTimeNow > kMaxDate) {
        Damaged(key);
        return;
    }
    yiYuan = std::move(y);
    ReadYiYuanZhuangTaiData();
    if (HasDamage()) yiYuan.reset();
}

void GameDatas::SaveYiYuanZhuangTaiData() {
    if (!yiYuan || !saveKeys) return;
    QStringList records;
    for (const auto& z : yiYuan->yiYuanZhuangTaiList) {
        QStringList f{QStringLiteral("yiYuanZhuangTai"),
                      EnumName(z->yiYuanZhuangTai),
                      QStringLiteral("shiJianType"),
                      EnumName(z->shiJianType),
                      QStringLiteral("zhuangTaiStartDateTime"),
                      DateText(z->zhuangTaiStartDateTime)};
        for (const QString& canShu : z->canShuList)
            f << QStringLiteral("canShu") << canShu;
        records.append(f.join(splitChar));
    }
    Put(saveKeys->YiYuanZhuangTaiStartDateTimeKey(), records.join(lineChar));
    Commit();
}

void GameDatas::ReadYiYuanZhuangTaiData() {
    ReadSession session;
    if (!yiYuan) return;
    yiYuan->yiYuanZhuangTaiList.clear();
    const QString key = saveKeys->YiYuanZhuangTaiStartDateTimeKey();
    if (!Has(key)) return;
    std::vector<std::shared_ptr<YiYuanZhuangTaiData>> list;
    for (const QString& record : Pieces(Get(key), lineChar)) {
        auto z = std::make_shared<YiYuanZhuangTaiData>();
        if (!ReadZhuangTai(record, z.get())) {
            Damaged(key);
            return;
        }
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
    const QStringList stored = Pieces(Get(saveKeys->YiYuanShiJianXianKey()), splitChar);
    // Entries past the top grade have no line to go to.
    for (qsizetype i = 0; i < stored.size() && i < list.size(); ++i)
        list[i] = stored[i];
    return list;
}

}  // namespace jcyl
