#pragma once
// Dates of the hospital's calendar. Game dates carry no time of day; the smallest date means "not set".

#include <QDate>

namespace jcyl {

inline const QDate kMinDate{1, 1, 1};
inline const QDate kMaxDate{9999, 12, 31};

// Completed years from `from` to `to`: the difference of the years, less one before the anniversary.
inline int CompletedYears(const QDate& from, const QDate& to) {
    int years = to.year() - from.year();
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day())) --years;
    return years;
}

// "M/d" without leading zeros, as every calendar rule of the game compares days.
inline QString DayString(int month, int day) {
    return QString::number(month) + u'/' + QString::number(day);
}

// A day string as the texts write it: "5/20" becomes "5月20" (the text adds 日).
inline QString DayText(const QString& dayString) {
    return QString(dayString).replace(u'/', QStringLiteral("月"));
}

}  // namespace jcyl
