// The director's pause through jcyl-cli, as a script presses it: no day passes while it holds, the date
// says so, and a hospital left paused opens running.
#include <gtest/gtest.h>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/CliSession.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::CliSession;

const QString kToday = QStringLiteral("2027-03-01");

TEST(ZanTingScenarioTest, ThePauseHoldsTheDaysUntilItIsLiftedAndIsNotKeptAcrossAQuit) {
    QTemporaryDir dir;
    const QString data = testing::WriteFixtureFolder(
        dir.path(), QJsonObject{{"day", 20}, {"events", QJsonObject{{"allNext", 36500}}}}, kToday);
    const QStringList args{"--data", data, "--today", kToday, "--seed", "5"};
    {
        CliSession cli(args);
        cli.OpenSlot(0);
        const QString date = cli.Get(QStringLiteral("MainPanel.yiYuanShiJianText.text")).toString();
        cli.Do(QStringLiteral("call MainPanel.OnZanTingClick"));
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.zanTingButton.label")).toString(),
                  QStringLiteral("继续"));
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.yiYuanShiJianText.text")).toString(),
                  date + QStringLiteral("\r\n<color=#ca8f43>已暂停</color>"));
        const QJsonObject held = cli.Do(QStringLiteral("days 3"));
        EXPECT_EQ(held[QStringLiteral("days")].toInt(), 0);
        EXPECT_EQ(held[QStringLiteral("stoppedBy")].toString(), QStringLiteral("paused"));
        cli.Do(QStringLiteral("seconds 10"));
        EXPECT_EQ(cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt(), 20);

        cli.Do(QStringLiteral("call MainPanel.OnZanTingClick"));
        const QJsonObject ran = cli.Do(QStringLiteral("days 2"));
        EXPECT_EQ(ran[QStringLiteral("days")].toInt(), 2);
        EXPECT_TRUE(ran[QStringLiteral("stoppedBy")].isNull());
        cli.Do(QStringLiteral("call MainPanel.OnZanTingClick"));
        cli.Quit();
    }
    CliSession again(args);
    again.OpenSlot(0);
    EXPECT_EQ(again.Get(QStringLiteral("MainPanel.zanTingButton.label")).toString(), QStringLiteral("暂停"));
    EXPECT_EQ(again.Do(QStringLiteral("days 1"))[QStringLiteral("days")].toInt(), 1);
}

}  // namespace
}  // namespace jcyl
