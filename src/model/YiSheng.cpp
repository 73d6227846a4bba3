#include "model/YiSheng.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "model/KeShi.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

const QDate& Today() {
    return GameDatas::yiYuan->yiYuanDateTimeNow;
}

// Whole days from a start date to today.
qint64 DaysSince(const QDate& start) {
    return start.daysTo(Today());
}

// RoundHalfEvenF(value, 0) and (value, 2) without computing the power of ten on every call: the flow
// rounds every doctor's ten rates twice a day. 1 and 100 are exact, so the results are the same.
float RoundHalfEven0F(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}
float RoundHalfEven2F(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// Completed years as CompletedYears counts them, reading each date's parts once.
int CompletedYearsFast(const QDate& from, const QDate& to) {
    // `to` is today for every doctor's every question of the day: its parts are read once a day.
    thread_local qint64 toDay = std::numeric_limits<qint64>::min();
    thread_local int ty = 0, tm = 0, td = 0;
    if (to.toJulianDay() != toDay) {
        to.getDate(&ty, &tm, &td);
        toDay = to.toJulianDay();
    }
    int fy = 0, fm = 0, fd = 0;
    from.getDate(&fy, &fm, &fd);
    int years = ty - fy;
    if (tm < fm || (tm == fm && td < fd)) --years;
    return years;
}

bool IsZhiYuLvQingXu(enYiShengQingXu q) {
    return q == enYiShengQingXu::ZhiYuLvJiangDi || q == enYiShengQingXu::ZhiYuLvZengJia ||
           q == enYiShengQingXu::ZhiYuLvZengJia2;
}

}  // namespace

YiShengQingXu::YiShengQingXu(enYiShengQingXu q)
    : qingXu(q), startDateTime(GameDatas::yiYuan ? GameDatas::yiYuan->yiYuanCunHuoDay : 0) {}

YiSheng::YiSheng(int id, const QString& name, enXueLi xl, enLinChuangZhiCheng lc, enJiaoXueZhiCheng jx,
                 enKeShi ks, int age)
    : renYuanName(name),
      renYuanAge(age),
      xueLi(xl),
      ysId(id),
      linChuangZhiCheng(lc),
      jiaoXueZhiCheng(jx),
      ekeShi(ks) {}

std::shared_ptr<YiSheng> YiSheng::CopyYiShengData() const {
    return std::make_shared<YiSheng>(ysId, renYuanName, xueLi, linChuangZhiCheng, jiaoXueZhiCheng, ekeShi,
                                     renYuanAge);
}

// ---- names ----

QString YiSheng::GetYiShengQuanMing() const {
    QString s = GameDatas::TeShuXinXiColor + CommonDefine::GetEnumDescription(ekeShi) +
                QStringLiteral("</color>的") + GameDatas::TeShuXinXiColor +
                CommonDefine::GetEnumDescription(linChuangZhiCheng) + QStringLiteral("(") +
                CommonDefine::GetEnumDescription(xueLi);
    if (jiaoXueZhiCheng != enJiaoXueZhiCheng::NULL_)
        s += QStringLiteral("，") + CommonDefine::GetEnumDescription(jiaoXueZhiCheng);
    s += QStringLiteral("，") + QString::number(GetAge()) + QStringLiteral("岁)") + renYuanName +
         QStringLiteral("</color>医生");
    return s;
}

QString YiSheng::GetYiShengDuanMing() const {
    return GameDatas::TeShuXinXiColor + renYuanName + QStringLiteral("</color>医生");
}

// ---- ages ----

int YiSheng::GetAge() const {
    return CompletedYearsFast(chuShengShiJian, Today());
}
int YiSheng::GetGongZuoNianXian() const {
    return GetAge() - renYuanAge;
}
int YiSheng::GetZhiWuNianXian() const {
    return CompletedYearsFast(zhiWuGongZuoStartTime, Today());
}

// ---- patients ----

void YiSheng::ZhiLiaoBingRen(int jiBingDengJi, int count) {
    if (count <= 0) return;
    auto it = zhiLiaoBingRenDatas.find(jiBingDengJi);
    if (it != zhiLiaoBingRenDatas.end())
        it.value() += count;
    else
        zhiLiaoBingRenDatas.emplace(jiBingDengJi, count);
    // The patients taken add as many to the sum RefreshGongZuoQiangDu would take again.
    gongZuoQiangDu += count;
}

OrderedMap<int, int> YiSheng::DoBingRenChuYuan() {
    LevelCounts zhiYu;
    DoBingRenChuYuan(zhiYu);
    OrderedMap<int, int> result;
    for (int i = 0; i < zhiYu.size; ++i)
        result[zhiYu.order[i]] = zhiYu.count[zhiYu.order[i]];
    return result;
}

