#include "model/KeShi.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {

namespace {

const QDate& Today() {
    return GameDatas::yiYuan->yiYuanDateTimeNow;
}

template <typename F>
void ForKeShiYiSheng(enKeShi eKeShi, F&& f) {
    if (!GameDatas::yiYuan) return;
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs)
        if (entry.second->ekeShi == eKeShi) f(entry.second);
}

constexpr std::int64_t kKeYanHuaFei[GameDatas::maxKeYanDengJi] = {
    10000, 80000, 300000, 1000000, 2000000, 3500000, 6000000, 10000000, 15000000, 30000000};

}  // namespace

// ---- the day's flow ----

std::int64_t KeShi::DoJieZhenBingRen() {
    if (GetZuoZhenRenShu() == 0) return 0;

    const std::vector<double> r = GameDatas::GetJiBingDengJiGaiLvs(*this);
    const float x = GetShengWangBingRenBiLi();
    const int a = GetXinBingRenShuLiang();
    const int n = static_cast<int>(x * static_cast<float>(a));
    bingRen_.Clear();
    // CommonDefine::RandomHit(r) for every patient, with its running sums of millionths worked out once
    // for the day instead of once per patient: the same draw of RandomInt, the same comparisons.
    leiJi_.clear();
    std::int64_t b = 0;
    for (double rate : r) {
        const double sum = rate * 1000000.0 + static_cast<double>(b);
        leiJi_.push_back(sum);
        b = static_cast<std::int64_t>(sum);
    }
    // A draw is a whole number: it lies at or under a sum exactly when it lies at or under the sum's whole
    // part, and those whole parts never fall while no rate is negative. Then the first level whose sum the
    // draw reaches is the number of sums below it, counted without a branch; otherwise the sums are
    // walked, as RandomHit walks them.
    bool rising = true;
    for (std::size_t i = 0; i < leiJi_.size(); ++i) {
        leiJi_[i] = std::floor(leiJi_[i]);
        rising = rising && (i == 0 || leiJi_[i - 1] <= leiJi_[i]);
    }
    for (int k = 0; k < n; ++k) {
        const int draw = CommonDefine::RandomInt(1, 1000000);
        int index = 0;
        if (rising) {
            const double d = draw;
            int below = 0;
            for (const double sum : leiJi_)
                below += sum < d ? 1 : 0;
            if (below < static_cast<int>(leiJi_.size())) index = below;
        } else {
            for (std::size_t i = 0; i < leiJi_.size(); ++i) {
                if (draw <= leiJi_[i]) {
                    index = static_cast<int>(i);
                    break;
                }
            }
        }
        bingRen_.Add(index + 1, 1);
    }

    // Counting each level once with its number gives the same counters, in the same level order, as
    // counting the patients one by one.
    TongJi* tongJi = GameDatas::tongJi.get();
    std::optional<TongJi::Counter> jieDai;
    if (tongJi) {
        jieDai.emplace(*tongJi, eKeShi, enTongJiType::JieDaiBingRen);
        for (int i = 0; i < bingRen_.size; ++i)
            jieDai->Add(bingRen_.order[i], bingRen_.count[bingRen_.order[i]]);
    }
    if (eKeShi == enKeShi::ErKe && GameDatas::erTongGuanAiJiJinDatas) {
        for (const auto& [id, juanXian] : *GameDatas::erTongGuanAiJiJinDatas) {
            const int s = static_cast<int>(x * static_cast<float>(juanXian));
            if (s <= 0) continue;
            auto zhongJi = GameDatas::zhongJiDatas.find(id);
            if (zhongJi == GameDatas::zhongJiDatas.end()) continue;
            const int level = zhongJi->second->jiBingDengJi;
            if (!LevelCounts::IsLevel(level)) continue;
            bingRen_.Add(level, s);
            if (jieDai) jieDai->Add(level, s);
        }
    }
    jieZhen_ = bingRen_;

    if (isCeLue)
        YouXianZhiLiao(bingRen_);
    else
        RandomZhiLiao(bingRen_);
    DoSheBeiSunHao();
    return DoBingRenChuYuanCheck();
}

int KeShi::GetXinBingRenShuLiang() const {
    const int g = ToInt(GameDatas::yiYuan->yiYuanDengJi);
    const int d = ToInt(keShiDengJi);
    const int base = (keYanDengJi + g) * 10 + d * 20 - 10;
    const float f = static_cast<float>(CommonDefine::RandomInt(90, 100)) / 100.0f * static_cast<float>(base);
    return static_cast<int>(RoundHalfEvenF(f));
}

