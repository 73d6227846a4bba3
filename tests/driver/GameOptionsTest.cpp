// The programs' options through QCommandLineParser: --help and --version answered with status 0, every
// option kept as before, and anything else refused with a message naming it (status 2).
#include "driver/GameOptions.h"

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace jcyl::driver {
namespace {

TEST(GameOptionsTest, EveryOptionIsReadAndTheWindowsOwnOnlyByTheWindow) {
    const QStringList args{"--data",     "d",         "--seed",      "7",         "--today",
                           "2027-03-01", "--setting", "a=b",         "--setting", "c=d=e",
                           "--script",   "f",         "--offscreen", "--gallery"};
    GameOptions o;
    QString error;
    ASSERT_TRUE(ParseGameOptions(args, true, &o, &error)) << error.toStdString();
    EXPECT_EQ(o.action, GameOptions::Action::Run);
    EXPECT_EQ(o.dataDir, QStringLiteral("d"));
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.today, QDate(2027, 3, 1));
    EXPECT_EQ(o.settings, (QList<std::pair<QString, QString>>{{"a", "b"}, {"c", "d=e"}}));
    EXPECT_EQ(o.scriptFile, QStringLiteral("f"));
    EXPECT_TRUE(o.offscreen);
    EXPECT_TRUE(o.gallery);

    GameOptions cli;
    EXPECT_FALSE(ParseGameOptions(args, false, &cli, &error));
    EXPECT_EQ(error, QStringLiteral("unknown option --script"));
}

TEST(GameOptionsTest, HelpAndVersionAreActionsOfTheirOwn) {
    for (const auto& [arg, action] : {std::pair{"--help", GameOptions::Action::Help},
                                      {"-h", GameOptions::Action::Help},
                                      {"--version", GameOptions::Action::Version},
                                      {"-v", GameOptions::Action::Version}}) {
        GameOptions o;
        QString error;
        EXPECT_TRUE(ParseGameOptions({QString::fromLatin1(arg)}, false, &o, &error)) << arg;
        EXPECT_EQ(o.action, action) << arg;
    }
    EXPECT_TRUE(GameOptionsHelp(true).contains(QStringLiteral("--offscreen")));
    EXPECT_FALSE(GameOptionsHelp(false).contains(QStringLiteral("--offscreen")));
    EXPECT_EQ(GameOptionsVersion(false), QStringLiteral("jcyl-cli " JCYL_VERSION "\n"));
}

TEST(GameOptionsTest, AnythingElseIsRefusedNamingIt) {
    const struct {
        QStringList args;
        const char* named;
    } cases[] = {
        {{"--fast"}, "unknown option --fast"}, {{"-x"}, "unknown option -x"},
        {{"word"}, "not an option: word"},     {{"--seed"}, "--seed"},
        {{"--seed", "1x"}, "--seed"},          {{"--setting", "novalue"}, "--setting needs KEY=VALUE"},
        {{"--today", "2027-02-30"}, "--today"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        GameOptions o;
        QString error;
        EXPECT_FALSE(ParseGameOptions(c.args, true, &o, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.named))) << error.toStdString();
    }
}

TEST(GameOptionsTest, JcylCliAnswersHelpAndVersionWithStatusZero) {
    const auto help = testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.errors.toStdString();
    const auto version = testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.errors.toStdString();
    // Neither answer is a line of the driver's JSON, and neither program starts a game.
    EXPECT_TRUE(help.answers.isEmpty() || help.answers.first().isEmpty());
    const auto bad = testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), {QStringLiteral("--helpme")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.errors.contains(QStringLiteral("--helpme"))) << bad.errors.toStdString();
}

}  // namespace
}  // namespace jcyl::driver
