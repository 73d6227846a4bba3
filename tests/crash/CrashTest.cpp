// Crash durability: jcyl-cli runs a hospital's day loop at full speed and is killed with SIGKILL at random
// moments; every restart must open the slot without damage, the day count never goes back, the funds are
// never negative, and the ledger agrees with the funds. JCYL_CRASH_KILLS sets the number of kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>

#include "support/Consent.h"

namespace {

// The ledger's money counters; their sum is the funds as long as no loan was taken (a loan's amount is
// not booked).
const char* const kMoney[] = {
    "zhiYuShouYi",   "lianHeHuiZhenShouYi", "kaiFaZheZiJin",    "zhongJiZhuanLiShouYi", "zhaoPinFeiYong",
    "keYanFeiYong",  "kuoJianFeiYong",      "weiHuZongFeiYong", "ceLueFeiYong",         "gongZiFeiYong",
    "houQinFeiYong", "peiYangFeiYong",      "jieGuFeiYong",     "shiGuPeiChangJin",     "yiLaoPeiChangJin",
    "zhongJiYanFa",  "erTongGuanAiJiJin"};

// The run's input: found (first run) or enter the first slot through the save slot screen, show the
// state, then days at full speed with every question answered.
QByteArray Script(bool found) {
    QByteArray s =
        found ? JCYL_START_AGREEING
            "call PreCunDangItem[0].OnCunDangClick\n"
            "set CunDangPanel.yiYuanNameInputField.text 测试\n"
            "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\nstate\n"
              : JCYL_START_AGREEING
            "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\nstate\n";
    for (int i = 0; i < 3000; ++i)
        s += "days 100000\npress 0\n";
    return s;
}

TEST(CrashTest, KilledAtRandomMomentsTheSlotAlwaysReopensConsistent) {
    const int kills = qEnvironmentVariableIntValue("JCYL_CRASH_KILLS") > 0
                          ? qEnvironmentVariableIntValue("JCYL_CRASH_KILLS")
                          : 30;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rng(static_cast<unsigned>(qEnvironmentVariableIntValue("JCYL_CRASH_SEED") + 1));
    int lastDay = -1;
    int advanced = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE("run " + std::to_string(k));
        QProcess p;
        p.start(QStringLiteral(JCYL_CLI_PATH),
                {QStringLiteral("--data"), dir.path(), QStringLiteral("--today"),
                 QStringLiteral("2027-03-01"), QStringLiteral("--seed"), QString::number(k)});
        ASSERT_TRUE(p.waitForStarted());
        p.write(Script(k == 0));
        // Wait for the reopened state, then let the days run for a random moment.
        QByteArray out;
        QJsonObject state;
        while (state.isEmpty() && p.waitForReadyRead(10000)) {
            out += p.readAllStandardOutput();
            // Only the answers up to the state matter; a later "press" may find no dialog open.
            for (const QByteArray& line : out.split('\n')) {
                const QJsonObject answer = QJsonDocument::fromJson(line).object();
                ASSERT_TRUE(answer.isEmpty() || answer["ok"].toBool()) << line.toStdString();
                if (answer.contains(QLatin1String("yiYuanCunHuoDay"))) {
                    state = answer;
                    break;
                }
            }
        }
        ASSERT_FALSE(state.isEmpty()) << out.toStdString() << p.readAllStandardError().toStdString();

        const int day = state["yiYuanCunHuoDay"].toInt();
        const qint64 ziJin = state["yiYuanZiJin"].toInteger();
        EXPECT_GE(day, lastDay);
        if (day > lastDay && lastDay >= 0) ++advanced;
        lastDay = day;
        EXPECT_GE(ziJin, 0);
        const QJsonObject ledger = state["tongGuanTongJi"].toObject();
        if (ledger["daiKuanCiShu"].toInteger() == 0) {
            qint64 sum = 0;
            for (const char* name : kMoney)
                sum += ledger[QLatin1String(name)].toInteger();
            EXPECT_EQ(sum, ziJin) << "day " << day;
        }
        if (k == kills) break;
        QThread::msleep(static_cast<unsigned long>(20 + rng() % 150));
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished(10000);
    }
    // The loop really ran between the kills.
    EXPECT_GT(advanced, 0);
    EXPECT_GT(lastDay, 0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
