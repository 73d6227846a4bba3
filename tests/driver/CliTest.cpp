// jcyl-cli as a player's script drives it: one command per line, one JSON answer per line. The hospitals
// are founded on a device that finished the beginner's guide once, and their directors decline it.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/Consent.h"
#include "support/GuideDone.h"

namespace jcyl {
namespace {

// What one run of the program left behind: its exit status, its standard output as one JSON object
// per line in the order of the commands, and its standard error as text.
struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> answers;
    QString errors;
};

// Hands over all commands at once and closes the input, so a script without "quit" still comes to
// an end. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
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
    // The empty piece after the last line break is skipped. A line that is not a JSON object still
    // counts as an answer, but as an empty object whose "ok" reads as false.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) run.answers.append(QJsonDocument::fromJson(line).object());
    return run;
}

// A data folder of a device that finished the guide once.
void GuideDone(const QTemporaryDir& dir) {
    QString error;
    // WriteGuideDoneFolder reports its reason through the error string. A failure ends this helper
    // only, and the calling test runs on with the failure recorded.
    ASSERT_TRUE(testing::WriteGuideDoneFolder(dir.path(), &error)) << error.toStdString();
}

TEST(CliTest, DaysFromTheFoundingDayThroughTheSaveSlotScreen) {
    QTemporaryDir dir;
    GuideDone(dir);
    CliRun run = RunCli({"--data", dir.path(), "--today", "2027-03-01", "--seed", "1"},
                        JCYL_START_AGREEING
                            "call PreCunDangItem[0].OnCunDangClick\n"
                            "set CunDangPanel.yiYuanNameInputField.text 仁和\n"
                            "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n" +
                            testing::kBuXuYao + "days 5\nstate\nkey 0yiYuanDataKey\nquit\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.answers.size(), 9);  // nothing after quit
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(run.answers[i]["ok"].toBool()) << QJsonDocument(run.answers[i]).toJson().toStdString();
    EXPECT_EQ(run.answers[5]["date"].toString(), QStringLiteral("第1年1月6日"));
    EXPECT_EQ(run.answers[5]["days"].toInt(), 5);
    EXPECT_EQ(run.answers[6]["yiYuanName"].toString(), QStringLiteral("仁和医院"));
    EXPECT_EQ(run.answers[6]["yiYuanCunHuoDay"].toInt(), 5);
    EXPECT_EQ(run.answers[6]["createYiYuanDateTimeYear"].toInt(), 2027);
    EXPECT_EQ(run.answers[6]["currentZhiDao"].toString(), QStringLiteral("End"));
    EXPECT_TRUE(run.answers[7]["has"].toBool());
    EXPECT_TRUE(run.answers[7]["value"].toString().contains(QStringLiteral("yiYuanCunHuoDay,5,")));
}

// Each "days" asks for what is left until the 1st of February: 31 from the 1st of January, 22 from
// the 10th and 17 from the 15th. The first two are cut short by a panel, which the script has to
// answer or close before time can go on.
TEST(CliTest, TheFirstMonthStopsForTheLogisticsBudgetAndTheStatisticsAndEndsOnTheFirstWageDay) {
    QTemporaryDir dir;
    GuideDone(dir);
    CliRun run = RunCli({"--data", dir.path(), "--today", "2027-03-01", "--seed", "1"},
                        JCYL_START_AGREEING
                            "call PreCunDangItem[0].OnCunDangClick\n"
                            "set CunDangPanel.yiYuanNameInputField.text 仁和\n"
                            "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n" +
                            testing::kBuXuYao +
                            "days 31\npress 1\npress 0\ndays 22\ncall TongJiPanel.OnBackButtonClick\n"
                            "days 17\ndialog\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.answers.size(), 13);
    EXPECT_EQ(run.answers[5]["date"].toString(), QStringLiteral("第1年1月10日"));
    // stoppedBy names the panel that halted the days. The two presses that follow answer the
    // logistics question and what comes after it.
    EXPECT_EQ(run.answers[5]["stoppedBy"].toString(), QStringLiteral("SelectPanel"));
    EXPECT_TRUE(run.answers[6]["ok"].toBool());
    EXPECT_TRUE(run.answers[7]["ok"].toBool());
    // The month's statistics on the 15th.
    EXPECT_EQ(run.answers[8]["date"].toString(), QStringLiteral("第1年1月15日"));
    EXPECT_EQ(run.answers[8]["stoppedBy"].toString(), QStringLiteral("TongJiPanel"));
    EXPECT_TRUE(run.answers[9]["ok"].toBool());
    EXPECT_EQ(run.answers[10]["date"].toString(), QStringLiteral("第1年2月1日"));
    EXPECT_TRUE(run.answers[11]["text"].toString().contains(QStringLiteral("工资")))
        << run.answers[11]["text"].toString().toStdString();
    // From the 1st of January to the 1st of February is 31 days, so the two stops neither lost a
    // day nor counted one twice.
    EXPECT_EQ(run.answers[12]["yiYuanCunHuoDay"].toInt(), 31);
    EXPECT_TRUE(run.answers[12]["isHouQin"].toBool());
}

TEST(CliTest, BadCommandsAnswerWithAnErrorAndTheDriverGoesOn) {
    QTemporaryDir dir;
    GuideDone(dir);
    CliRun run = RunCli({"--data", dir.path()}, "fly\ndays\ndays -3\nseconds x\nstate\n" JCYL_START_AGREEING
                                                "call PreCunDangItem[7].OnCunDangClick\n"
                                                "call PreCunDangItem[1].OnCunDangClick\n"
                                                "set CunDangPanel.yiYuanNameInputField.text 春晖\n"
                                                "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n" +
                                                    testing::kBuXuYao + "seconds 2\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 12);
    for (int i : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE(QJsonDocument(run.answers[i]).toJson().toStdString());
        EXPECT_FALSE(run.answers[i]["ok"].toBool());
        EXPECT_FALSE(run.answers[i]["error"].toString().isEmpty());
    }
    // The day after the answer is skipped, as after every closed question.
    EXPECT_TRUE(run.answers[11]["ok"].toBool());
    EXPECT_EQ(run.answers[11]["date"].toString(), QStringLiteral("第1年1月2日"));
}

// No data folder is given, because the option has to be refused before one is needed.
TEST(CliTest, UnknownOptionsAreRefused) {
    CliRun run = RunCli({"--fast"}, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("--fast")));
}

}  // namespace
}  // namespace jcyl