float KeShi::GetShengWangBingRenBiLi() const {
    float x = 1.0f;
    for (const auto& z : GameDatas::yiYuan->yiYuanZhuangTaiList) {
        if (z->yiYuanZhuangTai == enYiYuanZhuangTai::ShengWangJiangDi && !z->canShuList.isEmpty())
            x *= z->canShuList.front().toFloat();
    }
    return x;
}

void KeShi::FillZuoZhen() {
    zuoZhen_.clear();
    ForKeShiYiSheng(eKeShi, [this](const std::shared_ptr<YiSheng>& y) {
        if (y->isZuoZhen) zuoZhen_.push_back({y.get(), y->GetManGongZuoQiangDu(), y->gongZuoQiangDu, {}});
    });
    all_.clear();
    for (ZuoZhen& z : zuoZhen_)
        all_.push_back(&z);
}

void KeShi::TakeZuoZhen() {
    for (ZuoZhen& z : zuoZhen_)
        for (int i = 0; i < z.bingRen.size; ++i)
            z.yiSheng->ZhiLiaoBingRen(z.bingRen.order[i], z.bingRen.count[z.bingRen.order[i]]);
}

void KeShi::SortByZhiCheng(std::vector<ZuoZhen*>& list) {
    // Insertion sort: stable, and no buffer for a handful of doctors.
    for (std::size_t i = 1; i < list.size(); ++i) {
        ZuoZhen* z = list[i];
        std::size_t j = i;
        for (; j > 0 && list[j - 1]->yiSheng->linChuangZhiCheng < z->yiSheng->linChuangZhiCheng; --j)
            list[j] = list[j - 1];
        list[j] = z;
    }
}

void KeShi::FenPeiChaoE(LevelCounts& bingRenDatas) {
    if (all_.empty()) return;
    std::size_t j = 0;
    while (bingRenDatas.size > 0) {
        const int level = bingRenDatas.order[0];
        while (bingRenDatas.count[level] > 0) {
            all_[j]->Give(level);
            bingRenDatas.TakeOne(level);
            if (++j == all_.size()) j = 0;
        }
    }
}

void KeShi::RandomZhiLiao(LevelCounts& bingRenDatas) {
    FillZuoZhen();
    free_.clear();
    for (ZuoZhen* z : all_)
        if (z->IsFree()) free_.push_back(z);
    SortByZhiCheng(all_);
    SortByZhiCheng(free_);

    std::size_t i = 0;
    for (int k = 0; k < bingRenDatas.size && !free_.empty(); ++k) {
        const int level = bingRenDatas.order[k];
        const int count = bingRenDatas.count[level];
        int handed = 0;
        for (int p = 0; p < count; ++p) {
            ZuoZhen* z = free_[i];
            z->Give(level);
            ++handed;
            if (z->IsFree()) {
                ++i;
            } else {
                free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
                if (free_.empty()) break;
            }
            if (i == free_.size()) i = 0;
        }
        bingRenDatas.count[level] -= handed;
    }
    // Levels handed out entirely leave the map; the others keep their order.
    int kept = 0;
    for (int k = 0; k < bingRenDatas.size; ++k)
        if (bingRenDatas.count[bingRenDatas.order[k]] > 0) bingRenDatas.order[kept++] = bingRenDatas.order[k];
    bingRenDatas.size = kept;

    FenPeiChaoE(bingRenDatas);
    TakeZuoZhen();
}