void YiSheng::DoBingRenChuYuan(LevelCounts& zhiYu) {
    RefreshZhiYuLvs();
    for (const auto& [level, n] : zhiLiaoBingRenDatas) {
        auto rate = zhiYuLvs.find(level);
        const double p = rate != zhiYuLvs.end() ? static_cast<double>(rate->second) : 0.0;
        int cured = 0;
        for (int k = 0; k < n; ++k)
            if (CommonDefine::RandomHit(p)) ++cured;
        zhiYu.Add(level, cured);
    }
}

// ---- workload ----

void YiSheng::InitGongZuoQiangDu() {
    addGongZuoQiangDu = 0;
    if (IsPeiYang()) addGongZuoQiangDu += GameDatas::PeiYangGongZuoQiangDu;
    if (IsJiaoXue()) addGongZuoQiangDu += GameDatas::JiaoXueGongZuoQiangDu;
    if (isYanJiuYuan) addGongZuoQiangDu += GameDatas::YanJiuYuanAddGongZuoQiangDu;
    if (isZuoZhen) {
        if (KeShi* keShi = GetKeShi()) addGongZuoQiangDu += keShi->GetJunFenGongZuoQiangDu();
    }
    for (const auto& z : GameDatas::yiYuan->yiYuanZhuangTaiList) {
        if (z->yiYuanZhuangTai != enYiYuanZhuangTai::AddGongZuoQiangDu || z->canShuList.isEmpty()) continue;
        const int w = z->canShuList.front().toInt();
        if (z->shiJianType == enShiJianType::MianFeiZhiLiao) {
            if (isZuoZhen) addGongZuoQiangDu += w;
        } else if (z->shiJianType == enShiJianType::ZhuanJiaHuiZhen) {
            if (linChuangZhiCheng != enLinChuangZhiCheng::ZhuRenYiShi) continue;
            const QString id = QString::number(ysId);
            for (qsizetype i = 1; i < z->canShuList.size(); ++i) {
                if (z->canShuList[i] == id) {
                    addGongZuoQiangDu += w;
                    break;
                }
            }
        }
    }
    RefreshGongZuoQiangDu();
    RefreshZhiYuLvs();
}

void YiSheng::RefreshGongZuoQiangDu() {
    int sum = 0;
    for (const auto& entry : zhiLiaoBingRenDatas)
        sum += entry.second;
    gongZuoQiangDu = addGongZuoQiangDu + sum;
}

int YiSheng::GetManGongZuoQiangDu() const {
    float c = HasQingXu(enYiShengQingXu::KangYaNengLiJiangDi)
                  ? 10.0f
                  : static_cast<float>(GameDatas::BaseGongZuoQiangDu);
    if (HasQingXu(enYiShengQingXu::KangYaNengLiZengJia)) c = RoundHalfEven0F(c * 1.5f);
    const int age = GetAge();
    float factor = 1.0f;
    if (age >= 90)
        factor = 0.1f;
    else if (age >= 80)
        factor = 0.4f;
    else if (age >= 70)
        factor = 0.7f;
    else if (age >= 60)
        factor = 0.8f;
    else if (age >= 50)
        factor = 0.9f;
    if (age >= 50) c = RoundHalfEven0F(c * factor);
    return static_cast<int>(c);
}

float YiSheng::GetYaLiZhiYuLvBiLi() const {
    const int man = GetManGongZuoQiangDu();
    if (gongZuoQiangDu <= man) return 1.0f;
    const float f = 1.0f - static_cast<float>(gongZuoQiangDu - man) / static_cast<float>(man);
    return f < 0.0f ? 0.0f : f;
}

// ---- cure rates ----

