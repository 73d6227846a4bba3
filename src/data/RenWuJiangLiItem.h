#pragma once
// One task of the subsidy chain: its trigger grade, its subsidy, and the texts that the task dialog shows
// for it and for a refused claim.

#include <QString>
#include <cstdint>

#include "core/Enums.h"

namespace jcyl {

struct RenWuJiangLiItem {
    RenWuJiangLiItem(int renWuId, enYiYuanDengJi chuFaYiYuanDengJi, std::int64_t jiangLiJinE);

    int renWuId = 0;
    enYiYuanDengJi chuFaYiYuanDengJi = enYiYuanDengJi::NULL_;
    std::int64_t jiangLiJinE = 0;
    QString renWuString;
    QString buKeLingQuString;

    // Whether the open hospital has done the task; recomputed from the hospital on every call.
    bool GetIsDaCheng() const;
    // Grade tasks are done once the hospital stands one grade above the trigger.
    bool IsDengJiRenWu() const;
};

}  // namespace jcyl
