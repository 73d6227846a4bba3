// The monthly statistics of a slot and its completion ledger.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

using namespace cundang;

namespace {

QString TongJiText(const TongJiData& data) {
    QStringList f;
    for (const auto& [eKeShi, types] : data)
        for (const auto& [type, levels] : types)
            for (const auto& [dengJi, value] : levels)
                f << EnumName(eKeShi) << EnumName(type) << QString::number(dengJi) << QString::number(value);
    return f.join(GameDatas::splitChar);
}

// Adds the stored entries to a month made by TongJi::NewTongJiData; false when one does not parse or
// names a department or kind the month does not have.
bool ReadMonth(const QString& key, TongJiData& month) {
    const QStringList f = Pieces(Get(key), GameDatas::splitChar);
    if (f.size() % 4 != 0) return false;
    for (qsizetype i = 0; i < f.size(); i += 4) {
        enKeShi eKeShi = enKeShi::NULL_;
        enTongJiType type{};
        int dengJi = 0;
        std::int64_t value = 0;
        if (!ToEnum(f[i], &eKeShi) || !ToEnum(f[i + 1], &type) || !ToInt(f[i + 2], &dengJi) ||
            !ToInt64(f[i + 3], &value))
            return false;
        auto keShi = month.find(eKeShi);
        if (keShi == month.end()) return false;
        auto levels = keShi.value().find(type);
        if (levels == keShi.value().end()) return false;
        levels.value()[dengJi] += value;
    }
    return true;
}

}  // namespace

void GameDatas::SaveTongJi(bool isShangYue) {
    if (!tongJi || !tongJi->tongJi_Month || !saveKeys) return;
    Put(isShangYue ? saveKeys->TongJiMonthKey2() : saveKeys->TongJiMonthKey(),
        TongJiText(*tongJi->tongJi_Month));
    Commit();
}

void GameDatas::ReadTongJi() {
    ReadSession session;
    if (!tongJi) tongJi = std::make_shared<TongJi>();
    auto month2 = TongJi::NewTongJiData();
    if (!ReadMonth(saveKeys->TongJiMonthKey2(), *month2)) {
        Damaged(saveKeys->TongJiMonthKey2());
        return;
    }
    auto month = TongJi::NewTongJiData();
    if (!ReadMonth(saveKeys->TongJiMonthKey(), *month)) {
        Damaged(saveKeys->TongJiMonthKey());
        return;
    }
    tongJi->tongJi_Month2 = std::move(month2);
    tongJi->tongJi_Month = std::move(month);
}

void GameDatas::SaveTongGuanTongJiData() {
    if (!tongGuanTongJi || !saveKeys) return;
    QStringList f;
    for (const QString& name : TongGuanTongJi::PropertyNames())
        f << name << tongGuanTongJi->GetProperty(name);
    Put(saveKeys->TongGuanTongJiKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadTongGuanTongJiData() {
    ReadSession session;
    auto ledger = std::make_shared<TongGuanTongJi>();
    const QString key = saveKeys->TongGuanTongJiKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    const auto& names = TongGuanTongJi::PropertyNames();
    for (qsizetype i = 0; i < f.size(); i += 2) {
        // A name the ledger does not have is ignored; a known one must carry a number.
        if (std::find(names.begin(), names.end(), f[i]) == names.end()) continue;
        if (!ledger->SetProperty(f[i], f[i + 1])) {
            Damaged(key);
            return;
        }
    }
    tongGuanTongJi = std::move(ledger);
}

}  // namespace jcyl
