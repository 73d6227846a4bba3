// The hospital's months as the statistics screen charts them: our own per-slot key, appended at each
// monthly report. Five fields a month: year and month of life, income, patients received, cured.
#include <algorithm>

#include "data/GameDatas.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

std::vector<TongJiLiShiData> GameDatas::ReadTongJiLiShi() {
    ReadSession session;
    std::vector<TongJiLiShiData> months;
    if (!saveKeys) return months;
    ListReader r(saveKeys->TongJiLiShiKey(), 5);
    while (r.Next()) {
        TongJiLiShiData m;
        if (!r.Read(&m.year, &m.month, &m.shouYi, &m.jieZhenBingRen, &m.zhiYuBingRen)) return {};
        if (!r.Check(m.year >= 1 && m.month >= 1 && m.month <= 12) ||
            !r.Check(m.shouYi >= 0 && m.jieZhenBingRen >= 0 && m.zhiYuBingRen >= 0 && m.shouYi <= kMaxLeiJi &&
                         m.jieZhenBingRen <= kMaxLeiJi && m.zhiYuBingRen <= kMaxLeiJi,
                     "shuZhi"))
            return {};
        months.push_back(m);
    }
    if (r.IsDamaged()) return {};
    return months;
}

void GameDatas::SaveTongJiLiShi(const TongJiLiShiData& yue) {
    if (!saveKeys) return;
    std::vector<TongJiLiShiData> months = ReadTongJiLiShi();
    months.push_back(yue);
    const auto keep = std::min<std::size_t>(months.size(), maxTongJiLiShiShu);
    ListWriter f;
    for (auto m = months.end() - static_cast<std::ptrdiff_t>(keep); m != months.end(); ++m)
        f << m->year << m->month << m->shouYi << m->jieZhenBingRen << m->zhiYuBingRen;
    Put(saveKeys->TongJiLiShiKey(), f.Text());
    Commit();
}

}  // namespace jcyl
