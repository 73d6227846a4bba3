#include "store/TongGuanTongJi.h"

#include "core/EnumUtil.h"
#include "core/Saturating.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangValue.h"

namespace jcyl {

namespace {

// Positions in values2_, from 0 to 26. They must follow the order of PropertyNames, because
// IndexOf finds a position there and IsExpense, Is32 and Add interpret it here.
enum Index {
    jieZhenBingRenShu,
    zhiYuBingRenShu,
    zhiYuShouYi,
    lianHeHuiZhenShouYi,
    kaiFaZheZiJin,
    zhongJiZhuanLiShouYi,
    daiKuanCiShu,
    zhaoPinFeiYong,
    keYanFeiYong,
    kuoJianFeiYong,
    weiHuZongFeiYong,
    ceLueFeiYong,
    gongZiFeiYong,
    houQinFeiYong,
    peiYangFeiYong,
    jieGuFeiYong,
    shiGuPeiChangJin,
    yiLaoPeiChangJin,
    gongZiZhiChu,
    weiHuFeiYong,
    zhongJiYanFa,
    erTongGuanAiJiJin,
    shouYiZhiShu,
    zhuYuanYiShi,
    zhuZhiYiShi,
    fuZhuRenYiShi,
    zhuRenYiShi,
};

// Income and the counts never go below 0; expenses are booked negative and never go above 0.
bool IsExpense(int i) {
    // The snapshot values gongZiZhiChu and weiHuFeiYong are not in this list, so SetProperty takes
    // them only from 0 upward.
    switch (i) {
        case zhaoPinFeiYong:
        case keYanFeiYong:
        case kuoJianFeiYong:
        case weiHuZongFeiYong:
        case ceLueFeiYong:
        case gongZiFeiYong:
        case houQinFeiYong:
        case peiYangFeiYong:
        case jieGuFeiYong:
        case shiGuPeiChangJin:
        case yiLaoPeiChangJin:
        case zhongJiYanFa:
        case erTongGuanAiJiJin:
            return true;
        default:
            return false;
    }
}

// Decides both how SetProperty parses a counter and how Add treats overflow.
bool Is32(int i) {
    return i == daiKuanCiShu || i == zhuYuanYiShi || i == zhuZhiYiShi || i == fuZhuRenYiShi ||
           i == zhuRenYiShi;
}

// A 32-bit counter wraps as the game's int does; a money counter stops at the 64-bit limits.
std::int64_t Add(int i, std::int64_t counter, std::int64_t amount) {
    // The sum is formed in 64 bits and then cut to 32: 2147483647 plus 1 becomes -2147483648.
    if (Is32(i)) return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter + amount));
    return SaturatingAdd(counter, amount);
}

}  // namespace

const std::array<QString, TongGuanTongJi::kCount>& TongGuanTongJi::PropertyNames() {
    // Each name stands at the position of its Index constant; swapping two would send amounts to
    // the wrong counter.
    static const std::array<QString, kCount> names{
        QStringLiteral("jieZhenBingRenShu"), QStringLiteral("zhiYuBingRenShu"),
        QStringLiteral("zhiYuShouYi"),       QStringLiteral("lianHeHuiZhenShouYi"),
        QStringLiteral("kaiFaZheZiJin"),     QStringLiteral("zhongJiZhuanLiShouYi"),
        QStringLiteral("daiKuanCiShu"),      QStringLiteral("zhaoPinFeiYong"),
        QStringLiteral("keYanFeiYong"),      QStringLiteral("kuoJianFeiYong"),
        QStringLiteral("weiHuZongFeiYong"),  QStringLiteral("ceLueFeiYong"),
        QStringLiteral("gongZiFeiYong"),     QStringLiteral("houQinFeiYong"),
        QStringLiteral("peiYangFeiYong"),    QStringLiteral("jieGuFeiYong"),
        QStringLiteral("shiGuPeiChangJin"),  QStringLiteral("yiLaoPeiChangJin"),
        QStringLiteral("gongZiZhiChu"),      QStringLiteral("weiHuFeiYong"),
        QStringLiteral("zhongJiYanFa"),      QStringLiteral("erTongGuanAiJiJin"),
        QStringLiteral("shouYiZhiShu"),      QStringLiteral("zhuYuanYiShi"),
        QStringLiteral("zhuZhiYiShi"),       QStringLiteral("fuZhuRenYiShi"),
        QStringLiteral("zhuRenYiShi")};
    return names;
}

