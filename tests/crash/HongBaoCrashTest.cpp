// The red envelope across kills: raised by the day's draw in a hospital without a year-end bonus and
// killed (SIGKILL) with its question open, the slot asks it again at once on every reopening, each time
// about a doctor drawn afresh; one answer settles it, and a kill right after the answer keeps it settled.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "CliRun.h"
#include "support/CliSession.h"

namespace jcyl::crash {
namespace {

using testing::CliSession;

const QString kHongBao = QStringLiteral("院长大人，我们接到患者举报，本院");
// Three doctors, no year-end bonus, the red envelope due on day 101 and every other kind years later.
const QString kHospital =
    QStringLiteral(R"({"name":"清风","grade":"YiJiJiaDeng","day":100,"yearEndBonus":false,)"
                   R"("doctors":[{"id":1007},{"id":1014},{"id":1017}],)"
                   R"("events":{"allNext":5000,"next":{"YiShengShouHongBao":101}}})");

TEST(HongBaoCrashTest, KilledWithTheRedEnvelopeOpenTheSlotAsksAgainUntilOneAnswerSettlesIt) {
    // The draw lets the red envelope past an even chance: take the first seed whose day raises it.
    QTemporaryDir work;
    QString data;
    for (int seed = 1; seed <= 30 && data.isEmpty(); ++seed) {
        const QString tried = work.path() + QStringLiteral("/seed") + QString::number(seed);
        QString error;
        ASSERT_TRUE(WriteFixture(tried, kHospital, &error)) << error.toStdString();
        CliSession cli(CliArgs(tried, seed));
        cli.OpenSlot();
        cli.Do(QStringLiteral("days 1"));
        if (!cli.DialogText().startsWith(kHongBao)) {
            cli.Quit();
            continue;
        }
        EXPECT_EQ(cli.State()["daiChuLiShiJian"].toString(), QStringLiteral("HongBaoSelect"));
        cli.Kill();
        data = tried;
    }
    ASSERT_FALSE(data.isEmpty()) << "no seed raised the red envelope";

    QSet<QString> asked;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("reopening " + std::to_string(k + 1) + ", seed " + std::to_string(100 + k));
        CliSession cli(CliArgs(data, 100 + k));
        cli.OpenSlot();
        const QString text = cli.DialogText();
        EXPECT_TRUE(text.startsWith(kHongBao)) << text.toStdString();
        asked.insert(text);
        const QJsonObject state = cli.State();
        EXPECT_EQ(state["yiYuanCunHuoDay"].toInt(), 101);
        EXPECT_EQ(state["daiChuLiShiJian"].toString(), QStringLiteral("HongBaoSelect"));
        cli.Kill();
    }
    // A doctor is drawn afresh at each asking.
    EXPECT_GE(asked.size(), 2);

    {
        CliSession cli(CliArgs(data, 200));
        cli.OpenSlot();
        ASSERT_TRUE(cli.DialogText().startsWith(kHongBao));
        cli.Do(QStringLiteral("press 0"));
        EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("成功解雇了")));
        cli.Kill();  // with the result still open
    }
    CliSession cli(CliArgs(data, 201));
    cli.OpenSlot();
    EXPECT_EQ(cli.DialogText(), QString());
    const QJsonObject state = cli.State();
    EXPECT_EQ(state["daiChuLiShiJian"].toString(), QStringLiteral("NULL"));
    EXPECT_EQ(state["playerYiShengs"].toArray().size(), 2);
}

}  // namespace
}  // namespace jcyl::crash
