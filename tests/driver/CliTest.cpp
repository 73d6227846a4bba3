// jcyl-cli as a player's script drives it: one command per line, one JSON answer per line.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/Consent.h"

namespace jcyl {
namespace {

struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> answers;
    QString errors;
};

CliRun RunCli(const QStringList& args, const QString& input) {
    QProcess p;
    p.start(QStringLiteral(JCYL_CLI_PATH), args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    CliRun run;
    run.exitCode = p.exitCode();
    run.errors = QString::fromUtf8(p.readAllStandardError());
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) run.answers.append(QJsonDocument::fromJson(line).object());
    return run;
}

TEST(CliTest, DaysFromTheFoundingDayThroughTheSaveSlotScreen) {
    QTemporaryDir dir;
    CliRun run = RunCli({"--data", dir.path(), "--today", "2027-03-01", "--seed", "1"}, JCYL_START_AGREEING
                        "call PreCunDangItem[0].OnCunDangClick\n"
                        "set CunDangPanel.yiYuanNameInputField.text 仁和\n"
                        "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n"
                        "days 5\nstate\nkey 0yiYuanDataKey\nquit\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.answers.size(), 8);  // nothing after quit
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(run.answers[i]["ok"].toBool()) << i;
    EXPECT_EQ(run.answers[4]["date"].toString(), QStringLiteral("第1年1月6日"));
    EXPECT_EQ(run.answers[4]["days"].toInt(), 5);
    EXPECT_EQ(run.answers[5]["yiYuanName"].toString(), QStringLiteral("仁和医院"));
    EXPECT_EQ(run.answers[5]["yiYuanCunHuoDay"].toInt(), 5);
    EXPECT_EQ(run.answers[5]["createYiYuanDateTimeYear"].toInt(), 2027);
    EXPECT_TRUE(run.answers[6]["has"].toBool());
    EXPECT_TRUE(run.answers[6]["value"].toString().contains(QStringLiteral("yiYuanCunHuoDay,5,")));
}

TEST(CliTest, TheFirstMonthStopsForTheLogisticsBudgetAndTheStatisticsAndEndsOnTheFirstWageDay) {
    QTemporaryDir dir;
    CliRun run = RunCli({"--data", dir.path(), "--today", "2027-03-01", "--seed", "1"}, JCYL_START_AGREEING
                        "call PreCunDangItem[0].OnCunDangClick\n"
                        "set CunDangPanel.yiYuanNameInputField.text 仁和\n"
                        "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n"
                        "days 31\npress 1\npress 0\ndays 22\ncall TongJiPanel.OnBackButtonClick\n"
                        "days 17\ndialog\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.answers.size(), 12);
    EXPECT_EQ(run.answers[4]["date"].toString(), QStringLiteral("第1年1月10日"));
    EXPECT_EQ(run.answers[4]["stoppedBy"].toString(), QStringLiteral("SelectPanel"));
    EXPECT_TRUE(run.answers[5]["ok"].toBool());
    EXPECT_TRUE(run.answers[6]["ok"].toBool());
    // The month's statistics on the 15th.
    EXPECT_EQ(run.answers[7]["date"].toString(), QStringLiteral("第1年1月15日"));
    EXPECT_EQ(run.answers[7]["stoppedBy"].toString(), QStringLiteral("TongJiPanel"));
    EXPECT_TRUE(run.answers[8]["ok"].toBool());
    EXPECT_EQ(run.answers[9]["date"].toString(), QStringLiteral("第1年2月1日"));
    EXPECT_TRUE(run.answers[10]["text"].toString().contains(QStringLiteral("工资")))
        << run.answers[10]["text"].toString().toStdString();
    EXPECT_EQ(run.answers[11]["yiYuanCunHuoDay"].toInt(), 31);
    EXPECT_TRUE(run.answers[11]["isHouQin"].toBool());
}

TEST(CliTest, BadCommandsAnswerWithAnErrorAndTheDriverGoesOn) {
    QTemporaryDir dir;
    CliRun run =
        RunCli({"--data", dir.path()}, "fly\ndays\ndays -3\nseconds x\nstate\n" JCYL_START_AGREEING
                                       "call PreCunDangItem[7].OnCunDangClick\n"
                                       "call PreCunDangItem[1].OnCunDangClick\n"
                                       "set CunDangPanel.yiYuanNameInputField.text 春晖\n"
                                       "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\nseconds 1\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 11);
    for (int i : {0, 1, 2, 3, 4, 6}) {
        EXPECT_FALSE(run.answers[i]["ok"].toBool()) << i;
        EXPECT_FALSE(run.answers[i]["error"].toString().isEmpty()) << i;
    }
    EXPECT_TRUE(run.answers[10]["ok"].toBool());
    EXPECT_EQ(run.answers[10]["date"].toString(), QStringLiteral("第1年1月2日"));
}

TEST(CliTest, AFileThatIsNotAStoreStopsTheProgramAndIsLeftAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jcyl.db"));
    const QByteArray bytes = "this is not a database, just a note\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CliRun run = RunCli({"--data", dir.path()}, "start\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(path)) << run.errors.toStdString();
    EXPECT_TRUE(run.answers.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST(CliTest, UnknownOptionsAreRefused) {
    CliRun run = RunCli({"--fast"}, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("--fast")));
}

}  // namespace
}  // namespace jcyl