void KeShi::YouXianZhiLiao(LevelCounts& bingRenDatas) {
    FillZuoZhen();
    for (auto& list : byTitle_)
        list.clear();
    for (ZuoZhen* z : all_) {
        const int t = ToInt(z->yiSheng->linChuangZhiCheng);
        if (t >= 1 && t <= 4 && z->IsFree()) byTitle_[t].push_back(z);
    }
    SortByZhiCheng(all_);

    // One patient of a level to list[i]; false when the list has run empty.
    auto give = [&bingRenDatas](std::vector<ZuoZhen*>& list, std::size_t& i, int level) {
        ZuoZhen* z = list[i];
        z->Give(level);
        bingRenDatas.TakeOne(level);
        if (z->IsFree()) {
            ++i;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (list.empty()) return false;
        }
        if (i == list.size()) i = 0;
        return true;
    };

    for (int t = 4; t >= 1; --t) {
        std::vector<ZuoZhen*>& list = byTitle_[t];
        if (list.empty()) continue;
        auto youXian = GameDatas::linChuangYouXianJiBingDengJis.find(static_cast<enLinChuangZhiCheng>(t));
        if (youXian == GameDatas::linChuangYouXianJiBingDengJis.end() || youXian->second.empty()) continue;
        const int f = youXian->second.front();
        const int l = youXian->second.back();
        std::size_t i = 0;
        bool finished = false;
        auto visit = [&](int level) {
            if (!LevelCounts::IsLevel(level)) return;
            while (!finished && bingRenDatas.count[level] > 0)
                if (!give(list, i, level)) finished = true;
        };
        for (int level = f; level <= l && !finished; ++level)
            visit(level);
        for (int level = f - 1; level >= 1 && !finished; --level)
            visit(level);
    }

    for (int level = GameDatas::maxJiBingDengJi; level >= 1; --level) {
        for (int t = 4; t >= 1 && bingRenDatas.count[level] > 0; --t) {
            std::vector<ZuoZhen*>& list = byTitle_[t];
            std::size_t i = 0;
            while (!list.empty() && bingRenDatas.count[level] > 0)
                if (!give(list, i, level)) break;
        }
    }

    FenPeiChaoE(bingRenDatas);
    TakeZuoZhen();
}

void KeShi::DoSheBeiSunHao() {
    for (auto& entry : keShiSheBeis) {
        if (entry.second.empty()) continue;
        SheBeiData& first = *entry.second.front();
        auto config = GameDatas::sheBeiJiBieConfigDatas.find(first.sheBeiJiBie);
        if (config == GameDatas::sheBeiJiBieConfigDatas.end()) continue;
        std::int64_t n = 0;
        for (int level = std::max(1, config->second.minJiBingDengJi);
             level <= std::min(GameDatas::maxJiBingDengJi, config->second.maxJiBingDengJi); ++level)
            n += jieZhen_.count[level];
        first.zhiLiaoBingRenCount += n;
    }
}

std::int64_t KeShi::DoBingRenChuYuanCheck() {
    zhiYu_.Clear();
    ForKeShiYiSheng(eKeShi, [this](const std::shared_ptr<YiSheng>& y) { y->DoBingRenChuYuan(zhiYu_); });
    std::array<float, GameDatas::maxJiBingDengJi + 1> b{};
    GetZhiYuShouYiJiaCheng(b);
    TongJi* tongJi = GameDatas::tongJi.get();
    std::optional<TongJi::Counter> zhiYu;
    std::optional<TongJi::Counter> shouYi;
    if (tongJi) {
        zhiYu.emplace(*tongJi, eKeShi, enTongJiType::BingRenZhiYu);
        shouYi.emplace(*tongJi, eKeShi, enTongJiType::ZhiYuShouYi);
    }
    std::int64_t sum = 0;
    for (int k = 0; k < zhiYu_.size; ++k) {
        const int level = zhiYu_.order[k];
        const int n = zhiYu_.count[level];
        auto perLevel = GameDatas::zhiYuShouYis.find(level);
        const std::int64_t perPatient = perLevel != GameDatas::zhiYuShouYis.end() ? perLevel->second : 0;
        const auto income = static_cast<std::int64_t>((1.0f + b[level]) * static_cast<float>(perPatient * n));
        if (tongJi) {
            zhiYu->Add(level, n);
            shouYi->Add(level, income);
        }
        sum += income;
    }
    return sum;
}

// ---- doctors ----

std::vector<std::shared_ptr<YiSheng>> KeShi::GetKeShiYiShengs() const {
    std::vector<std::shared_ptr<YiSheng>> list;
    ForKeShiYiSheng(eKeShi, [&list](const std::shared_ptr<YiSheng>& y) { list.push_back(y); });
    return list;
}

std::vector<std::shared_ptr<YiSheng>> KeShi::GetKeShiZuoZhenYiShengs() const {
    std::vector<std::shared_ptr<YiSheng>> list;
    ForKeShiYiSheng(eKeShi, [&list](const std::shared_ptr<YiSheng>& y) {
        if (y->isZuoZhen) list.push_back(y);
    });
    return list;
}

