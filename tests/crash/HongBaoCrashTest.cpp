// The red envelope across kills: raised by the day's draw in a hospital without a year-end bonus and
// killed with its question open, the slot asks it again at once on every reopening, each time about a
// doctor drawn afresh; one answer settles it, and a kill right after the answer keeps it settled.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "support/CliScenario.h"

namespace {

using jcyl::testing::CliSession;

const QString kHongBao = QStringLiteral("院长大人，我们接到患者举报，本院");

QStringList Args(const QString& dataDir, int seed) {
    return {"--data", dataDir, "--today", jcyl::testing::kScenarioToday, "--seed", QString::number(seed)};
}

TEST(HongBaoCrashTest, KilledWithTheRedEnvelopeOpenTheSlotAsksAgainUntilOneAnswerSettlesIt) {
    // The draw's chance is even: the first seed whose day raises it.
    std::unique_ptr<QTemporaryDir> dir;
    for (int seed = 1; seed <= 30 && !dir; ++seed) {
        auto tried = std::make_unique<QTemporaryDir>();
        jcyl::testing::WriteFixture("redenvelope-walk.json", tried->path());
        CliSession cli(Args(tried->path(), seed));
        cli.OpenSlot();
        cli.Do(QStringLiteral("days 1"));
        if (!cli.DialogText().startsWith(kHongBao)) {
            cli.Quit();
            continue;
        }
        EXPECT_EQ(cli.State()["daiChuLiShiJian"].toString(), QStringLiteral("HongBaoSelect"));
        cli.Kill();
        dir = std::move(tried);
    }
    ASSERT_TRUE(dir) << "no seed raised the red envelope";

    QSet<QString> asked;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        CliSession cli(Args(dir->path(), 100 + k));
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
        CliSession cli(Args(dir->path(), 200));
        cli.OpenSlot();
        ASSERT_TRUE(cli.DialogText().startsWith(kHongBao));
        cli.Do(QStringLiteral("press 0"));
        EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("成功解雇了")));
        cli.Kill();  // with the result still open
    }
    CliSession cli(Args(dir->path(), 201));
    cli.OpenSlot();
    EXPECT_EQ(cli.DialogText(), QString());
    const QJsonObject state = cli.State();
    EXPECT_EQ(state["daiChuLiShiJian"].toString(), QStringLiteral("NULL"));
    EXPECT_EQ(state["playerYiShengs"].toArray().size(), 2);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
