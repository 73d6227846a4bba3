#pragma once
// The completion ledger of one hospital: lifetime totals of patients, of every kind of income and
// expense and of loans, and a snapshot of the monthly wage bill, maintenance, income and staff by title.
// Frozen once the hospital reaches the top grade.

#include <QString>
#include <array>
#include <cstdint>

#include "core/Enums.h"

namespace jcyl {

class TongGuanTongJi {
  public:
    static constexpr int kCount = 27;
    // The property names in declaration order, which is also the order of the stored value.
    static const std::array<QString, kCount>& PropertyNames();

    // A counter read as decimal text, or set from it; unknown names and unparsable text change nothing.
    QString GetProperty(const QString& name) const;
    bool SetProperty(const QString& name, const QString& text);
    // A counter's value; 0 for an unknown name.
    std::int64_t GetValue(const QString& name) const;

    void AddJieZhenBingRenShu(std::int64_t shuLiang);
    void AddZhiYuBingRenShu(std::int64_t shuLiang);
    void AddDaiKuanCiShu();
    // Adds a signed amount to the counter named like the type.
    void SaveZiJinChange(std::int64_t shuLiang, enTongGuanTongJiZiJinType ziJinType);
    // Takes the snapshot (wages, maintenance, last month's income, doctors per title) and writes the ledger.
    void SaveTongGuanData();

  private:
    static bool IsFrozen();
    int IndexOf(const QString& name) const;

    // Counters in declaration order; the widths of daiKuanCiShu and the four title counts are 32 bits.
    std::array<std::int64_t, kCount> values2_{};
};

}  // namespace jcyl
