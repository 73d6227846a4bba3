// The doctors of a slot: the fourteen saved fields of each hired doctor, the patients he treats, his
// moods, the researchers, and the names the player gave to doctors.
#include <map>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "data/NameRules.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

// Each template's own name, taken before any slot's names are applied to it. The template object is
// remembered so that templates loaded afresh are taken afresh.
struct MuBanName {
    // A weak reference does not keep an old template alive. Once the templates are reloaded,
    // lock() gives null or another object, and RestoreYiShengMuBanNames takes the name anew.
    std::weak_ptr<YiSheng> muBan;
    QString name;
};
// Keyed by template id and kept for the whole run, across changes of slot.
std::map<int, MuBanName> muBanNames;

// A raise the salary sums of a whole staff can carry without overflowing.
constexpr std::int64_t kMaxJiaXin = 1'000'000'000'000'000;
// More new patients than the seven departments can take in on one day (a department's grade, level and
// research give at most 270, the children's funds some 700 more): the patients in treatment can never
// have come faster. The day's discharge draws once for each of them, so an edited count beyond this would
// make every day take minutes.
constexpr std::int64_t kMaxXinBingRenMeiTian = 7 * 2000;

// The fields of one doctor that lie outside their ranges, by name; nullptr when all are in range.
const char* OutOfRange(const YiSheng& y, const QDate& today) {
    if (y.linChuangZhiCheng == enLinChuangZhiCheng::NULL_) return "linChuangZhiCheng";
    // An age between 0 and 200 on the hospital's current date.
    if (y.chuShengShiJian > today || y.chuShengShiJian < today.addYears(-200)) return "chuShengShiJian";
    // Every start is stamped with the day it happens: none lies after today.
    if (y.zhiWuGongZuoStartTime > today) return "zhiWuGongZuoStartTime";
    if (y.peiYangStartTime > today) return "peiYangStartTime";
    if (y.jiaoXueStartTime > today) return "jiaoXueStartTime";
    if (y.peiYangCiShu < 0 || y.peiYangCiShu > kMaxCiShu) return "peiYangCiShu";
    if (y.lianXuJiaoXueCiShu < 0 || y.lianXuJiaoXueCiShu > kMaxCiShu) return "lianXuJiaoXueCiShu";
    if (y.jiaXin < 0 || y.jiaXin > kMaxJiaXin) return "jiaXin";
    return nullptr;
}

// Gives null for an id that is not hired, which lets the readers below skip a leftover record
// instead of failing on it. GameDatas::yiYuan must be set; those readers test it first.
std::shared_ptr<YiSheng> FindHired(int ysId) {
    auto it = GameDatas::yiYuan->playerYiShengs.find(ysId);
    return it != GameDatas::yiYuan->playerYiShengs.end() ? it->second : nullptr;
}

}  // namespace

void cundang::RestoreYiShengMuBanNames() {
    // A backup's read-back copies the templates on its thread: their names change only once it is done.
    GameDatas::FinishBeiFen();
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
    ListWriter f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs) {
        // The order of these fields is the stored format. ReadPlayerYiShengData takes them back in
        // the same sequence, so a field added or moved here must change there too, along with its
        // record size of 14.
        f << y->ysId << y->linChuangZhiCheng << y->jiaoXueZhiCheng << y->isZuoZhen << y->chuShengShiJian
          << y->zhiWuGongZuoStartTime << y->isBaoMing << y->isLieTouZhaoPin << y->peiYangStartTime
          << y->isYiJianPeiYang << y->peiYangCiShu << y->jiaoXueStartTime << y->lianXuJiaoXueCiShu
          << y->jiaXin;
    }
    Put(saveKeys->playerYiShengDataKey(), f.Text());
    Commit();
}

void GameDatas::ReadPlayerYiShengData() {
    ReadSession session;
    if (!yiYuan) return;
    yiYuan->playerYiShengs.clear();
    ListReader r(saveKeys->playerYiShengDataKey(), 14);
    while (r.Next()) {
        int ysId = 0;
        // The id is read ahead of the other 13 fields because it selects the template that the
        // doctor is copied from.
        if (!r.Read(&ysId)) return;
        auto muBan = yiShengs.find(ysId);
        // Records of unknown doctors are skipped, and of two records with one id the first wins.
        if (muBan == yiShengs.end() || yiYuan->playerYiShengs.find(ysId) != yiYuan->playerYiShengs.end())
            continue;
        std::shared_ptr<YiSheng> y = muBan->second->CopyYiShengData();
        if (!r.Read(&y->linChuangZhiCheng, &y->jiaoXueZhiCheng, &y->isZuoZhen, &y->chuShengShiJian,
                    &y->zhiWuGongZuoStartTime, &y->isBaoMing, &y->isLieTouZhaoPin, &y->peiYangStartTime,
                    &y->isYiJianPeiYang, &y->peiYangCiShu, &y->jiaoXueStartTime, &y->lianXuJiaoXueCiShu,
                    &y->jiaXin))
            return;
        // Ages are judged by the hospital's own date, so the hospital record must be loaded before
        // the doctors.
        if (const char* field = OutOfRange(*y, yiYuan->yiYuanDateTimeNow)) {
            r.Fail(field);
            return;
        }
        yiYuan->playerYiShengs.emplace(ysId, std::move(y));
    }
    if (r.IsDamaged()) return;
    // These lists attach to doctors found in playerYiShengs and therefore come after the loop.
    // Each one is read only while nothing is damaged, and InitGongZuoQiangDu runs last, when
    // patients, moods and research flags are all in place.
    ReadBingRenDatas();
    if (!HasDamage()) ReadYiShengQingXuDatas();
    if (!HasDamage()) ReadYanJiuYuan();
    if (HasDamage()) return;
    for (const auto& entry : yiYuan->playerYiShengs)
        entry.second->InitGongZuoQiangDu();
}