void YiSheng::RefreshZhiYuLvs() {
    auto base = GameDatas::jiBingZhiYuLvs.find(linChuangZhiCheng);
    if (base == GameDatas::jiBingZhiYuLvs.end()) {
        zhiYuLvs.clear();
        return;
    }
    // Emptying and refilling gives the map it already has, with the same levels in the same order,
    // whenever the title is unchanged; then only the values are written.
    bool sameLevels = zhiYuLvs.size() == base->second.size();
    auto baseLevel = base->second.begin();
    for (auto level = zhiYuLvs.begin(); sameLevels && level != zhiYuLvs.end(); ++level, ++baseLevel)
        sameLevels = level->first == baseLevel->first;
    if (!sameLevels) zhiYuLvs.clear();
    std::array<float, GameDatas::maxJiBingDengJi + 1> jiaCheng{};
    if (const KeShi* keShi = GetKeShi()) keShi->GetZhiYuLvJiaChengs(jiaCheng);
    const bool isZhuRen = linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi;
    const bool isCaiDan = IsCaiDanYiSheng();
    const float yaLi = GetYaLiZhiYuLvBiLi();
    const bool jiangDi = HasQingXu(enYiShengQingXu::ZhiYuLvJiangDi);
    const bool zengJia = HasQingXu(enYiShengQingXu::ZhiYuLvZengJia);
    const bool zengJia2 = HasQingXu(enYiShengQingXu::ZhiYuLvZengJia2);
    // With the same levels the map's entries are written in step with the table's, without a lookup.
    auto out = zhiYuLvs.begin();
    for (const auto& [level, v] : base->second) {
        const float b = LevelCounts::IsLevel(level) ? jiaCheng[level] : 0.0f;
        float a = v + v * b;
        if (isZhuRen) a = a + v * GameDatas::peiYangZhuRenZhiYuLvJiaCheng * static_cast<float>(peiYangCiShu);
        if (isCaiDan) a = a + v * 0.2f;
        a = a * yaLi;
        if (jiangDi) a = a * 0.5f;
        if (zengJia) a = a * 1.5f;
        if (zengJia2) a = a * 1.1f;
        a = std::min(RoundHalfEven2F(a), 1.0f);
        if (sameLevels)
            (out++).value() = a;
        else
            zhiYuLvs.emplace(level, a);
    }
}

// ---- title exam ----

const XueLiLinChuangData* YiSheng::GetXueLiLinChuangData() const {
    auto t = GameDatas::xueLiLinChuangDatas.find(linChuangZhiCheng);
    if (t == GameDatas::xueLiLinChuangDatas.end()) return nullptr;
    auto x = t->second.find(xueLi);
    return x != t->second.end() ? x->second.get() : nullptr;
}

bool YiSheng::DoZhiChengKaoShiBaoMing() {
    if (HasQingXu(enYiShengQingXu::BuCanJiaKaoShi)) {
        RemoveQingXu(enYiShengQingXu::BuCanJiaKaoShi);
        return false;
    }
    isBaoMing = false;
    if (linChuangZhiCheng < enLinChuangZhiCheng::ZhuRenYiShi) {
        const XueLiLinChuangData* data = GetXueLiLinChuangData();
        if (data && GetZhiWuNianXian() >= data->zhiWuNianXian) isBaoMing = true;
    }
    return isBaoMing;
}

bool YiSheng::DoZhiChengKaoShiJieGuo() {
    if (!isBaoMing) return false;
    isBaoMing = false;
    const XueLiLinChuangData* data = GetXueLiLinChuangData();
    const bool pass = data && CommonDefine::RandomHit(data->GetShengJiGaiLv(*this, true));
    if (pass) {
        linChuangZhiCheng = static_cast<enLinChuangZhiCheng>(ToInt(linChuangZhiCheng) + 1);
        peiYangCiShu = 0;
        zhiWuGongZuoStartTime = Today();
        jiaXin = 0;
        isYiJianPeiYang = false;
        peiYangStartTime = kMinDate;
    }
    RemoveQingXu(enYiShengQingXu::KaoShiLvZengJia);
    RemoveQingXu(enYiShengQingXu::KaoShiLvJiangDi);
    return pass;
}

// ---- salary ----

enLinChuangZhiCheng YiSheng::GetChuShiLinChuangZhiCheng() const {
    auto it = GameDatas::yiShengs.find(ysId);
    return it != GameDatas::yiShengs.end() ? it->second->linChuangZhiCheng : linChuangZhiCheng;
}

std::int64_t YiSheng::GetYiShengXinZi() const {
    auto it = GameDatas::yiShengLinChuangZhiChengXinZis.find(linChuangZhiCheng);
    std::int64_t s = it != GameDatas::yiShengLinChuangZhiChengXinZis.end() ? it->second : 0;
    if (isLieTouZhaoPin)
        s = static_cast<std::int64_t>(static_cast<float>(s) * GameDatas::LieTouPlayerYiShengXinZiRate);
    const int shengJi = ToInt(linChuangZhiCheng) - ToInt(GetChuShiLinChuangZhiCheng());
    s = RoundToInt64(static_cast<double>(s) * std::pow(static_cast<double>(GameDatas::PeiYangGongZiBiLi),
                                                       static_cast<double>(shengJi)));
    return s + jiaXin;
}

void YiSheng::DoYiShengJiaXin(float jiaXinBiLi) {
    jiaXin += static_cast<std::int64_t>(static_cast<float>(GetYiShengXinZi()) * jiaXinBiLi);
    GameDatas::SavePlayerYiShengData();
}

