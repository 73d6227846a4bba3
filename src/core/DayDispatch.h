#pragma once
// The day's dispatch tables: what each calendar row, completion check, pending decision and event kind
// calls. The subsystems fill them when they are composed (core/Composition.h); the day loop keeps the
// order of the rows and calls what is there, and an entry nobody filled does nothing.

#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>

#include "core/EnumUtil.h"
#include "core/Enums.h"
#include "core/Records.h"

namespace jcyl {

struct DayDispatch {
    // The calendar rows of a new day, in the order they are tried; the day loop reports row k as the
    // letter 'a' + k, and an ordinary day as 'l'.
    enum class Row : std::uint8_t {
        ZhiFuGongZi,            // a: day of month 1, the monthly payment
        HouQinYuSuan,           // b: 1/10, the logistics budget
        ZhiChengKaoShiBaoMing,  // c: 2/10, exam registration
        ZhiChengKaoShi,         // d: 5/20, the title exam
        ZhiChengKaoShiJieGuo,   // e: 6/20, exam results
        SheBeiBaoFei,           // f: 6/10, equipment scrapping
        TongJiBaoBiao,          // g: day of month 15, the monthly report
        YiYuanShengJi,          // h: 12/20, grade evaluation
        NianZhongJiang,         // i: 12/31, year-end bonus
        ZhuanLiHuoLi,           // j: 7/10, patent income
        KaiFaZheZiJin,          // k: the developer-funds days
    };
    static constexpr std::size_t kRowCount = 11;
    // The completion checks of an ordinary day, in the order they are tried; each says whether it showed
    // something, which ends the day's dispatch.
    enum class Check : std::uint8_t { KeYan, MianShi, PeiYang, JiaoXue, ZhongJiYanJiu };
    static constexpr std::size_t kCheckCount = 5;

    std::array<std::function<void()>, kRowCount> calendar;
    std::array<std::function<bool()>, kCheckCount> checks;
    // The random-event draw of an ordinary day without a completion report; true when it showed something.
    std::function<bool()> randomShiJian;
    // The recruitment hint, refreshed every day and when a hospital opens.
    std::function<void()> refreshZhaoPinXinXi;
    // What re-opens each pending decision.
    std::array<std::function<void()>, EnumCount<enDaiChuLiShiJian>> daiChuLiShiJian;
    // The operation of each random event kind; true when it showed its event. The draw walks only the
    // kinds whose operation is filled.
    std::array<std::function<bool()>, EnumCount<enShiJianType>> shiJian;
    // What the end of a hospital state does beyond its removal (income, goodwill, thanks), by the kind
    // that added it; an empty entry lets the state end silently.
    std::array<std::function<void(const YiYuanZhuangTaiData&)>, EnumCount<enShiJianType>> zhuangTaiJieShu;

    std::function<void()>& operator[](Row row) { return calendar[static_cast<std::size_t>(row)]; }
    std::function<bool()>& operator[](Check check) { return checks[static_cast<std::size_t>(check)]; }
    std::function<void()>& operator[](enDaiChuLiShiJian pending) {
        return daiChuLiShiJian[EnumIndex(pending)];
    }
    std::function<bool()>& operator[](enShiJianType kind) { return shiJian[EnumIndex(kind)]; }
    std::function<void(const YiYuanZhuangTaiData&)>& JieShu(enShiJianType kind) {
        return zhuangTaiJieShu[EnumIndex(kind)];
    }

    // Calls an entry if it is filled; an empty check or draw shows nothing.
    static void Run(const std::function<void()>& entry) {
        if (entry) entry();
    }
    static bool Run(const std::function<bool()>& entry) { return entry && entry(); }

    // The filled entries by name ("calendar ZhiFuGongZi", "daiChuLiShiJian PoChanSelect", …), so that a test
    // can list what the composed game dispatches.
    QStringList Filled() const;
};

}  // namespace jcyl