void GameDatas::SaveBingRenDatas() {
    if (!yiYuan || !saveKeys) return;
    // One record per doctor and grade: doctor 7 with 5 patients of grade 1 and 3 of grade 2 gives
    // (7, 1, 5) and (7, 2, 3). A doctor without entries writes nothing.
    ListWriter f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        for (const auto& [dengJi, shuLiang] : y->zhiLiaoBingRenDatas)
            f << ysId << dengJi << shuLiang;
    Put(saveKeys->YiShengBingRenDatasKey(), f.Text());
    Commit();
}

void GameDatas::ReadBingRenDatas() {
    ReadSession session;
    if (!yiYuan) return;
    ListReader r(saveKeys->YiShengBingRenDatasKey(), 3);
    const std::int64_t most =
        (static_cast<std::int64_t>(yiYuan->yiYuanCunHuoDay) + 1) * kMaxXinBingRenMeiTian;
    std::int64_t all = 0;
    while (r.Next()) {
        int ysId = 0, dengJi = 0, shuLiang = 0;
        if (!r.Read(&ysId, &dengJi, &shuLiang) || !r.Check(LevelCounts::IsLevel(dengJi), "jiBingDengJi") ||
            !r.Check(shuLiang >= 0 && (all += shuLiang) <= most, "bingRenShuLiang"))
            return;
        if (auto y = FindHired(ysId)) y->zhiLiaoBingRenDatas[dengJi] += shuLiang;
    }
}

void GameDatas::SaveYiShengQingXuDatas() {
    if (!yiYuan || !saveKeys) return;
    ListWriter f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        for (const auto& [qingXu, data] : y->qingXus)
            f << ysId << data.qingXu << data.startDateTime;
    Put(saveKeys->YiShengQingXuKey(), f.Text());
    Commit();
}

void GameDatas::ReadYiShengQingXuDatas() {
    ReadSession session;
    if (!yiYuan) return;
    ListReader r(saveKeys->YiShengQingXuKey(), 3);
    while (r.Next()) {
        int ysId = 0, start = 0;
        enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
        if (!r.Read(&ysId, &qingXu, &start) || !r.Check(qingXu != enYiShengQingXu::NULL_, "qingXu") ||
            !r.Check(start >= 0 && start <= yiYuan->yiYuanCunHuoDay, "startDateTime"))
            return;
        if (auto y = FindHired(ysId)) y->qingXus[qingXu] = YiShengQingXu(qingXu, start);
    }
}

// Being listed is the flag itself: a record holds just the id, and doctors who do no research are
// left out.
void GameDatas::SaveYanJiuYuan() {
    if (!yiYuan || !saveKeys) return;
    ListWriter f;
    for (const auto& [ysId, y] : yiYuan->playerYiShengs)
        if (y->isYanJiuYuan) f << ysId;
    Put(saveKeys->YiShengYanJiuYanKey(), f.Text());
    Commit();
}

void GameDatas::ReadYanJiuYuan() {
    ReadSession session;
    if (!yiYuan) return;
    ListReader r(saveKeys->YiShengYanJiuYanKey(), 1);
    while (r.Next()) {
        int ysId = 0;
        if (!r.Read(&ysId)) return;
        if (auto y = FindHired(ysId)) y->isYanJiuYuan = true;
    }
}

void GameDatas::SaveYiShengZiDingYiNames() {
    // No hospital is needed here, since the names belong to template ids and not to hired doctors.
    if (!saveKeys) return;
    Put(saveKeys->YiShengZiDingYiNameKey(), ListWriter().Pairs(yiShengZiDingYiNames).Text());
    Commit();
}

void GameDatas::ReadYiShengZiDingYiNames() {
    ReadSession session;
    yiShengZiDingYiNames.clear();
    // Another slot's names may still sit in the templates from earlier in this run.
    if (!CheckingOnly()) RestoreYiShengMuBanNames();
    if (!saveKeys) return;
    ListReader r(saveKeys->YiShengZiDingYiNameKey(), 2);
    OrderedMap<int, QString> names;
    while (r.Next()) {
        int ysId = 0;
        QString name;
        if (!r.Read(&ysId, &name) ||
            !r.Check(NameRules::IsStoredName(name, NameRules::kMaxYiShengNameLength), "renYuanName"))
            return;
        if (yiShengs.find(ysId) != yiShengs.end()) names[ysId] = name;
    }
    if (r.IsDamaged()) return;
    yiShengZiDingYiNames = std::move(names);
    if (CheckingOnly()) return;
    for (const auto& [ysId, name] : yiShengZiDingYiNames)
        yiShengs[ysId]->renYuanName = name;
}

}  // namespace jcyl
