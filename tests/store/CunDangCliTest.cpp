// Founding, a year of days, quitting and reopening through jcyl-cli give back the same state; quitting
// while saves fail says so and exits with status 1. The hospital of the year is founded on a device that
// finished the beginner's guide once, and its director declines it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/Consent.h"
#include "support/GuideDone.h"

namespace jcyl {
namespace {

// Founding 测试医院 in the first slot, and entering it again, through the save slot screen.
const char kFound[] = JCYL_START_AGREEING
    "call PreCunDangItem[0].OnCunDangClick\nset CunDangPanel.yiYuanNameInputField.text 测试\n"
    "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n";
const char kEnter[] =
    JCYL_START_AGREEING "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n";

QList<QJsonObject> RunCli(const QString& data, const QString& input) {
    QProcess p;
    p.start(QStringLiteral(JCYL_CLI_PATH),
            {QStringLiteral("--data"), data, QStringLiteral("--today"), QStringLiteral("2027-03-01"),
             QStringLiteral("--seed"), QStringLiteral("3")});
    EXPECT_TRUE(p.waitForStarted());
    p.write(input.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QList<QJsonObject> answers;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) answers.append(QJsonDocument::fromJson(line).object());
    return answers;
}

// Today's flow of the departments is not stored; the next day rebuilds it.
QJsonObject Stored(QJsonObject state) {
    QJsonArray keShis = state[QStringLiteral("playerkeShis")].toArray();
    for (auto v : keShis) {
        QJsonObject k = v.toObject();
        for (const char* name : {"jieDaiBingRen", "bingRenZhiYu", "zhiYuShouYi"})
            k.remove(QLatin1String(name));
        v = k;
    }
    state[QStringLiteral("playerkeShis")] = keShis;
    return state;
}

TEST(CunDangCliTest, AYearOfDaysSurvivesQuittingAndReopening) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(testing::WriteGuideDoneFolder(dir.path(), &error)) << error.toStdString();
    // With speed-up on, no statistics screen stops the days on the 15th.
    QString script =
        QString::fromUtf8(kFound) + testing::kBuXuYao + QStringLiteral("call MainPanel.OnJiaSuButtonClick\n");
    // Every question of the year is answered with its first button.
    for (int i = 0; i < 60; ++i)
        script += QStringLiteral("days 365\npress 0\n");
    script += QStringLiteral("state\nquit\n");
    const QList<QJsonObject> first = RunCli(dir.path(), script);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_GE(first.size(), 2);
    const QJsonObject before = first[first.size() - 2];  // the answer to state, before quit's
    ASSERT_TRUE(before[QStringLiteral("ok")].toBool());
    EXPECT_GE(before[QStringLiteral("yiYuanCunHuoDay")].toInt(), 365);
    EXPECT_EQ(before[QStringLiteral("yiYuanName")].toString(), QStringLiteral("测试医院"));

    const QList<QJsonObject> second =
        RunCli(dir.path(), QString::fromUtf8(kEnter) + QStringLiteral("state\nquit\n"));
    ASSERT_GE(second.size(), 4);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(second[i][QStringLiteral("ok")].toBool())
            << QJsonDocument(second[i]).toJson().toStdString();
    EXPECT_EQ(Stored(second[3]), Stored(before));
}

TEST(CunDangCliTest, TheExtraLargeTextSizeChosenInTheSettingsSurvivesARestart) {
    QTemporaryDir dir;
    // 2 is TeDa, the driver's number of the option.
    const QList<QJsonObject> first = RunCli(
        dir.path(), QStringLiteral(JCYL_START_AGREEING
                                   "call CunDangPanel.OnWenZiDaXiaoClick 2\n"
                                   "call CunDangPanel.OnSetClick\ncall CunDangPanel.OnWenZiDaXiaoClick 2\n"
                                   "call CunDangPanel.OnSetBackClick\nquit\n"));
    ASSERT_EQ(first.size(), 6);
    // Behind the closed settings no tap reaches the choice.
    EXPECT_FALSE(first[1][QStringLiteral("ok")].toBool());
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_TRUE(first[i][QStringLiteral("ok")].toBool())
            << QJsonDocument(first[i]).toJson().toStdString();

    const QList<QJsonObject> second = RunCli(
        dir.path(), QStringLiteral(JCYL_START_AGREEING
                                   "get GameManager.textScale\nget CunDangPanel.wenZiDaXiaoText.fontSize\n"
                                   "key WenZiDaXiaoKey\nquit\n"));
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(second[1][QStringLiteral("value")].toDouble(), 1.3);
    EXPECT_EQ(second[2][QStringLiteral("value")].toDouble(), 57);  // 44 at 标准
    EXPECT_EQ(second[3][QStringLiteral("value")].toString(), QStringLiteral("TeDa"));
}

TEST(CunDangCliTest, QuittingWithProgressThatCannotBeSavedSaysWhyAndExitsWithOne) {
    QTemporaryDir dir;
    // A device that finished the guide once, so that the director declines it and the days run.
    QString error;
    ASSERT_TRUE(testing::WriteGuideDoneFolder(dir.path(), &error)) << error.toStdString();
    QProcess p;
    p.start(QStringLiteral(JCYL_CLI_PATH),
            {QStringLiteral("--data"), dir.path(), QStringLiteral("--today"), QStringLiteral("2027-03-01")});
    ASSERT_TRUE(p.waitForStarted());
    auto ask = [&](const QByteArray& line) {
        p.write(line + '\n');
        while (!p.canReadLine())
            if (!p.waitForReadyRead(30000)) return QJsonObject();
        return QJsonDocument::fromJson(p.readLine()).object();
    };
    for (const QByteArray& line : (QString::fromUtf8(kFound) + testing::kBuXuYao).toUtf8().split('\n'))
        if (!line.isEmpty()) ask(line);
    ASSERT_TRUE(ask("days 3")[QStringLiteral("ok")].toBool());

    // Another program takes the database's write lock: every save of the game fails from now on.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.filePath(QStringLiteral("jcyl.db"))).constData(), &other),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(ask("days 2")[QStringLiteral("ok")].toBool());
    const QJsonObject quit = ask("quit");
    EXPECT_FALSE(quit[QStringLiteral("ok")].toBool());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("jcyl-cli: the latest progress could not be saved"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // What was saved before is all there.
    const QList<QJsonObject> after =
        RunCli(dir.path(), QString::fromUtf8(kEnter) + QStringLiteral("state\nquit\n"));
    ASSERT_GE(after.size(), 4);
    EXPECT_EQ(after[3][QStringLiteral("yiYuanCunHuoDay")].toInt(), 3);
}

}  // namespace
}  // namespace jcyl
