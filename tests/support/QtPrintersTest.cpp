// A failing comparison of Qt values names them as a reader would: text as text, a date as a date.
#include <gtest/gtest.h>

namespace {

TEST(QtPrintersTest, QtValuesPrintAsWhatTheyHold) {
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("仁和医院")), "\"仁和医院\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("确  定"), QString()}),
              "{\"确  定\", \"\"}");
    EXPECT_EQ(::testing::PrintToString(QByteArray("a\"\\\r\n\xe5", 6)), "b\"a\\\"\\\\\\x0d\\x0a\\xe5\"");
    EXPECT_EQ(::testing::PrintToString(QDate(2027, 3, 1)), "2027-03-01");
    EXPECT_EQ(::testing::PrintToString(QDate()), "(invalid date)");
    // Inside other values too, as in a failing comparison of a list of pairs.
    EXPECT_EQ(::testing::PrintToString(std::make_pair(QStringLiteral("键"), QDate(1, 1, 1))),
              "(\"键\", 0001-01-01)");
}

}  // namespace
