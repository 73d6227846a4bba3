/*
 * Decides whether an integer given to a handler stands for a real member of the enumeration that
 * the handler declares. EnumArgumentsOf reads the enumeration names from the class info, and a
 * caller hands one of them with the number to CheckEnumArgument. That looks the name up in kEnums,
 * a table of first, last and NULL values built at compile time from EnumTraits. A name missing
 * from the table is refused, so an enumeration newly named by a handler needs its line there.
 */
#include "driver/EnumArguments.h"

#include <QMetaClassInfo>
#include <string_view>

#include "core/Enums.h"

namespace jcyl::driver {

namespace {

// Members are numbered one after another (core/Enums.h), so a first and a last value describe them.
struct EnumRange {
    const char* name;
    int first;
    int last;
    int null;  // the value of the member NULL; -1 when there is none
};

template <typename E>
constexpr EnumRange RangeOf(const char* name) {
    const auto& members = EnumTraits<E>::members;
    int null = -1;
    for (const EnumMember& m : members)
        if (std::string_view(m.name) == "NULL") null = m.value;
    // Right only while the members are listed in rising order without gaps: a gap would let
    // through numbers that name nothing.
    return EnumRange{name, members[0].value, members[EnumCount<E> - 1].value, null};
}

#define JCYL_ENUM_RANGE(E) RangeOf<E>(#E)
constexpr EnumRange kEnums[] = {
    JCYL_ENUM_RANGE(enYiYuanDengJi),
    JCYL_ENUM_RANGE(enXueLi),
    JCYL_ENUM_RANGE(enLinChuangZhiCheng),
    JCYL_ENUM_RANGE(enJiaoXueZhiCheng),
    JCYL_ENUM_RANGE(enKeShi),
    JCYL_ENUM_RANGE(enKeShiDengJi),
    JCYL_ENUM_RANGE(enTongJiType),
    JCYL_ENUM_RANGE(enZhaoPinType),
    JCYL_ENUM_RANGE(enZhiDao),
    JCYL_ENUM_RANGE(enDaiChuLiShiJian),
    JCYL_ENUM_RANGE(enShiJianType),
    JCYL_ENUM_RANGE(enYiYuanZhuangTai),
    JCYL_ENUM_RANGE(enShiJianTimeSpaceType),
    JCYL_ENUM_RANGE(enZiRanZaiHaiType),
    JCYL_ENUM_RANGE(enZiRanZaiHaiJiBie),
    JCYL_ENUM_RANGE(enTongGuanTongJiZiJinType),
    JCYL_ENUM_RANGE(enYiShengQingXu),
    JCYL_ENUM_RANGE(enKeShiYeQianType),
    JCYL_ENUM_RANGE(enSheBeiJiBie),
    JCYL_ENUM_RANGE(enCaiGouType),
    JCYL_ENUM_RANGE(enZhongJiShouQuanType),
    JCYL_ENUM_RANGE(enOpenRenYuanPanelType),
    JCYL_ENUM_RANGE(enPoChanType),
    JCYL_ENUM_RANGE(enSelectKeShiPanelType),
    JCYL_ENUM_RANGE(enWenZiDaXiao),
};
#undef JCYL_ENUM_RANGE

}  // namespace

QStringList EnumArgumentsOf(const QMetaObject* mo, const QByteArray& method) {
    const int info = mo->indexOfClassInfo(QByteArray("enum:" + method).constData());
    if (info < 0) return {};
    // Empty parts are kept, so places still match arguments: "enKeShi,,enXueLi" gives three names,
    // the middle one empty.
    QStringList names = QString::fromLatin1(mo->classInfo(info).value()).split(u',');
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

bool CheckEnumArgument(const QString& enumName, int n, QString* error) {
    for (const EnumRange& e : kEnums) {
        if (enumName != QLatin1String(e.name)) continue;
        if (n >= e.first && n <= e.last && n != e.null) return true;
        // With NULL at 0 and the last member at 4, a refused 0 or 5 is reported with the range 1
        // to 4.
        const int first = e.first == e.null ? e.first + 1 : e.first;
        *error = QString::number(n) + QStringLiteral(" is no ") + enumName +
                 QStringLiteral(" a button stands for (") + QString::number(first) + QStringLiteral(" to ") +
                 QString::number(e.last) + u')';
        return false;
    }
    *error = QStringLiteral("unknown enumeration ") + enumName;
    return false;
}

}  // namespace jcyl::driver
