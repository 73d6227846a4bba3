// A damaged hospital restored through jcyl-cli: founded (on a device that finished the guide once, its
// director declining it) and played to 3/20 of its first year, its hospital record broken while the game is
// closed, it shows damaged, 恢复备份 brings back the hospital of 3/1 (the
// last settled month) with its statistics history of that day, and the game runs on from there.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "driver/GameApp.h"
#include "platform/SqlitePrefsStore.h"
#include "support/CliSession.h"
#include "support/Consent.h"
#include "support/GuideDone.h"

namespace jcyl {
namespace {

using testing::CliSession;

// Days pass to the day count `target`; every question is answered with its first button, and the month's
// statistics are closed. Stops early when the 1st of a month asks for the payment, and returns true then.
bool DaysUntil(CliSession& cli, int target) {
    for (int guard = 0; guard < 100; ++guard) {
        const int day = cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt();
        if (day >= target) return false;
        const QJsonObject r = cli.Do(QStringLiteral("days %1").arg(target - day));
        if (r[QStringLiteral("stoppedBy")].toString() == QLatin1String("TongJiPanel"))
            cli.Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
        while (cli.Do(QStringLiteral("dialog"))[QStringLiteral("open")].toBool()) {
            if (cli.DialogText().contains(QStringLiteral("财务结算日"))) return true;
            cli.Do(QStringLiteral("press 0"));
        }
    }
    ADD_FAILURE() << "the days did not pass";
    return false;
}

TEST(BeiFenScenarioTest, ADamagedHospitalIsRestoredToItsLastSettledMonthThroughTheSlotScreen) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(testing::WriteGuideDoneFolder(dir.path(), &error)) << error.toStdString();
    const QStringList args{"--data", dir.path(), "--today", "2027-03-01", "--seed", "3"};
    constexpr int kMarch1 = 31 + 28;  // day 0 is 1 January
    constexpr int kMarch20 = kMarch1 + 19;
    QJsonObject paid;  // the hospital right after the payment of 3/1
    {
        CliSession cli(args);
        cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
        cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
        cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 仁和"));
        cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
        EXPECT_EQ(cli.DialogText(), testing::kXuYaoZhiDao);
        cli.Do(testing::kBuXuYao.trimmed());
        while (DaysUntil(cli, kMarch1 + 1)) {
            const bool march = cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt() == kMarch1;
            cli.Do(QStringLiteral("press 0"));
            if (march) paid = cli.State();
        }
        ASSERT_FALSE(paid.isEmpty()) << "the payment of 3/1 was never asked";
        EXPECT_EQ(paid[QStringLiteral("date")].toString(), QStringLiteral("第1年3月1日"));
        EXPECT_EQ(paid[QStringLiteral("tongJiLiShi")].toArray().size(), 2);  // January and February
        DaysUntil(cli, kMarch20);
        const QJsonObject later = cli.State();
        EXPECT_EQ(later[QStringLiteral("date")].toString(), QStringLiteral("第1年3月20日"));
        EXPECT_EQ(later[QStringLiteral("tongJiLiShi")].toArray().size(), 3);
        cli.Quit();
    }
    {
        // The hospital record broken on the disk while the game is closed.
        auto store = platform::SqlitePrefsStore::Open(driver::GameApp::StoreFilePath(dir.path()), &error);
        ASSERT_TRUE(store) << error.toStdString();
        store->SetString(QStringLiteral("0yiYuanDataKey"), QStringLiteral("坏"));
        ASSERT_TRUE(store->Save());
    }

    CliSession cli(args);
    cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    EXPECT_TRUE(cli.Get(QStringLiteral("PreCunDangItem[0].sunHuaiCunDangGo.visible")).toBool());
    EXPECT_TRUE(cli.Get(QStringLiteral("PreCunDangItem[0].huiFuBeiFenButton.visible")).toBool());
    cli.Do(QStringLiteral("call PreCunDangItem[0].OnHuiFuBeiFenClick"));
    EXPECT_EQ(cli.DialogText(), QStringLiteral("该存档已损坏，可恢复到最近一次备份（一级丙等，第1年3月1日），"
                                               "备份之后的进度将会丢失，是否恢复？"));
    EXPECT_EQ(cli.DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("恢  复")}));
    cli.Do(QStringLiteral("press 1"));
    EXPECT_EQ(cli.DialogText(), QStringLiteral("存档恢复成功！"));
    cli.Do(QStringLiteral("press 0"));
    EXPECT_TRUE(cli.Get(QStringLiteral("PreCunDangItem[0].youCunDangGo.visible")).toBool());

    cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    cli.Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
    const QJsonObject restored = cli.State();
    EXPECT_EQ(QJsonDocument(restored).toJson().toStdString(), QJsonDocument(paid).toJson().toStdString());

    // The game runs on from the restored hospital.
    DaysUntil(cli, kMarch1 + 5);
    EXPECT_EQ(cli.State()[QStringLiteral("date")].toString(), QStringLiteral("第1年3月6日"));
    cli.Quit();
}

}  // namespace
}  // namespace jcyl
