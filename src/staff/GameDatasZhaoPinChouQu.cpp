// The candidate draw of a recruitment and the postdoctoral applicant of the random events: which
// catalogue doctors a recruitment of a kind can bring at the hospital's grade.
#include <vector>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

// Looks the id up among the open hospital's doctors. Without a hospital nobody counts as hired.
bool IsHired(int ysId) {
    return GameDatas::yiYuan &&
           GameDatas::yiYuan->playerYiShengs.find(ysId) != GameDatas::yiYuan->playerYiShengs.end();
}

// Whether a template stays in a social recruitment's batch; the chances are drawn in the game's order.
bool SheHuiKeXuan(const YiSheng& y, int g) {
    // The fixed limits come before the chances, so a doctor they exclude uses up no random draw.
    if (y.xueLi > enXueLi::BenKe || y.linChuangZhiCheng > enLinChuangZhiCheng::ZhuZhiYiShi) return false;
    // Up to grade 3 the teaching title may reach JiangShi, from 4 to 6 FuJiaoShou, and from 7 on
    // it is not limited here.
    if (g <= 3 && y.jiaoXueZhiCheng > enJiaoXueZhiCheng::JiangShi) return false;
    if (g >= 4 && g <= 6 && y.jiaoXueZhiCheng > enJiaoXueZhiCheng::FuJiaoShou) return false;
    if (y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuZhiYiShi) {
        // These chances remove a doctor: at grade 1 about 20 in 100 ZhuZhiYiShi remain, at grade 2
        // about half, and from grade 3 on none are removed by this step.
        if (g == 1 && CommonDefine::RandomHit(0.8)) return false;
        if (g == 2 && CommonDefine::RandomHit(0.5)) return false;
    }
    if (g >= 4 && y.jiaoXueZhiCheng <= enJiaoXueZhiCheng::JiangShi && CommonDefine::RandomHit(0.8))
        return false;
    return true;
}

// The exclusion chance of an elite-university candidate by grade and his education; 0 where none applies.
double MingXiaoPaiChuGaiLv(int g, enXueLi xueLi) {
    struct Hang {
        int minG;
        double benKe, shuoShi, boShi;
    };
    // Rows must stay sorted by falling minG, because the first row the grade reaches is used.
    // Grade 8 passes over the 9 row and stops at 8, giving 0.6 for BenKe; grade 3 reaches no row
    // and gets 0.
    static constexpr Hang hangs[] = {
        {9, 0.7, 0.3, 0.2}, {8, 0.6, 0.2, 0.1}, {7, 0.6, 0.2, 0},
        {6, 0.3, 0, 0},     {5, 0.2, 0, 0},     {4, 0.1, 0, 0},
    };
    for (const Hang& h : hangs) {
        if (g < h.minG) continue;
        switch (xueLi) {
            case enXueLi::BenKe:
                return h.benKe;
            case enXueLi::ShuoShi:
                return h.shuoShi;
            case enXueLi::BoShi:
                return h.boShi;
            default:
                return 0;
        }
    }
    return 0;
}

bool MingXiaoKeXuan(const YiSheng& y, int g) {
    if (y.xueLi < enXueLi::BenKe) return false;
    if (g <= 3 && (y.xueLi > enXueLi::ShuoShi || y.jiaoXueZhiCheng > enJiaoXueZhiCheng::JiangShi ||
                   y.linChuangZhiCheng > enLinChuangZhiCheng::ZhuZhiYiShi))
        return false;
    if (g >= 4 && g <= 6 &&
        (y.jiaoXueZhiCheng > enJiaoXueZhiCheng::FuJiaoShou ||
         y.linChuangZhiCheng > enLinChuangZhiCheng::FuZhuRenYiShi))
        return false;
    const double p = MingXiaoPaiChuGaiLv(g, y.xueLi);
    // The test for p > 0 skips the draw where no exclusion applies. At grade 7 a BenKe candidate
    // has p = 0.6 and stays with a chance of 0.4, while a BoShi candidate has p = 0 and stays
    // without a draw.
    return !(p > 0 && CommonDefine::RandomHit(p));
}

