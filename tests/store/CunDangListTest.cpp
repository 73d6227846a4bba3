// The list codec of the save formats: fields written by their type, records read by position, and the
// damaged key reported at the first field that is missing or does not parse.
#include <gtest/gtest.h>
#include <ctime>
#include <limits>

#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "platform/SqlitePrefsStore.h"
#include "store/CunDangList.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using namespace cundang;

class CunDangListTest : public testing::GameFixture {};

TEST_F(CunDangListTest, FieldsAreWrittenByTheirType) {
    ListWriter f;
    EXPECT_EQ(f.Text(), QString());
    f << "name" << QString() << 5 << std::int64_t{-9000000000123} << true << false << QDate(2026, 3, 7)
      << kMinDate << enKeShi::NULL_ << enTongJiType::ZhiYuShouYi << static_cast<enKeShi>(9)
      << QStringLiteral("名") << 0 << std::numeric_limits<std::int64_t>::min()
      << std::numeric_limits<std::int64_t>::max() << std::numeric_limits<int>::min();
    EXPECT_EQ(f.Text(), QStringLiteral("name,,5,-9000000000123,True,False,03/07/2026 00:00:00,"
                                       "01/01/0001 00:00:00,NULL,ZhiYuShouYi,9,名,0,-9223372036854775808,"
                                       "9223372036854775807,-2147483648"));

    ListWriter records(GameDatas::lineChar);
    records << QStringLiteral("a,b") << QString() << QStringLiteral("c");
    EXPECT_EQ(records.Text(), QStringLiteral("a,b\r\n\r\nc"));
}

TEST_F(CunDangListTest, RecordsAreReadByPositionUntilTheFirstBadField) {
    const QString key = QStringLiteral("0YiShengQingXuKey");
    struct Case {
        const char* value;
        int records;  // records read whole
        bool damaged;
    };
    const Case cases[] = {
        {"", 0, false},
        {"1,ZhiYuLvZengJia,390", 1, false},
        {"1,ZhiYuLvZengJia,390,2,NULL, 7", 2, false},  // numbers may carry spaces, as the game reads them
        {"1,ZhiYuLvZengJia", 0, true},                 // short: no whole record
        {"1,ZhiYuLvZengJia,390,2", 0, true},
        {"1,ZhiYuLvZengJia,390,x,NULL,7", 1, true},
        {"1,Happy,390", 0, true},
        {"1,ZhiYuLvZengJia,", 0, true},
        {",,", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ReadSession session;
        ListReader r(key, QString::fromUtf8(c.value), 3);
        int records = 0;
        while (r.Next()) {
            int ysId = 0, start = 0;
            enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
            if (!r.Read(&ysId, &qingXu, &start)) break;
            ++records;
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(r.IsDamaged(), c.damaged);
        EXPECT_EQ(HasDamage(), c.damaged);
        // The report names the key without its slot number.
        EXPECT_EQ(GameDatas::cunDangState.damagedKey,
                  c.damaged ? QStringLiteral("YiShengQingXuKey") : QString());
    }
}

TEST_F(CunDangListTest, AReaderReadsNoFurtherThanItsRecordAndStopsAtItsFirstFault) {
    ReadSession session;
    ListReader r(QStringLiteral("0ZhongJiYanFaKey"), QStringLiteral("1,2,3,4"), 2);
    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(r.Next());
    EXPECT_FALSE(r.Read(&a, &b, &c));  // a record of two has no third field
    EXPECT_EQ(GameDatas::cunDangState.damagedKey, QStringLiteral("ZhongJiYanFaKey"));
    EXPECT_FALSE(r.Next());

    ListReader other(QStringLiteral("0ErTongGuanAiJiJinKey"), QStringLiteral("1,-2"), 2);
    ASSERT_TRUE(other.Next());
    EXPECT_TRUE(other.Read(&a, &b));
    EXPECT_FALSE(other.Check(b >= 0));
    EXPECT_TRUE(other.IsDamaged());
    // Only the first damaged key of a reading is named.
    EXPECT_EQ(GameDatas::cunDangState.damagedKey, QStringLiteral("ZhongJiYanFaKey"));
}

TEST_F(CunDangListTest, ASingleFieldKeyFallsBackWhenMissingAndIsReportedWhenItDoesNotParse) {
    platform::SqlitePrefsStore& store = *app->store;
    const QString key = QStringLiteral("0ZhaoPinStartDateTimeKey");
    ReadSession session;
    EXPECT_EQ(ReadValue(key, kMinDate), kMinDate);
    EXPECT_FALSE(HasDamage());
    store.SetString(key, QStringLiteral("03/07/2026 00:00:00"));
    EXPECT_EQ(ReadValue(key, kMinDate), QDate(2026, 3, 7));
    store.SetString(key, QStringLiteral("yesterday"));
    EXPECT_EQ(ReadValue(key, kMinDate), kMinDate);
    EXPECT_EQ(GameDatas::cunDangState.damagedKey, QStringLiteral("ZhaoPinStartDateTimeKey"));
}

// A date is read as DateText writes it, every number with all its digits, and in no time zone: a midnight
// that a daylight-saving change skips where the device is (Santiago's 6 September 2026) reads like any other.
TEST_F(CunDangListTest, DatesAreReadExactlyAsWrittenInEveryTimeZone) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Santiago");
    tzset();
    struct Case {
        const char* text;
        QDate date;  // invalid: refused
    };
    const Case cases[] = {
        {"09/06/2026 00:00:00", QDate(2026, 9, 6)},
        {" 03/07/2026 00:00:00 ", QDate(2026, 3, 7)},
        {"03/07/2026 23:59:59", QDate(2026, 3, 7)},
        {"01/01/0001 00:00:00", QDate(1, 1, 1)},
        {"12/31/9999 00:00:00", QDate(9999, 12, 31)},
        {"02/29/2028 00:00:00", QDate(2028, 2, 29)},
        {"02/29/2027 00:00:00", QDate()},
        {"13/01/2026 00:00:00", QDate()},
        {"00/01/2026 00:00:00", QDate()},
        {"03/07/0000 00:00:00", QDate()},
        {"3/7/2026 00:00:00", QDate()},
        {"03/07/2026 0:0:0", QDate()},
        {"03/07/26 00:00:00", QDate()},
        {"03/07/2026", QDate()},
        {"03-07-2026 00:00:00", QDate()},
        {"03/07/2026 24:00:00", QDate()},
        {"03/07/2026 00:60:00", QDate()},
        {"03/07/2026 00:00:60", QDate()},
        {"+3/07/2026 00:00:00", QDate()},
        {"03/07/2026 00:00:0x", QDate()},
        {"03/07/2026 00:00:00", QDate()},
        {"٣٣/07/2026 00:00:00", QDate()},  // Arabic-Indic digits are no digits of a save
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QDate date = kMinDate;
        EXPECT_EQ(ToDate(QString::fromUtf8(c.text), &date), c.date.isValid());
        EXPECT_EQ(date, c.date.isValid() ? c.date : kMinDate);
        if (c.date.isValid()) {
            EXPECT_TRUE(ToDate(DateText(c.date), &date));
            EXPECT_EQ(date, c.date);
        }
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

}  // namespace
}  // namespace jcyl
