#include "core/CommonDefine.h"

#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "platform/SqlitePrefsStore.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

TEST(CommonDefineTest, RandomIntCoversBothEnds) {
    CommonDefine::SeedRandom(7);
    int counts[2] = {0, 0};
    for (int i = 0; i < 10000; ++i) {
        EXPECT_EQ(CommonDefine::RandomInt(5, 5), 5);
        ++counts[CommonDefine::RandomInt(0, 1)];
    }
    EXPECT_NEAR(counts[0], 5000, 300);
    EXPECT_NEAR(counts[1], 5000, 300);
}

TEST(CommonDefineTest, RandomHitResolvesToOneMillionth) {
    CommonDefine::SeedRandom(11);
    int hitsHalfMillionth = 0, hitsFull = 0;
    for (int i = 0; i < 200000; ++i) {
        hitsHalfMillionth += CommonDefine::RandomHit(0.0000005);
        hitsFull += CommonDefine::RandomHit(1.5);
        EXPECT_FALSE(CommonDefine::RandomHit(0.0));
        EXPECT_FALSE(CommonDefine::RandomHit(-1.0));
    }
    EXPECT_EQ(hitsHalfMillionth, 0);
    EXPECT_EQ(hitsFull, 200000);
}

TEST(CommonDefineTest, RandomHitOverAnArrayGivesTheMissingShareToIndexZero) {
    CommonDefine::SeedRandom(13);
    int ones = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        int k = CommonDefine::RandomHit(std::vector<double>{0.2, 0.3});
        ASSERT_TRUE(k == 0 || k == 1);
        ones += k;
        EXPECT_EQ(CommonDefine::RandomHit(std::vector<double>{0, 1}), 1);
        EXPECT_EQ(CommonDefine::RandomHit(std::vector<double>{}), 0);
    }
    EXPECT_NEAR(ones / double(n), 0.3, 0.01);
}

TEST(CommonDefineTest, Formatting) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234, "1,234"},
                   Case{1000000, "1,000,000"}, Case{-5000, "-5,000"}, Case{-1234567, "-1,234,567"},
                   Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(CommonDefine::NumberToString(c.n), QString::fromLatin1(c.text)) << c.n;

    EXPECT_EQ(CommonDefine::IntToString(7, 2), QStringLiteral("07"));
    EXPECT_EQ(CommonDefine::TimeToString(59.99), QStringLiteral("00:00:59"));
    EXPECT_EQ(CommonDefine::TimeToString(3600 + 120 + 5.5), QStringLiteral("01:02:05"));
    EXPECT_EQ(CommonDefine::TimeToString(100 * 3600), QStringLiteral("100:00:00"));

    EXPECT_EQ(CommonDefine::FloatToString(57.000004f), QStringLiteral("57"));
    EXPECT_EQ(CommonDefine::FloatToString(0.3f * 100), QStringLiteral("30"));
    EXPECT_EQ(CommonDefine::FloatToString(5.0f), QStringLiteral("5"));
    EXPECT_EQ(CommonDefine::FloatToString(12.5f), QStringLiteral("12.5"));
}

TEST(CommonDefineTest, ShortMoneyInNarrowPlaces) {
    struct Case {
        std::int64_t n;
        int maxFullDigits;
        const char* text;
    };
    for (Case c : {Case{0, 5, "0"}, Case{99999, 5, "99,999"}, Case{-99999, 5, "-99,999"},
                   Case{100000, 5, "10万"}, Case{123456, 5, "12.34万"}, Case{735449, 5, "73.54万"},
                   Case{1200000, 5, "120万"}, Case{1234567, 5, "123.4万"}, Case{99999999, 5, "9999万"},
                   Case{100000000, 5, "1亿"}, Case{123456789, 5, "1.23亿"}, Case{1233456789, 5, "12.33亿"},
                   Case{1999999999, 5, "19.99亿"}, Case{-1233456789, 5, "-12.33亿"},
                   Case{123456789012, 5, "1234亿"}, Case{INT64_MIN, 5, "-92233720368亿"},
                   // The top bar keeps the whole figure while eight digits fit.
                   Case{99999999, 8, "99,999,999"}, Case{123456789, 8, "1.23亿"},
                   // Below 万 the figure is always whole.
                   Case{9999, 2, "9,999"}, Case{10000, 2, "1万"}})
        EXPECT_EQ(CommonDefine::NumberToShortString(c.n, c.maxFullDigits), QString::fromUtf8(c.text))
            << c.n << " " << c.maxFullDigits;
}

TEST(CommonDefineTest, RoundingIsHalfToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_FLOAT_EQ(RoundHalfEvenF(1.2375f, 2), 1.24f);
    EXPECT_EQ(RoundToInt64(18.5), 18);
    EXPECT_EQ(RoundToInt64(-2.5), -2);
}

TEST(CommonDefineTest, ResourceTextKeepsEmptyRowsAndFields) {
    auto rows = CommonDefine::SplitResourcesText(QStringLiteral("a,b\r\n,c\r\nd\r\n"), QStringLiteral(","));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"a", "b"}));
    EXPECT_EQ(rows[1], (QStringList{"", "c"}));
    EXPECT_EQ(rows[3], QStringList{""});
    // A bare line feed does not end a row.
    EXPECT_EQ(CommonDefine::SplitResourcesText(QStringLiteral("a\nb"), QStringLiteral(",")).size(), 1);
    EXPECT_FALSE(CommonDefine::ReadResourcesText(QStringLiteral("NoSuchResource"), QStringLiteral(",")));
}

// The one-pass split cuts where splitting the rows and then each row with QString::split does.
TEST(CommonDefineTest, ResourceTextSplitsAsQStringSplitDoes) {
    const struct {
        const char* text;
        const char* split;
    } cases[] = {{"", ","},           {",", ","},        {"a,", ","},
                 {",,a,,", ","},      {"\r\n", ","},     {"a\r\n\r\nb", ","},
                 {"a\r\r\nb\r", ","}, {"a,\r\n,b", ","}, {"甲,乙\r\n丙", ","},
                 {"a::b:::c", "::"},  {"a:\r\n:b", "::"}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString split = QString::fromUtf8(c.split);
        QList<QStringList> expected;
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts))
            expected.append(line.split(split, Qt::KeepEmptyParts));
        EXPECT_EQ(CommonDefine::SplitResourcesText(text, split), expected) << c.text;
    }
}

class JiaSuTest : public testing::GameFixture {};

TEST_F(JiaSuTest, SpeedUpIsThePresenceOfItsKey) {
    EXPECT_FALSE(CommonDefine::GetIsJiaSu());
    CommonDefine::SaveIsJiaSu(true);
    EXPECT_TRUE(CommonDefine::GetIsJiaSu());
    app->store->SetString(CommonDefine::JiaSuKey, QStringLiteral("anything"));
    EXPECT_TRUE(CommonDefine::GetIsJiaSu());
    CommonDefine::SaveIsJiaSu(false);
    EXPECT_FALSE(CommonDefine::GetIsJiaSu());
}

}  // namespace
}  // namespace jcyl
