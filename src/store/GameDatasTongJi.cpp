// The monthly statistics of a slot and its completion ledger.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

using namespace cundang;

namespace {

QString TongJiText(const TongJiData& data) {
    ListWriter f;
    for (const auto& [eKeShi, types] : data)
        for (const auto& [type, levels] : types)
            for (const auto& [dengJi, value] : levels)
                f << eKeShi << type << dengJi << value;
    return f.Text();
}

// Adds the stored entries to a month made by TongJi::NewTongJiData; false (the key reported damaged)
// when one does not parse or names a department or kind the month does not have.
bool ReadMonth(const QString& key, TongJiData& month) {
    ListReader r(key, 4);
    while (r.Next()) {
        enKeShi eKeShi = enKeShi::NULL_;
        enTongJiType type{};
        int dengJi = 0;
        std::int64_t value = 0;
        if (!r.Read(&eKeShi, &type, &dengJi, &value) ||
            !r.Check(dengJi >= 1 && dengJi <= GameDatas::maxJiBingDengJi, "jiBingDengJi") ||
            !r.Check(value >= 0 && value <= kMaxLeiJi, "shuZhi"))
            return false;
        auto keShi = month.find(eKeShi);
        if (!r.Check(keShi != month.end())) return false;
        auto levels = keShi.value().find(type);
        if (!r.Check(levels != keShi.value().end())) return false;
        // The month holds one entry per department, kind and level.
        if (!r.Check(levels.value().find(dengJi) == levels.value().end(), "jiBingDengJi")) return false;
        levels.value()[dengJi] = value;
    }
    return !r.IsDamaged();
}

}  // namespace

namespace {
// The month in progress, stored once when the day's batch ends: the day's flow and the monthly roll-over
// both store it on the 15th.
void SaveTongJiMonth() {
    GameDatas::SaveTongJi(false);
}
}  // namespace

void GameDatas::SaveTongJi(bool isShangYue) {
    if (!tongJi || !tongJi->tongJi_Month || !saveKeys) return;
    if (!isShangYue && WriteAtBatchEnd(&SaveTongJiMonth, saveKeys->TongJiMonthKey())) return;
    Put(isShangYue ? saveKeys->TongJiMonthKey2() : saveKeys->TongJiMonthKey(),
        TongJiText(*tongJi->tongJi_Month));
    Commit();
}

void GameDatas::ReadTongJi() {
    ReadSession session;
    if (!tongJi) tongJi = std::make_shared<TongJi>();
    auto month2 = TongJi::NewTongJiData();
    if (!ReadMonth(saveKeys->TongJiMonthKey2(), *month2)) return;
    auto month = TongJi::NewTongJiData();
    if (!ReadMonth(saveKeys->TongJiMonthKey(), *month)) return;
    tongJi->tongJi_Month2 = std::move(month2);
    tongJi->tongJi_Month = std::move(month);
}

void GameDatas::SaveTongGuanTongJiData() {
    if (!tongGuanTongJi || !saveKeys) return;
    if (WriteAtBatchEnd(&GameDatas::SaveTongGuanTongJiData, saveKeys->TongGuanTongJiKey())) return;
    ListWriter f;
    for (const QString& name : TongGuanTongJi::PropertyNames())
        f << name << tongGuanTongJi->GetProperty(name);
    Put(saveKeys->TongGuanTongJiKey(), f.Text());
    Commit();
}

void GameDatas::ReadTongGuanTongJiData() {
    ReadSession session;
    auto ledger = std::make_shared<TongGuanTongJi>();
    ListReader r(saveKeys->TongGuanTongJiKey(), 2);
    const auto& names = TongGuanTongJi::PropertyNames();
    while (r.Next()) {
        QString name, value;
        if (!r.Read(&name, &value)) return;
        // A name the ledger does not have is ignored; a known one must carry a number.
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        if (!r.Check(ledger->SetProperty(name, value), name.toLatin1().constData())) return;
    }
    if (r.IsDamaged()) return;
    tongGuanTongJi = std::move(ledger);
}

}  // namespace jcyl
