// The doctors of a slot: the fourteen saved fields of each hired doctor, the patients he treats, his
// moods, the researchers, and the names the player gave to doctors.
#include <map>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

// Each template's own name, taken before any slot's names are applied to it. The template object is
// remembered so that templates loaded afresh are taken afresh.
struct MuBanName {
    std::weak_ptr<YiSheng> muBan;
    QString name;
};
std::map<int, MuBanName> muBanNames;

std::shared_ptr<YiSheng> FindHired(int ysId) {
    auto it = GameDatas::yiYuan->playerYiShengs.find(ysId);
    return it != GameDatas::yiYuan->playerYiShengs.end() ? it->second : nullptr;
}

bool ReadYiShengFields(const QStringList& f, qsizetype i, YiSheng& y) {
    return ToEnum(f[i + 1], &y.linChuangZhiCheng) && ToEnum(f[i + 2], &y.jiaoXueZhiCheng) &&
           ToBool(f[i + 3], &y.isZuoZhen) && ToDate(f[i + 4], &y.chuShengShiJian) &&
           ToDate(f[i + 5], &y.zhiWuGongZuoStartTime) && ToBool(f[i + 6], &y.isBaoMing) &&
           ToBool(f[i + 7], &y.isLieTouZhaoPin) && ToDate(f[i + 8], &y.peiYangStartTime) &&
           ToBool(f[i + 9], &y.isYiJianPeiYang) && ToInt(f[i + 10], &y.peiYangCiShu) &&
           ToDate(f[i + 11], &y.jiaoXueStartTime) && ToInt(f[i + 12], &y.lianXuJiaoXueCiShu) &&
           ToInt64(f[i + 13], &y.jiaXin);
}

}  // namespace

void cundang::RestoreYiShengMuBanNames() {
    for (const auto& [ysId, muBan] : GameDatas::yiShengs) {
        auto it = muBanNames.find(ysId);
        if (it == muBanNames.end() || it->second.muBan.lock() != muBan) {
            muBanNames[ysId] = MuBanName{muBan, muBan->renYuanName};
            continue;
        }
        muBan->renYuanName = it->second.name;
    }
}

void GameDatas::SavePlayerYiShengData() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs) {
        f << QString::number(y->ysId) << EnumName(y->linChuangZhiCheng) << EnumName(y->jiaoXueZhiCheng)
          << BoolText(y->isZuoZhen) << DateText(y->chuShengShiJian) << DateText(y->zhiWuGongZuoStartTime)
          << BoolText(y->isBaoMing) << BoolText(y->isLieTouZhaoPin) << DateText(y->peiYangStartTime)
          << BoolText(y->isYiJianPeiYang) << QString::number(y->peiYangCiShu) << DateText(y->jiaoXueStartTime)
          << QString::number(y->lianXuJiaoXueCiShu) << QString::number(y->jiaXin);
    }
    Put(saveKeys->playerYiShengDataKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadPlayerYiShengData() {
    ReadSession session;
    if (!yiYuan) return;
    const QString key = saveKeys->playerYiShengDataKey();
    const QStringList f = Pieces(Get(key), splitChar);
    yiYuan->playerYiShengs.clear();
    if (f.size() % 14 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 14) {
        int ysId = 0;
        if (!ToInt(f[i], &ysId)) {
            Damaged(key);
            return;
        }
        auto muBan = yiShengs.find(ysId);
        if (muBan == yiShengs.end() || yiYuan->playerYiShengs.find(ysId) != yiYuan->playerYiShengs.end())
            continue;
        std::shared_ptr<YiSheng> y = muBan->second->CopyYiShengData();
        if (!ReadYiShengFields(f, i, *y)) {
            Damaged(key);
            return;
        }
        yiYuan->playerYiShengs.emplace(ysId, std::move(y));
    }
    ReadBingRenDatas();
    if (!HasDamage()) ReadYiShengQingXuDatas();
    if (!HasDamage()) ReadYanJiuYuan();
    if (HasDamage()) return;
    for (const auto& entry : yiYuan->playerYiShengs)
        entry.second->InitGongZuoQiangDu();
}

void GameDatas::SaveBingRenDatas() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        for (const auto& [dengJi, shuLiang] : y->zhiLiaoBingRenDatas)
            f << QString::number(ysId) << QString::number(dengJi) << QString::number(shuLiang);
    Put(saveKeys->YiShengBingRenDatasKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadBingRenDatas() {
    ReadSession session;
    if (!yiYuan) return;
    const QString key = saveKeys->YiShengBingRenDatasKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 3 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 3) {
        int ysId = 0, dengJi = 0, shuLiang = 0;
        if (!ToInt(f[i], &ysId) || !ToInt(f[i + 1], &dengJi) || !ToInt(f[i + 2], &shuLiang) ||
            !LevelCounts::IsLevel(dengJi) || shuLiang < 0) {
            Damaged(key);
            return;
        }
        if (auto y = FindHired(ysId)) y->zhiLiaoBingRenDatas[dengJi] += shuLiang;
    }
}

void GameDatas::SaveYiShengQingXuDatas() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        for (const auto& [qingXu, data] : y->qingXus)
            f << QString::number(ysId) << EnumName(data.qingXu) << QString::number(data.startDateTime);
    Put(saveKeys->YiShengQingXuKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadYiShengQingXuDatas() {
    ReadSession session;
    if (!yiYuan) return;
    const QString key = saveKeys->YiShengQingXuKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 3 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 3) {
        int ysId = 0, start = 0;
        enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
        if (!ToInt(f[i], &ysId) || !ToEnum(f[i + 1], &qingXu) || !ToInt(f[i + 2], &start)) {
            Damaged(key);
            return;
        }
        if (auto y = FindHired(ysId)) y->qingXus[qingXu] = YiShengQingXu(qingXu, start);
    }
}

void GameDatas::SaveYanJiuYuan() {
    if (!yiYuan || !saveKeys) return;
    QStringList f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        if (y->isYanJiuYuan) f << QString::number(ysId);
    Put(saveKeys->YiShengYanJiuYanKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadYanJiuYuan() {
    ReadSession session;
    if (!yiYuan) return;
    const QString key = saveKeys->YiShengYanJiuYanKey();
    for (const QString& piece : Pieces(Get(key), splitChar)) {
        int ysId = 0;
        if (!ToInt(piece, &ysId)) {
            Damaged(key);
            return;
        }
        if (auto y = FindHired(ysId)) y->isYanJiuYuan = true;
    }
}

void GameDatas::SaveYiShengZiDingYiNames() {
    if (!saveKeys) return;
    QStringList f;
    for (const auto& [ysId, name] : yiShengZiDingYiNames)
        f << QString::number(ysId) << name;
    Put(saveKeys->YiShengZiDingYiNameKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadYiShengZiDingYiNames() {
    ReadSession session;
    yiShengZiDingYiNames.clear();
    // Another slot's names may still sit in the templates from earlier in this run.
    RestoreYiShengMuBanNames();
    if (!saveKeys) return;
    const QString key = saveKeys->YiShengZiDingYiNameKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    OrderedMap<int, QString> names;
    for (qsizetype i = 0; i < f.size(); i += 2) {
        int ysId = 0;
        if (!ToInt(f[i], &ysId)) {
            Damaged(key);
            return;
        }
        if (yiShengs.find(ysId) != yiShengs.end()) names[ysId] = f[i + 1];
    }
    yiShengZiDingYiNames = std::move(names);
    for (const auto& [ysId, name] : yiShengZiDingYiNames)
        yiShengs[ysId]->renYuanName = name;
}

}  // namespace jcyl
