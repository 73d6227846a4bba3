#pragma once
// What the random events share: the dialog, the days a state lasts as the texts print them, the rates
// printed as percentages, the hospital's conditions that stop an event, and the states they leave.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/Enums.h"

namespace jcyl {

class SelectPanel;

namespace shijian {

inline const QString kQueDing = QStringLiteral("确  定");
inline const QString kLingQu = QStringLiteral("领  取");
// The decision dialog's layouts: labels in a row, numbered answers in a column.
constexpr int kHang = 1;
constexpr int kLie = 2;

// How many days a state left by the kind lasts, as printed.
QString ChiXu(enShiJianType kind);
// A single-precision rate as a percentage, with at most seven significant digits: 0.3 prints as 30.
QString BaiFenBi(float rate);
// The hospital has no doctor.
bool MeiYouYiSheng();
// A suspension after an inspection runs: no patient comes.
bool TingYeZhengDun();
// A state appended to the list dated today and saved, without the indicators' refresh: the extra
// workloads, which no indicator shows.
void AppendZhuangTai(enYiYuanZhuangTai zhuangTai, enShiJianType kind, const QStringList& canShu);
// A reputation drop of the event's own kind.
void ShengWangJiangDi(enShiJianType kind);
// The drop's line that ends a result: "\r\n<color=#ff0000>特殊事件：医院声望降低，持续时间…天。</color>".
QString ShengWangJiangDiText(enShiJianType kind);
// A result whose one button "领  取" pays the amount under its ledger kind when pressed.
void ShowLingQu(const QString& text, std::int64_t amount, enTongGuanTongJiZiJinType ziJinType);

}  // namespace shijian
}  // namespace jcyl
