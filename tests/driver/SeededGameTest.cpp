// A seeded game plays the same every time: the top hospital (tests/fixtures/top-hospital.json) played for
// three game years at 加速 through jcyl-cli, every decision answered as a careful director answers it, ends
// in the very `state` recorded in tests/fixtures/top-hospital-3years.state.json. A change that only makes
// the game faster must leave it as it is; a change of the rules re-records it on purpose:
//   JCYL_RECORD_SEEDED_GAME=1 build-ci/jcyl_tests --gtest_filter='SeededGame.*'
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "support/CliScenario.h"
#include "support/CliSession.h"

namespace jcyl::testing {
namespace {

constexpr int kDays = 3 * 365;
const QString kRecorded = QStringLiteral(JCYL_TEST_FIXTURES "/top-hospital-3years.state.json");

QJsonObject PlayThreeYears() {
    QTemporaryDir dir;
    WriteFixture("top-hospital.json", dir.path());
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    cli.Do(QStringLiteral("call MainPanel.OnJiaSuButtonClick"));
    const int end = Day(cli) + kDays;
    for (int guard = 0; guard < 20 * kDays; ++guard) {
        const int left = end - Day(cli);
        if (left <= 0) break;
        const QJsonObject days = cli.Do(QStringLiteral("days ") + QString::number(left));
        const QJsonValue stoppedBy = days[QStringLiteral("stoppedBy")];
        if (stoppedBy.isNull()) continue;
        if (!cli.DialogText().isEmpty())
            AnswerCalendar(cli);
        else
            cli.Do(QStringLiteral("call ") + stoppedBy.toString() + QStringLiteral(".OnBackButtonClick"));
    }
    const QJsonObject state = cli.State();
    cli.Quit();
    return state;
}

TEST(SeededGame, TopHospitalThreeYearsEndsInTheRecordedState) {
    const QJsonObject state = PlayThreeYears();
    EXPECT_GE(state[QStringLiteral("yiYuanCunHuoDay")].toInt(), 1100 + kDays);
    const QByteArray played = QJsonDocument(state).toJson(QJsonDocument::Indented);
    QFile file(kRecorded);
    if (qEnvironmentVariableIsSet("JCYL_RECORD_SEEDED_GAME")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(played);
        GTEST_SKIP() << "recorded " << kRecorded.toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no recorded state; record it as the file's header says";
    const QJsonObject recorded = QJsonDocument::fromJson(file.readAll()).object();
    if (state == recorded) return;
    const QString actual = QDir::temp().filePath(QStringLiteral("top-hospital-3years.played.json"));
    QFile out(actual);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(played);
    ADD_FAILURE() << "the seeded game ended elsewhere; compare " << actual.toStdString() << " with "
                  << kRecorded.toStdString();
}

}  // namespace
}  // namespace jcyl::testing