int KeShi::GetZuoZhenRenShu() const {
    int n = 0;
    ForKeShiYiSheng(eKeShi, [&n](const std::shared_ptr<YiSheng>& y) { n += y->isZuoZhen ? 1 : 0; });
    return n;
}

std::int64_t KeShi::GetKeShiGongZi() const {
    std::int64_t sum = 0;
    ForKeShiYiSheng(eKeShi, [&sum](const std::shared_ptr<YiSheng>& y) { sum += y->GetYiShengXinZi(); });
    return sum;
}

void KeShi::RefreshKeShiYiShengZhiYuLvs() {
    if (jiaChengFixed_) FixZhiYuLvJiaChengs();
    ForKeShiYiSheng(eKeShi, [](const std::shared_ptr<YiSheng>& y) { y->RefreshZhiYuLvs(); });
}

std::shared_ptr<YiSheng> KeShi::GetMaxJiaoXueZhiChengYiSheng() const {
    std::shared_ptr<YiSheng> best;
    ForKeShiYiSheng(eKeShi, [&best](const std::shared_ptr<YiSheng>& y) {
        if (!best || y->jiaoXueZhiCheng > best->jiaoXueZhiCheng ||
            (y->jiaoXueZhiCheng == best->jiaoXueZhiCheng && y->lianXuJiaoXueCiShu > best->lianXuJiaoXueCiShu))
            best = y;
    });
    return best;
}

std::shared_ptr<YiSheng> KeShi::GetMaxLinChuangZhiChengYiSheng() const {
    std::shared_ptr<YiSheng> best;
    ForKeShiYiSheng(eKeShi, [&best](const std::shared_ptr<YiSheng>& y) {
        if (!best || y->linChuangZhiCheng > best->linChuangZhiCheng) best = y;
    });
    return best;
}

std::shared_ptr<YiSheng> KeShi::GetMaxXueLiYiSheng() const {
    std::shared_ptr<YiSheng> best;
    ForKeShiYiSheng(eKeShi, [&best](const std::shared_ptr<YiSheng>& y) {
        if (!best || y->xueLi > best->xueLi) best = y;
    });
    return best;
}

std::pair<int, int> KeShi::FanMangDu() const {
    int gongZuo = 0;
    int man = 0;
    ForKeShiYiSheng(eKeShi, [&](const std::shared_ptr<YiSheng>& y) {
        if (!y->isZuoZhen) return;
        gongZuo += y->gongZuoQiangDu;
        man += y->GetManGongZuoQiangDu();
    });
    return {gongZuo, man};
}

QString KeShi::GetKeShiFanMangDu() const {
    const auto [gongZuo, man] = FanMangDu();
    return QString::number(gongZuo) + QStringLiteral("/") + QString::number(man);
}

bool KeShi::IsChaoFuHe() const {
    const auto [gongZuo, man] = FanMangDu();
    return gongZuo > man;
}

void KeShi::InitJunFenGongZuoQiangDu() {
    int w = 0;
    for (const auto& z : GameDatas::yiYuan->yiYuanZhuangTaiList) {
        if (z->yiYuanZhuangTai == enYiYuanZhuangTai::AddGongZuoQiangDu &&
            z->shiJianType == enShiJianType::ZiRanZaiHai && !z->canShuList.isEmpty())
            w += z->canShuList.front().toInt();
    }
    const int m = GetZuoZhenRenShu();
    junFenGongZuoQiangDuList.emplace();
    if (m <= 0) return;
    for (int k = 0; k < m; ++k)
        junFenGongZuoQiangDuList->push_back(w / m + (k < w % m ? 1 : 0));
}

int KeShi::GetJunFenGongZuoQiangDu() {
    if (!junFenGongZuoQiangDuList) InitJunFenGongZuoQiangDu();
    int share = 0;
    if (!junFenGongZuoQiangDuList->empty()) {
        share = junFenGongZuoQiangDuList->front();
        junFenGongZuoQiangDuList->pop_front();
    }
    if (junFenGongZuoQiangDuList->empty()) junFenGongZuoQiangDuList.reset();
    return share;
}

// ---- bonuses ----

