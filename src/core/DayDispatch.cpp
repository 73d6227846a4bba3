/*
 * Lists which dispatch entries are filled, by testing each function for emptiness without calling
 * it. Calendar rows and checks take their names from local arrays, the enumeration tables from
 * EnumTraits.
 */
#include "core/DayDispatch.h"

namespace jcyl {

namespace {
// In the order of DayDispatch::Row, since index k names calendar[k]. A list shorter than kRowCount
// still compiles and leaves null names at its end.
constexpr const char* kRowNames[DayDispatch::kRowCount] = {
    "ZhiFuGongZi",          "HouQinYuSuan", "ZhiChengKaoShiBaoMing", "ZhiChengKaoShi",
    "ZhiChengKaoShiJieGuo", "SheBeiBaoFei", "TongJiBaoBiao",         "YiYuanShengJi",
    "NianZhongJiang",       "ZhuanLiHuoLi", "KaiFaZheZiJin"};
constexpr const char* kCheckNames[DayDispatch::kCheckCount] = {"KeYan", "MianShi", "PeiYang", "JiaoXue",
                                                               "ZhongJiYanJiu"};

template <typename E, typename Table>
void ListEnumTable(const QString& table, const Table& entries, QStringList* out) {
    // The table index serves directly as the member index because both count from the first
    // member: entry 3 of daiChuLiShiJian is listed as "daiChuLiShiJian PoChanSelect".
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) *out << table + u' ' + QString::fromLatin1(EnumTraits<E>::members[i].name);
}
}  // namespace

QStringList DayDispatch::Filled() const {
    QStringList out;
    for (std::size_t i = 0; i < kRowCount; ++i)
        if (calendar[i]) out << QStringLiteral("calendar ") + QString::fromLatin1(kRowNames[i]);
    for (std::size_t i = 0; i < kCheckCount; ++i)
        if (checks[i]) out << QStringLiteral("check ") + QString::fromLatin1(kCheckNames[i]);
    if (randomShiJian) out << QStringLiteral("randomShiJian");
    if (refreshZhaoPinXinXi) out << QStringLiteral("refreshZhaoPinXinXi");
    ListEnumTable<enDaiChuLiShiJian>(QStringLiteral("daiChuLiShiJian"), daiChuLiShiJian, &out);
    ListEnumTable<enShiJianType>(QStringLiteral("shiJian"), shiJian, &out);
    ListEnumTable<enShiJianType>(QStringLiteral("zhuangTaiJieShu"), zhuangTaiJieShu, &out);
    return out;
}

}  // namespace jcyl