// ---- moods ----

void YiSheng::AddQingXu(enYiShengQingXu qingXu) {
    qingXus.erase(qingXu);
    qingXus.emplace(qingXu, YiShengQingXu(qingXu));
    GameDatas::SaveYiShengQingXuDatas();
    if (IsZhiYuLvQingXu(qingXu)) RefreshZhiYuLvs();
}

void YiSheng::RemoveQingXu(enYiShengQingXu qingXu) {
    qingXus.erase(qingXu);
    GameDatas::SaveYiShengQingXuDatas();
    if (IsZhiYuLvQingXu(qingXu)) RefreshZhiYuLvs();
}

// ---- researcher ----

OrderedMap<int, float> YiSheng::GetYanJiuYuanKeYanZheKou() const {
    OrderedMap<int, float> result;
    if (!isYanJiuYuan) return result;
    auto n = GameDatas::jiaoXueZhiChengYanJiuDengJis.find(jiaoXueZhiCheng);
    auto v = GameDatas::xueLiKeYanHuaFeiZheKous.find(xueLi);
    const float zheKou = v != GameDatas::xueLiKeYanHuaFeiZheKous.end() ? v->second : 0.0f;
    const int maxLevel = n != GameDatas::jiaoXueZhiChengYanJiuDengJis.end() ? n->second : 0;
    for (int level = 1; level <= maxLevel; ++level)
        result[level] = zheKou;
    return result;
}

OrderedMap<int, float> YiSheng::GetZhiYuShouYiJiaCheng() const {
    OrderedMap<int, float> result;
    if (!isYanJiuYuan) return result;
    auto n = GameDatas::linChuangZhiChengJiBingDengJi.find(linChuangZhiCheng);
    auto v = GameDatas::xueLiZhiYuShouYiJiaChengs.find(xueLi);
    const float jiaCheng = v != GameDatas::xueLiZhiYuShouYiJiaChengs.end() ? v->second : 0.0f;
    const int maxLevel = n != GameDatas::linChuangZhiChengJiBingDengJi.end() ? n->second : 0;
    for (int level = 1; level <= maxLevel; ++level)
        result[level] = jiaCheng;
    return result;
}

// ---- training ----

bool YiSheng::IsCaiDanYiSheng() const {
    const auto& list = GameDatas::caiDanYiShengIdList;
    return std::find(list.begin(), list.end(), ysId) != list.end();
}

std::int64_t YiSheng::GetPeiYangHuaFei() const {
    if (IsCaiDanYiSheng()) return 1;
    switch (linChuangZhiCheng) {
        case enLinChuangZhiCheng::ZhuYuanYiShi:
            return 40000;
        case enLinChuangZhiCheng::ZhuZhiYiShi:
            return 200000;
        case enLinChuangZhiCheng::FuZhuRenYiShi:
            return 1000000;
        case enLinChuangZhiCheng::ZhuRenYiShi:
            switch (GetChuShiLinChuangZhiCheng()) {
                case enLinChuangZhiCheng::ZhuYuanYiShi:
                    return 4000000;
                case enLinChuangZhiCheng::ZhuZhiYiShi:
                    return 8000000;
                case enLinChuangZhiCheng::FuZhuRenYiShi:
                    return 20000000;
                default:
                    return 40000000;
            }
        default:
            return 0;
    }
}

int YiSheng::GetPeiYangTianShu() const {
    switch (linChuangZhiCheng) {
        case enLinChuangZhiCheng::ZhuYuanYiShi:
            return 10;
        case enLinChuangZhiCheng::ZhuZhiYiShi:
            return 15;
        case enLinChuangZhiCheng::FuZhuRenYiShi:
            return 20;
        case enLinChuangZhiCheng::ZhuRenYiShi:
            return 30;
        default:
            return 0;
    }
}

int YiSheng::GetKePeiYanCiShu() const {
    const int r = GameDatas::maxPeiYangCiShu - peiYangCiShu;
    if (linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi) return r;
    const XueLiLinChuangData* data = GetXueLiLinChuangData();
    if (!data || data->peiYangAddShengJiGaiLv == 0) return r;
    const double p = data->GetShengJiGaiLv(*this, false);
    const int full = static_cast<int>(std::ceil((1.0 - p) / data->peiYangAddShengJiGaiLv));
    return std::min(r, full);
}

bool YiSheng::PeiYang(bool yiJian) {
    std::int64_t cost = GetPeiYangHuaFei();
    if (yiJian) cost *= GetKePeiYanCiShu();
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-cost, enTongGuanTongJiZiJinType::peiYangFeiYong))
        return false;
    isYiJianPeiYang = yiJian;
    peiYangStartTime = Today();
    GameDatas::SavePlayerYiShengData();
    return true;
}