void KeShi::GetZhiYuLvJiaChengs(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const {
    if (jiaChengFixed_)
        jiaCheng = jiaCheng_;
    else
        WorkOutZhiYuLvJiaChengs(jiaCheng);
}

void KeShi::FixZhiYuLvJiaChengs() {
    WorkOutZhiYuLvJiaChengs(jiaCheng_);
    jiaChengFixed_ = true;
}

void KeShi::WorkOutZhiYuLvJiaChengs(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const {
    jiaCheng.fill(0.0f);
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        jiaCheng[level] = keYanDengJi >= level ? GameDatas::keShiKeYanZhiYuLvJiaCheng : 0.0f;
    for (const auto& entry : keShiSheBeis) {
        if (entry.second.empty()) continue;
        auto config = GameDatas::sheBeiJiBieConfigDatas.find(entry.second.front()->sheBeiJiBie);
        if (config == GameDatas::sheBeiJiBieConfigDatas.end()) continue;
        for (int level = std::max(1, config->second.minJiBingDengJi);
             level <= std::min(GameDatas::maxJiBingDengJi, config->second.maxJiBingDengJi); ++level)
            jiaCheng[level] += config->second.addZhiYuLv;
    }
}

void KeShi::GetZhiYuShouYiJiaCheng(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const {
    jiaCheng.fill(0.0f);
    ForKeShiYiSheng(eKeShi, [&jiaCheng](const std::shared_ptr<YiSheng>& y) {
        if (!y->isYanJiuYuan) return;
        for (const auto& [level, v] : y->GetZhiYuShouYiJiaCheng())
            if (LevelCounts::IsLevel(level)) jiaCheng[level] += v;
    });
}

OrderedMap<int, float> KeShi::GetZhiYuLvJiaChengs() const {
    std::array<float, GameDatas::maxJiBingDengJi + 1> a{};
    GetZhiYuLvJiaChengs(a);
    OrderedMap<int, float> result;
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        result[level] = a[level];
    return result;
}

OrderedMap<int, float> KeShi::GetZhiYuShouYiJiaCheng() const {
    std::array<float, GameDatas::maxJiBingDengJi + 1> a{};
    GetZhiYuShouYiJiaCheng(a);
    OrderedMap<int, float> result;
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        result[level] = a[level];
    return result;
}

// ---- research ----

float KeShi::GetKeYanZheKou() const {
    float sum = 0.0f;
    const int next = keYanDengJi + 1;
    ForKeShiYiSheng(eKeShi, [&](const std::shared_ptr<YiSheng>& y) {
        if (!y->isYanJiuYuan) return;
        const OrderedMap<int, float> zheKou = y->GetYanJiuYuanKeYanZheKou();
        auto it = zheKou.find(next);
        if (it != zheKou.end()) sum += it->second;
    });
    return RoundHalfEvenF(sum, 2);
}

std::int64_t KeShi::GetKeYanHuaFei() const {
    if (keYanDengJi < 0 || keYanDengJi >= GameDatas::maxKeYanDengJi) return 0;
    const float base = static_cast<float>(kKeYanHuaFei[keYanDengJi]);
    const auto c = static_cast<std::int64_t>(base * (1.0f - GetKeYanZheKou()));
    return static_cast<std::int64_t>(RoundHalfEvenF(static_cast<float>(c) / 100.0f, 1) * 100.0f);
}

double KeShi::GetKeYanChengGongLv() const {
    if (keYanDengJi >= GameDatas::maxKeYanDengJi) return 0;
    const std::shared_ptr<YiSheng> lead = GetMaxJiaoXueZhiChengYiSheng();
    if (!lead) return 0;
    double p0 = 0;
    auto title = GameDatas::keYanChengGongLvs.find(lead->jiaoXueZhiCheng);
    if (title != GameDatas::keYanChengGongLvs.end()) {
        auto level = title->second.find(keYanDengJi + 1);
        if (level != title->second.end()) p0 = level->second;
    }
    double p = p0;
    if (lead->jiaoXueZhiCheng == enJiaoXueZhiCheng::JiaoShou)
        p += p0 * GameDatas::JiaoShouJiaoXueAddKeYanChengGongLv * lead->lianXuJiaoXueCiShu;
    p += p0 * GameDatas::KeYanShiBaiAddKeYanChengGongLv * lianXuKeYanShiBaiCiShu;
    return RoundHalfEven(std::min(p, 1.0), 2);
}

bool KeShi::StartKeYan() {
    if (IsKeYan()) return false;
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-GetKeYanHuaFei(),
                                                            enTongGuanTongJiZiJinType::keYanFeiYong))
        return false;
    keYanStartDateTime = Today();
    GameDatas::SavePlayerKeShiData();
    return true;
}

void KeShi::StopKeYan() {
    keYanStartDateTime = kMinDate;
    GameDatas::SavePlayerKeShiData();
}

float KeShi::GetKeYanJinDu() const {
    if (!IsKeYan()) return std::numeric_limits<float>::lowest();
    return static_cast<float>(keYanStartDateTime.daysTo(Today())) /
           static_cast<float>(GetKeYanChiXuShiJian());
}

QString KeShi::DoKeYanOverCheck() {
    if (GetKeYanJinDu() < 1.0f) return QString();
    StopKeYan();
    const QString name = CommonDefine::GetEnumDescription(eKeShi);
    if (CommonDefine::RandomHit(GetKeYanChengGongLv())) {
        DoKeYanChengGong();
        QString zhongJiName;
        auto list = GameDatas::zhongJiDatas_KeShi.find(eKeShi);
        const int index = keYanDengJi - 1;
        if (list != GameDatas::zhongJiDatas_KeShi.end() && index >= 0 &&
            index < static_cast<int>(list->second.size()))
            zhongJiName = list->second[static_cast<std::size_t>(index)]->zhongJiName;
        return GameDatas::GreenColor + name + QStringLiteral("科研成功</color>，科室医生对") +
               GameDatas::TeShuXinXiColor + zhongJiName +
               QStringLiteral("</color>的治愈率得到了提升，许多病人慕名而来！");
    }
    ++lianXuKeYanShiBaiCiShu;
    GameDatas::SaveLianXuKeYanShiBaiCiShus();
    return GameDatas::RedColor + name +
           QStringLiteral("科研失败</color>，科研人员从本次失败中获得了不少经验教训，") +
           GameDatas::TeShuXinXiColor + QStringLiteral("下一次科研成功率获得了提升</color>。");
}

void KeShi::DoKeYanChengGong() {
    ++keYanDengJi;
    GameDatas::SavePlayerKeShiData();
    lianXuKeYanShiBaiCiShu = 0;
    GameDatas::SaveLianXuKeYanShiBaiCiShus();
    RefreshKeShiYiShengZhiYuLvs();
}

// ---- money ----

std::int64_t KeShi::GetWeiHuFeiYong(enKeShiDengJi dengJi) const {
    const double d = ToInt(dengJi);
    const double h = ToInt(GameDatas::yiYuan->yiYuanDengJi) / 2;
    return static_cast<std::int64_t>(std::pow(d, 2.5) * 2000 + std::pow(h, 2.5) * 1000);
}

// ---- equipment ----

void KeShi::AddSheBei(const SheBeiData& sheBeiData) {
    keShiSheBeis[sheBeiData.sheBeiId].push_back(sheBeiData.Clone());
    GameDatas::SaveKeShiSheBei();
    RefreshKeShiYiShengZhiYuLvs();
}

void KeShi::RemoveSheBei(const std::shared_ptr<SheBeiData>& sheBeiData) {
    if (!sheBeiData) return;
    auto it = keShiSheBeis.find(sheBeiData->sheBeiId);
    if (it != keShiSheBeis.end()) {
        auto& list = it.value();
        list.erase(std::remove(list.begin(), list.end(), sheBeiData), list.end());
        if (list.empty()) keShiSheBeis.erase(it);
    }
    GameDatas::SaveKeShiSheBei();
    RefreshKeShiYiShengZhiYuLvs();
}

void KeShi::SortKeShiSheBei() {
    std::vector<std::pair<int, std::vector<std::shared_ptr<SheBeiData>>>> kinds;
    kinds.reserve(keShiSheBeis.size());
    for (auto& entry : keShiSheBeis) {
        auto list = entry.second;
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return static_cast<std::int32_t>(a->zhiLiaoBingRenCount - b->zhiLiaoBingRenCount) > 0;
        });
        kinds.emplace_back(entry.first, std::move(list));
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
        const int ida = a.second.empty() ? a.first : a.second.front()->sheBeiId;
        const int idb = b.second.empty() ? b.first : b.second.front()->sheBeiId;
        return ida > idb;
    });
    keShiSheBeis.clear();
    for (auto& kind : kinds)
        keShiSheBeis.emplace(kind.first, std::move(kind.second));
}

int KeShi::GetSheBeiShuLiang() const {
    int n = 0;
    for (const auto& entry : keShiSheBeis)
        n += static_cast<int>(entry.second.size());
    return n;
}

}  // namespace jcyl
