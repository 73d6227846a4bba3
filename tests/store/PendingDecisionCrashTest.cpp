// The two questions of the yearly calendar that survive a crash: jcyl-cli is killed while the scrapping
// or the year-end bonus question is open; the reopened slot asks the same question, and one answer,
// killed again right after, settles it.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "support/CliSession.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::CliSession;

const QString kToday = QStringLiteral("2027-03-01");

struct Case {
    const char* fixture;  // the day before the question, and what it is about
    const char* pending;  // the pending decision while it is open
    int answer;           // the button pressed
    const char* settled;  // a state field that shows the answer: "isNianZhongJiang", or the item's "isBaoFei"
    bool settledValue;
};

TEST(PendingDecisionCrashTest, AQuestionOpenAtAKillIsAskedAgainAndOneAnswerSettlesIt) {
    const Case cases[] = {
        // 6/9: an item at its scrap limit; kept in use.
        {R"({"day": 159, "departments": {"NeiKe": {"equipment": [{"id": 101, "wear": 144000}]}}})",
         "BaoFeiSelect", 1, "isBaoFei", true},
        // 12/30, with a doctor to pay; the bonus refused.
        {R"({"day": 363, "doctors": [{"id": 1036}]})", "NianZhongJiangSelect", 0, "isNianZhongJiang", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fixture.json"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.fixture);
        f.close();
        const QString data = dir.filePath(QStringLiteral("data"));
        const testing::ProgramRun written =
            testing::RunProgram(QStringLiteral(JCYL_FIXTURE_PATH), {file, "--data", data, "--today", kToday});
        ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();

        QString question;
        {
            CliSession cli({"--data", data, "--today", kToday, "--seed", "1"});
            cli.OpenSlot();
            cli.Do(QStringLiteral("days 1"));
            question = cli.DialogText();
            ASSERT_FALSE(question.isEmpty());
            EXPECT_EQ(cli.State()[QStringLiteral("daiChuLiShiJian")].toString(), QLatin1String(c.pending));
            cli.Kill();
        }
        {
            CliSession cli({"--data", data, "--today", kToday, "--seed", "2"});
            cli.OpenSlot();
            EXPECT_EQ(cli.DialogText(), question);
            cli.Do(QStringLiteral("press %1").arg(c.answer));
            cli.Kill();
        }
        CliSession cli({"--data", data, "--today", kToday, "--seed", "3"});
        cli.OpenSlot();
        EXPECT_FALSE(cli.Do(QStringLiteral("dialog"))[QStringLiteral("open")].toBool());
        const QJsonObject state = cli.State();
        EXPECT_EQ(state[QStringLiteral("daiChuLiShiJian")].toString(), QStringLiteral("NULL"));
        const QJsonValue settled = QLatin1String(c.settled) == QLatin1String("isBaoFei")
                                       ? state[QStringLiteral("playerkeShis")][0]
                                              [QStringLiteral("keShiSheBeis")][0][QStringLiteral("isBaoFei")]
                                       : state[QLatin1String(c.settled)];
        EXPECT_EQ(settled.toBool(), c.settledValue);
    }
}

}  // namespace
}  // namespace jcyl
