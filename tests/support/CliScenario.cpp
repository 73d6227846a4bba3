/*
 * Drives a scenario day by day through a CliSession. A fixture is written first, the session then
 * opens that folder, and each further day goes through NextDay, which keeps clearing dialogs and
 * the statistics panel until an awaited question appears or nothing is left open.
 */
#include "support/CliScenario.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QJsonArray>

#include "support/ProgramRun.h"

namespace jcyl::testing {

QStringList CliArgs(const QString& dataDir) {
    return {"--data", dataDir, "--today", kScenarioToday, "--seed", "7"};
}

void WriteFixture(const char* name, const QString& dataDir) {
    const ProgramRun run = RunProgram(QStringLiteral(JCYL_FIXTURE_PATH),
                                      {QStringLiteral(JCYL_TEST_FIXTURES "/") + QLatin1String(name), "--data",
                                       dataDir, "--today", kScenarioToday});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

int Day(CliSession& cli) {
    return cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt();
}

bool IsCalendarDay(int day) {
    // Day 0 is itself 1 January, so day 14 is 15 January and day 159 is 9 June.
    const QDate date = QDate(2027, 1, 1).addDays(day);
    static const QStringList kDays{"1/10",  "2/10",  "5/20", "6/20", "6/10",
                                   "12/20", "12/31", "7/10", "6/18", "11/11"};
    return date.day() == 1 || date.day() == 15 ||
           kDays.contains(QString::number(date.month()) + u'/' + QString::number(date.day()));
}

void AnswerCalendar(CliSession& cli) {
    const QJsonArray buttons = cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray();
    // Button 0 stands unless a label matches exactly, including the two spaces inside it.
    int press = 0;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] == QStringLiteral("支  付") || buttons[i] == QStringLiteral("批  准")) press = i;
    cli.Do(QStringLiteral("press ") + QString::number(press));
}

QString NextDay(CliSession& cli, const QStringList& awaited) {
    cli.Do(QStringLiteral("days 1"));
    // One round clears one dialog or panel, and an answer may open the next, so ten rounds bound a
    // question that keeps returning.
    for (int guard = 0; guard < 10; ++guard) {
        const QString text = cli.DialogText();
        if (text.isEmpty()) {
            // The month's statistics of the 15th are read and closed.
            if (!cli.Get(QStringLiteral("TongJiPanel.isOpen")).toBool()) return {};
            cli.Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
            continue;
        }
        // The awaited question is returned still open; the caller has to answer it.
        for (const QString& start : awaited)
            if (text.startsWith(start)) return text;
        AnswerCalendar(cli);
    }
    ADD_FAILURE() << "a dialog kept coming back";
    return {};
}

}  // namespace jcyl::testing
