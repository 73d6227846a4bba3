// The settings of a run: compiled-in defaults, jcyl.ini in the data folder over them, --setting over both;
// anything that does not parse is reported once, naming the key, and changes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/Settings.h"

namespace jcyl::platform {
namespace {

using Server = Settings::Server;

class SettingsTest : public ::testing::Test {
  protected:
    // The file is closed when this returns, so its text is on disk before Load reads it. A second
    // call replaces the whole file.
    void WriteIni(const QByteArray& text) {
        QFile file(dir.filePath(Settings::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
    Settings settings;
};

TEST_F(SettingsTest, EveryKeyHasItsDefaultWithoutAFile) {
    settings.Load(dir.path(), {});
    EXPECT_TRUE(settings.Problems().isEmpty());
    EXPECT_EQ(settings.Keys().size(), 11);
    EXPECT_EQ(settings.AntiAddictionCodes(), QList<int>{500});
    EXPECT_EQ(settings.HttpTimeoutMs(), 10000);
    EXPECT_EQ(settings.InitialGroupNumber(), QString());
    for (Server s : {Server::Survey, Server::RecommendedGames, Server::GroupNumber})
        EXPECT_TRUE(settings.ServerBase(s).isEmpty());
    EXPECT_TRUE(settings.UserAgreementUrl().startsWith(QLatin1String("file://")));
    EXPECT_TRUE(settings.UserAgreementUrl().endsWith(QLatin1String("/jcyl-user-agreement.html")));
    EXPECT_TRUE(settings.PrivacyPolicyUrl().endsWith(QLatin1String("/jcyl-privacy-policy.html")));
}

TEST_F(SettingsTest, TheFileOverridesTheDefaultsAndTheCommandLineOverridesTheFile) {
    WriteIni(
        "[servers]\nsurvey=http://127.0.0.1:8080/\ngroupNumber=https://qq.example.com:443\n"
        "[antiAddiction]\ncodes=1000,1001,500\n[http]\ntimeoutMs=300\n");
    settings.Load(dir.path(), {{QStringLiteral("http/timeoutMs"), QStringLiteral("1500")},
                               {QStringLiteral("store/clientId"), QStringLiteral("abc-1")}});
    EXPECT_TRUE(settings.Problems().isEmpty()) << settings.Problems().join(u'\n').toStdString();
    // The slash at the end of the file's value is dropped, so a path can be joined to the base
    // without doubling it.
    EXPECT_EQ(settings.ServerBase(Server::Survey), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(settings.ServerBase(Server::GroupNumber), QStringLiteral("https://qq.example.com:443"));
    EXPECT_EQ(settings.AntiAddictionCodes(), (QList<int>{1000, 1001, 500}));
    // The default is 10000 and the file says 300, but the command line's 1500 wins.
    EXPECT_EQ(settings.HttpTimeoutMs(), 1500);
    EXPECT_EQ(settings.ClientId(), QStringLiteral("abc-1"));
}

struct BadValue {
    const char* key;
    const char* value;
};

// Joins the fixture with the parameter interface, so that each bad value gets its own folder and
// its own fresh settings.
class SettingsBadValueTest : public SettingsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(SettingsBadValueTest, IsReportedOnceNamingTheKeyAndTheDefaultStays) {
    // Never loaded, so it holds the compiled-in values to compare with.
    const Settings defaults;
    const QString key = QString::fromLatin1(GetParam().key);
    // Turns a key such as http/timeoutMs into the section [http] and the line timeoutMs=, the form
    // the file uses.
    WriteIni("[" + QByteArray(GetParam().key).split('/')[0] + "]\n" +
             QByteArray(GetParam().key).split('/')[1] + "=" + GetParam().value + "\n");
    settings.Load(dir.path(), {});
    ASSERT_EQ(settings.Problems().size(), 1);
    EXPECT_TRUE(settings.Problems()[0].contains(key)) << settings.Problems()[0].toStdString();
    // Also covers the key that does not exist: its value must be the same as in settings that
    // never saw the file.
    EXPECT_EQ(settings.Value(key), defaults.Value(key));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsBadValueTest,
    ::testing::Values(
        BadValue{"servers/survey", "ftp://127.0.0.1:21"}, BadValue{"servers/survey", "http://127.0.0.1"},
        BadValue{"servers/recommendedGames", "http://127.0.0.1:80/TuiJian"},
        BadValue{"servers/groupNumber", "http://user@127.0.0.1:80"}, BadValue{"http/timeoutMs", "abc"},
        BadValue{"http/timeoutMs", "0"}, BadValue{"antiAddiction/codes", "500,abc"},
        BadValue{"groupNumber/initial", "12a45"}, BadValue{"store/channel", "渠道"},
        BadValue{"documents/privacyPolicy", "javascript:alert(1)"}, BadValue{"store/unknown", "1"}),
    [](const auto& c) {
        std::string name = c.param.key;
        std::replace(name.begin(), name.end(), '/', '_');
        return name + "_" + std::to_string(c.index);
    });

TEST_F(SettingsTest, ABadCommandLineValueKeepsTheFilesValue) {
    WriteIni("[http]\ntimeoutMs=300\n");
    settings.Load(dir.path(), {{QStringLiteral("http/timeoutMs"), QStringLiteral("-5")}});
    ASSERT_EQ(settings.Problems().size(), 1);
    // The message says --setting, so the user can tell a bad option from a bad line in the file.
    EXPECT_TRUE(settings.Problems()[0].contains(QStringLiteral("--setting http/timeoutMs")));
    // The refused -5 falls back to the file's 300 and not to the default 10000, since each layer
    // changes only what it can parse.
    EXPECT_EQ(settings.HttpTimeoutMs(), 300);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsReportedOnceAndChangesNothing) {
    // The section's bracket is never closed. The line after it is well formed, yet it must not
    // take effect either, which is why the survey address stays empty.
    WriteIni("[servers\nsurvey=http://127.0.0.1:1\n");
    settings.Load(dir.path(), {});
    ASSERT_EQ(settings.Problems().size(), 1);
    // No single key is at fault here, so the message begins with the file's name instead.
    EXPECT_TRUE(settings.Problems()[0].startsWith(Settings::kFileName))
        << settings.Problems()[0].toStdString();
    EXPECT_TRUE(settings.ServerBase(Server::Survey).isEmpty());
}

}  // namespace
}  // namespace jcyl::platform