// Filters mainly by clinical title. ZhuYuanYiShi is refused at each grade, and the upper limit is
// ZhuZhiYiShi up to grade 3, one below ZhuRenYiShi or lower from 4 to 6, and open from 7.
bool LieTouKeXuan(const YiSheng& y, int g) {
    if (y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuYuanYiShi) return false;
    if (g <= 3 && y.linChuangZhiCheng > enLinChuangZhiCheng::ZhuZhiYiShi) return false;
    if (g >= 4 && g <= 6) {
        if (y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi) return false;
        if (y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuZhiYiShi && CommonDefine::RandomHit(0.3))
            return false;
    }
    if (g >= 7 && y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuZhiYiShi && CommonDefine::RandomHit(0.6))
        return false;
    // Applied on top of the chances above. At grade 5 a ZhuZhiYiShi with BoShiHou stays with 0.7 *
    // 0.1 = 0.07, and at grade 7 with 0.4 * 0.1 = 0.04.
    return !(y.xueLi == enXueLi::BoShiHou && CommonDefine::RandomHit(0.9));
}

}  // namespace

// Works in two stages: it filters the catalogue into groups by department, then draws random
// departments and one random doctor from each. The result is empty without an open hospital, for a
// kind that has no data, or when nobody passes the filter. As the filter itself uses chances, two
// calls with the same arguments can differ.
std::vector<std::shared_ptr<YiSheng>> GameDatas::GetMianShiYiShengList(enZhaoPinType zhaoPinType,
                                                                       enKeShi eKeShi) {
    std::vector<std::shared_ptr<YiSheng>> batch;
    auto kind = zhaoPinTypeDatas.find(zhaoPinType);
    if (!yiYuan || kind == zhaoPinTypeDatas.end()) return batch;
    const int g = ToInt(yiYuan->yiYuanDengJi);

    // Survivors by department, departments in the order first seen.
    OrderedMap<enKeShi, std::vector<std::shared_ptr<YiSheng>>> byKeShi;
    for (const auto& entry : yiShengs) {
        const std::shared_ptr<YiSheng>& y = entry.second;
        if (IsHired(y->ysId)) continue;
        // NULL_ stands for no restriction; any other value keeps just that department.
        if (eKeShi != enKeShi::NULL_ && y->ekeShi != eKeShi) continue;
        if (yiYuan->isJiXianMoShi && y->xueLi > enXueLi::BenKe) continue;
        bool keXuan = false;
        switch (zhaoPinType) {
            case enZhaoPinType::SheHuiZhaoPin:
                keXuan = SheHuiKeXuan(*y, g);
                break;
            case enZhaoPinType::XiaoYuanZhaoPin:
                keXuan = MingXiaoKeXuan(*y, g);
                break;
            case enZhaoPinType::LieTouZhaoPin:
                keXuan = LieTouKeXuan(*y, g);
                break;
            // A kind without a filter of its own lets nobody through, so its batch is empty.
            default:
                break;
        }
        if (!keXuan) continue;
        // Written to the shared catalogue object, not to a copy, and for each doctor who passes
        // the filter, drawn or not. A later draw of another kind sets it back to false for those
        // who pass then.
        y->isLieTouZhaoPin = zhaoPinType == enZhaoPinType::LieTouZhaoPin;
        byKeShi[y->ekeShi].push_back(y);
    }

    const int size = currentZhiDao == enZhiDao::XuanZeMianShi ? 7 : kind->second.mianShiRenShu;
    // Stops at the wanted size or when the departments run out. With 7 wanted and 3 departments
    // left, the batch has 3 doctors; with one department asked for, it has at most one.
    while (static_cast<int>(batch.size()) < size && !byKeShi.empty()) {
        auto it = byKeShi.begin() + CommonDefine::RandomInt(0, static_cast<int>(byKeShi.size()) - 1);
        const auto& list = it->second;
        // No group is empty, since a department enters the map only together with its first
        // doctor.
        batch.push_back(list[CommonDefine::RandomInt(0, static_cast<int>(list.size()) - 1)]);
        // Removing the department keeps a second doctor of it out of the batch. It must follow the
        // push, because list refers into the erased entry.
        byKeShi.erase(it);
    }
    return batch;
}

// Gathers the BoShiHou doctors not yet hired and picks one with equal chance, or returns null when
// there is none. Grade and department play no part.
std::shared_ptr<YiSheng> GameDatas::RandomBoShiHouYiSheng() {
    std::vector<std::shared_ptr<YiSheng>> list;
    for (const auto& entry : yiShengs)
        if (entry.second->xueLi == enXueLi::BoShiHou && !IsHired(entry.second->ysId))
            list.push_back(entry.second);
    if (list.empty()) return nullptr;
    return list[CommonDefine::RandomInt(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace jcyl