// Exact, case-sensitive match; -1 means unknown, and callers must test for it before indexing.
int TongGuanTongJi::IndexOf(const QString& name) const {
    const auto& names = PropertyNames();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

QString TongGuanTongJi::GetProperty(const QString& name) const {
    const int i = IndexOf(name);
    // An unknown name gives an empty string, which can be told from a counter at "0". GetValue
    // returns 0 in both cases.
    return i < 0 ? QString() : QString::number(values2_[static_cast<std::size_t>(i)]);
}

bool TongGuanTongJi::SetProperty(const QString& name, const QString& text) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    bool ok = false;
    const std::int64_t v = Is32(i) ? text.toInt(&ok) : text.toLongLong(&ok);
    if (!ok || (IsExpense(i) ? v > 0 : v < 0)) return false;
    // A 32-bit count (loans taken, promotions) far enough from its limit that counting on never wraps it.
    if (Is32(i) && v > cundang::kMaxCiShu) return false;
    values2_[static_cast<std::size_t>(i)] = v;
    return true;
}

std::int64_t TongGuanTongJi::GetValue(const QString& name) const {
    const int i = IndexOf(name);
    return i < 0 ? 0 : values2_[static_cast<std::size_t>(i)];
}

// With no hospital loaded the ledger counts as open.
bool TongGuanTongJi::IsFrozen() {
    return GameDatas::yiYuan && GameDatas::yiYuan->yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng;
}

void TongGuanTongJi::AddJieZhenBingRenShu(std::int64_t shuLiang) {
    if (!IsFrozen())
        values2_[jieZhenBingRenShu] = Add(jieZhenBingRenShu, values2_[jieZhenBingRenShu], shuLiang);
}

void TongGuanTongJi::AddZhiYuBingRenShu(std::int64_t shuLiang) {
    if (!IsFrozen()) values2_[zhiYuBingRenShu] = Add(zhiYuBingRenShu, values2_[zhiYuBingRenShu], shuLiang);
}

void TongGuanTongJi::AddDaiKuanCiShu() {
    if (!IsFrozen()) values2_[daiKuanCiShu] = Add(daiKuanCiShu, values2_[daiKuanCiShu], 1);
}

void TongGuanTongJi::SaveZiJinChange(std::int64_t shuLiang, enTongGuanTongJiZiJinType ziJinType) {
    if (IsFrozen()) return;
    // The enumerator's name is the link to the counter, so renaming either side alone makes its
    // amounts vanish silently. The sign is the caller's: an expense has to arrive negative.
    const int i = IndexOf(EnumName(ziJinType));
    if (i < 0) return;
    values2_[static_cast<std::size_t>(i)] = Add(i, values2_[static_cast<std::size_t>(i)], shuLiang);
}

void TongGuanTongJi::SaveTongGuanData() {
    std::int64_t gongZi = 0;
    std::int64_t weiHu = 0;
    std::int64_t shouYi = 0;
    // Five slots let titles 1 to 4 serve directly as indexes; slot 0 stays unused.
    std::array<std::int64_t, 5> zhiCheng{};
    if (const YiYuan* yiYuan = GameDatas::yiYuan.get()) {
        for (const auto& [eKeShi, keShi] : yiYuan->playerkeShis) {
            gongZi += keShi->GetKeShiGongZi();
            weiHu += keShi->GetWeiHuFeiYong(keShi->keShiDengJi);
            if (GameDatas::tongJi) shouYi += GameDatas::tongJi->GetShangYueShouYi(eKeShi);
        }
        for (const auto& entry : yiYuan->playerYiShengs) {
            const int t = ToInt(entry.second->linChuangZhiCheng);
            // A doctor with a title outside 1 to 4 appears in none of the staff counts.
            if (t >= 1 && t <= 4) ++zhiCheng[static_cast<std::size_t>(t)];
        }
    }
    // Assigned, not added, so repeated calls do not pile up. Without a hospital all seven become
    // 0.
    values2_[gongZiZhiChu] = gongZi;
    values2_[weiHuFeiYong] = weiHu;
    values2_[shouYiZhiShu] = shouYi;
    values2_[zhuYuanYiShi] = zhiCheng[1];
    values2_[zhuZhiYiShi] = zhiCheng[2];
    values2_[fuZhuRenYiShi] = zhiCheng[3];
    values2_[zhuRenYiShi] = zhiCheng[4];
    // Saving comes last so that the stored ledger contains the new snapshot.
    GameDatas::SaveTongGuanTongJiData();
}

}  // namespace jcyl
