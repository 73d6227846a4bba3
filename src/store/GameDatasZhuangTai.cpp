// The hospital's active states of a slot, and the parameters each kind of state takes: each is read by
// the rule of the event that adds it, so that what the game writes reads back and an edited value that
// no event writes is damage.
#include <set>

#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

using Kind = enShiJianType;

// A factor of the day's new patients: 0 (closed) up to 1 (no drop).
bool IsBiLi(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v >= 0 && v <= 1;
}

// An extra daily workload: none up to the most an event adds, a very large disaster's.
bool IsGongZuoQiangDu(const QString& text) {
    int w = 0;
    return ToInt(text, &w) && w >= 0 &&
           w <= GameDatas::GetZiRanZaiHaiAddGongZuoQiangDu(enZiRanZaiHaiJiBie::TeDa);
}

// The chief physicians sent to a consultation: each once, by his id as the game writes it (the workload
// compares the text), no more of them than there are doctors.
bool IsYiShengIds(const QStringList& canShu) {
    if (canShu.size() < 2 || canShu.size() - 1 > static_cast<qsizetype>(GameDatas::yiShengs.size()))
        return false;
    std::set<int> ids;
    for (qsizetype i = 1; i < canShu.size(); ++i) {
        int id = 0;
        if (!ToInt(canShu[i], &id) || id < 0 || QString::number(id) != canShu[i] || !ids.insert(id).second)
            return false;
    }
    return true;
}

bool IsZaiHai(const QStringList& canShu) {
    enZiRanZaiHaiType type = enZiRanZaiHaiType::NULL_;
    enZiRanZaiHaiJiBie size = enZiRanZaiHaiJiBie::Xiao;
    return canShu.size() == 3 && IsGongZuoQiangDu(canShu[0]) && ToEnum(canShu[1], &type) &&
           type != enZiRanZaiHaiType::NULL_ && ToEnum(canShu[2], &size);
}

bool IsShengWangJiangDiKind(Kind kind) {
    switch (kind) {
        case Kind::WeiShengWeiXunShi:
        case Kind::YiLiaoShiGu:
        case Kind::LingDaoShiCha:
        case Kind::YiShengShouHongBao:
        case Kind::BingRenTaoFei:
        case Kind::WaiYuanZhuanSong:
        case Kind::ShouShuWuQianZi:
        case Kind::HuangNiu:
        case Kind::XueShuBuDuan:
        case Kind::NULL_:
            return true;
        default:
            return false;
    }
}

// Whether the state's kind and parameters are ones an event adds. A kind this version does not know
// (read as NULL) keeps its parameters unread, but a reputation drop's factor is read whatever its kind.
bool IsCanShuOf(const YiYuanZhuangTaiData& z) {
    const QStringList& canShu = z.canShuList;
    switch (z.yiYuanZhuangTai) {
        case enYiYuanZhuangTai::ShengWangJiangDi:
            return IsShengWangJiangDiKind(z.shiJianType) && canShu.size() == 1 && IsBiLi(canShu[0]);
        case enYiYuanZhuangTai::AddGongZuoQiangDu:
            switch (z.shiJianType) {
                case Kind::MianFeiZhiLiao:
                    return canShu.size() == 1 && IsGongZuoQiangDu(canShu[0]);
                case Kind::ZhuanJiaHuiZhen:
                    return !canShu.isEmpty() && IsGongZuoQiangDu(canShu[0]) && IsYiShengIds(canShu);
                case Kind::ZiRanZaiHai:
                    return IsZaiHai(canShu);
                case Kind::NULL_:
                    return true;
                default:
                    return false;
            }
        case enYiYuanZhuangTai::CheckYaLiGuoDa:
            return z.shiJianType == Kind::NULL_ ||
                   (z.shiJianType == Kind::WaiYuanZhuanSong && canShu.isEmpty());
        case enYiYuanZhuangTai::YinDuFangZhiYao:
            return z.shiJianType == Kind::NULL_ || (z.shiJianType == Kind::YinDuYao && canShu.isEmpty());
        default:
            return false;
    }
}

// One hospital-state record, its name-value pairs in any order; false when a value other than the event
// type does not parse, or the state cannot stand on the hospital's current date.
bool ReadZhuangTai(ListReader& pairs, const YiYuan& yiYuan, YiYuanZhuangTaiData* z) {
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
            if (!ToEnum(value, &z->shiJianType)) z->shiJianType = Kind::NULL_;
        } else if (name == QLatin1String("zhuangTaiStartDateTime")) {
            if (!pairs.Check(ToDate(value, &z->zhuangTaiStartDateTime))) return false;
        } else if (name == QLatin1String("canShu")) {
            z->canShuList.append(value);
        }
    }
    if (pairs.IsDamaged()) return false;
    // A state is always one of the hospital states, begun on a day of the hospital's life up to today; the
    // smallest date stands for a record without one.
    const QDate& start = z->zhuangTaiStartDateTime;
    return pairs.Check(z->yiYuanZhuangTai != enYiYuanZhuangTai::NULL_, "yiYuanZhuangTai") &&
           pairs.Check(start == kMinDate || (start >= QDate(yiYuan.createYiYuanDateTimeYear, 1, 1) &&
                                             start <= yiYuan.yiYuanDateTimeNow),
                       "zhuangTaiStartDateTime") &&
           pairs.Check(IsCanShuOf(*z), "canShu");
}

}  // namespace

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
        if (!ReadZhuangTai(pairs, *yiYuan, z.get())) return;
        list.push_back(std::move(z));
    }
    yiYuan->yiYuanZhuangTaiList = std::move(list);
}

}  // namespace jcyl