int YiSheng::GetPeiYangShengYuShiJian() const {
    const qint64 d = GetPeiYangTianShu();
    const qint64 e = DaysSince(peiYangStartTime);
    const qint64 left = isYiJianPeiYang ? d * (GameDatas::maxPeiYangCiShu - peiYangCiShu) - e : d - e;
    return left < 0 ? 0 : static_cast<int>(left);
}

bool YiSheng::DoPeiYangOverCheck() {
    if (!IsPeiYang()) return false;
    if (DaysSince(peiYangStartTime) < GetPeiYangTianShu()) return false;
    ++peiYangCiShu;
    if (HasQingXu(enYiShengQingXu::PeiYangFanBei)) {
        peiYangCiShu = std::min(peiYangCiShu + 1, GameDatas::maxPeiYangCiShu);
        RemoveQingXu(enYiShengQingXu::PeiYangFanBei);
    }
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
    RefreshZhiYuLvs();
    peiYangStartTime = kMinDate;
    bool over = true;
    if (isYiJianPeiYang && peiYangCiShu <= GameDatas::maxPeiYangCiShu - 1) {
        const XueLiLinChuangData* data = GetXueLiLinChuangData();
        const double p = data ? data->GetShengJiGaiLv(*this, false) : 0.0;
        if (p < 1.0) {
            peiYangStartTime = Today();
            over = false;
        }
    }
    if (over) isYiJianPeiYang = false;
    // The period count and the training dates changed in either case; a continuing one-click training
    // would otherwise be lost on the next opening of the hospital.
    GameDatas::SavePlayerYiShengData();
    return over;
}

// ---- teaching ----

void YiSheng::DoJiaoXue() {
    jiaoXueStartTime = Today();
    GameDatas::SavePlayerYiShengData();
}

int YiSheng::GetJiaoXueShengYuShiJian() const {
    auto it = GameDatas::RandomShiJianDatas.find(enShiJianType::JiaoXueRenWu1);
    const qint64 d = it != GameDatas::RandomShiJianDatas.end() ? it->second.zhuangTaiChiXuShiJian : 0;
    const qint64 left = d - DaysSince(jiaoXueStartTime);
    return left < 0 ? 0 : static_cast<int>(left);
}

QString YiSheng::DoJiaoXueOverCheck() {
    if (!IsJiaoXue() || GetJiaoXueShengYuShiJian() > 0) return QString();
    RefreshZhiYuLvs();
    jiaoXueStartTime = kMinDate;
    const QString who = GameDatas::TeShuXinXiColor + CommonDefine::GetEnumDescription(ekeShi) +
                        QStringLiteral("</color>的") + GameDatas::TeShuXinXiColor + renYuanName +
                        QStringLiteral("医生</color>");
    QString message;
    if (jiaoXueZhiCheng == enJiaoXueZhiCheng::JiaoShou) {
        ++lianXuJiaoXueCiShu;
        message = who + QStringLiteral("完成了教学活动，其科研能力获得了提升！");
    } else {
        double p = 0;
        auto grade = GameDatas::jiaoXueZhiChengShengJiGaiLvs.find(GameDatas::yiYuan->yiYuanDengJi);
        if (grade != GameDatas::jiaoXueZhiChengShengJiGaiLvs.end()) {
            auto title = grade->second.find(jiaoXueZhiCheng);
            if (title != grade->second.end()) p = title->second;
        }
        p = std::min(1.0, p * std::pow(1.0 + GameDatas::JiaoXueShiBaiAddGaiLv, lianXuJiaoXueCiShu));
        if (CommonDefine::RandomHit(p)) {
            lianXuJiaoXueCiShu = 0;
            jiaoXueZhiCheng = static_cast<enJiaoXueZhiCheng>(ToInt(jiaoXueZhiCheng) + 1);
            message = who + QStringLiteral("完成了教学活动并在本次活动中获得了重要研究成果，教学职称提升为") +
                      GameDatas::TeShuXinXiColor + QStringLiteral("【") +
                      CommonDefine::GetEnumDescription(jiaoXueZhiCheng) + QStringLiteral("】</color>");
        } else {
            ++lianXuJiaoXueCiShu;
            message = who + QStringLiteral("完成了本次教学活动。");
        }
    }
    GameDatas::SavePlayerYiShengData();
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
    return message;
}

KeShi* YiSheng::GetKeShi() const {
    return GameDatas::FindKeShi(ekeShi);
}

}  // namespace jcyl
