// Dates the reader accepts: --today only within the years a save can hold, a device clock beyond them
// founding in the nearest one, and a hospital of the last allowed year played into the next one and
// opened again.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/GameOptions.h"
#include "model/YiYuan.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/GameFixture.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::GameFixture;

TEST(CunDangDateOptionsTest, TodayIsTakenOnlyWithinTheYearsASaveHolds) {
    const struct {
        const char* today;
        bool ok;
    } cases[] = {{"1899-12-31", false}, {"1900-01-01", true},  {"2027-03-01", true},
                 {"9000-12-31", true},  {"9001-01-01", false}, {"9999-12-31", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        driver::GameOptions options;
        QString error;
        EXPECT_EQ(driver::ParseGameOptions({QStringLiteral("--today"), QString::fromLatin1(c.today)}, false,
                                           &options, &error),
                  c.ok);
        if (!c.ok) {
            EXPECT_TRUE(error.contains(QStringLiteral("1900-01-01 to 9000-12-31"))) << error.toStdString();
        }
    }
    const auto run = testing::RunProgram(QStringLiteral(JCYL_CLI_PATH),
                                         {QStringLiteral("--today"), QStringLiteral("9999-06-01")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("--today needs a date from 1900-01-01 to 9000-12-31")))
        << run.errors.toStdString();
}

class CunDangDateTest : public GameFixture {};

TEST_F(CunDangDateTest, ADeviceClockPastTheLastYearFoundsInIt) {
    app->headlessDevice->SetToday(QDate(9999, 5, 1));
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    EXPECT_EQ(GameDatas::yiYuan->createYiYuanDateTimeYear, 9000);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanDateTimeNow, QDate(9000, 1, 1));
}

TEST_F(CunDangDateTest, AHospitalOfTheLastYearPlaysIntoTheNextAndOpensAgain) {
    FoundAndOpen(QDate(9000, 12, 31));
    app->yiYuanShiJianManager->StopShiJianIe();
    // To 20 December 9000, then day by day past the year's end, answering what the days ask.
    GameDatas::yiYuan->yiYuanCunHuoDay = QDate(9000, 1, 1).daysTo(QDate(9000, 12, 20));
    GameDatas::yiYuan->GetYiYuanDateTimeNow();
    GameDatas::SaveYiYuanData();
    app->yiYuanShiJianManager->StartShiJianIe();
    while (GameDatas::yiYuan->yiYuanDateTimeNow < QDate(9001, 2, 3)) {
        AnswerDialogs();
        AdvanceDays(1);
        ASSERT_FALSE(GameDatas::yiYuan->isPoChan);
    }
    app->yiYuanShiJianManager->StopShiJianIe();
    GameDatas::ResetAll();
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0))
        << GameDatas::cunDangState.damagedKey.toStdString();
    app->yiYuanShiJianManager->StopShiJianIe();
    EXPECT_GE(GameDatas::yiYuan->yiYuanDateTimeNow, QDate(9001, 2, 3));
}

}  // namespace
}  // namespace jcyl
