// The program's first minute and its network through jcyl-cli, with three local servers: consent, the
// anti-addiction check refused, renewed and passed, the group number fetched once, the survey answered and
// rewarded once, the recommended game pressed; and the next run.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrl>

#include "support/CliSession.h"
#include "support/Consent.h"
#include "support/LocalHttpServer.h"

namespace jcyl {
namespace {

using testing::CliSession;
using testing::LocalHttpServer;

// Plays whole runs of the program in a child process: each CliSession sends text commands and
// reads panels, stored keys and the device by name. The data folder and the HTTP server belong to
// the fixture and outlive a session, so a second session in the same test finds what the first one
// saved, and the request counts add up over both. A session is finished before the next one starts
// on the same folder. The server plays survey, list and group number at once, told apart by these
// paths.
const QString kSurvey = QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx");
const QString kQq = QStringLiteral("/jcylqq.txt");
const QString kList = QStringLiteral("/TuiJian/jcyl.txt");

class ServicesScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Two numbers, so that the draw has a choice; the first test accepts either one and then
        // expects the same one for good.
        server.Serve(kQq, QByteArray("123456\r\n654321"));
        // The fields are name, icon file, store address and download address; the store address is
        // left empty, which does not keep the game out.
        server.Serve(kList, QByteArray("杏林春,xl.png,,https://games.example/xinglin\r\n"));
        server.Serve(QStringLiteral("/TuiJian/xl.png"), LocalHttpServer::Png(32, 32));
        server.Serve(kSurvey, QByteArray("ok"));
    }
    // Folder, date and seed are the same for each session, so a later run continues the earlier
    // one. Extra arguments go last.
    QStringList Args(const QStringList& more = {}) {
        QStringList args{"--data", dir.path(), "--today", "2027-03-01", "--seed", "5"};
        for (const char* key : {"servers/survey", "servers/recommendedGames", "servers/groupNumber"})
            args << "--setting" << QString::fromLatin1(key) + u'=' + server.BaseUrl();
        return args + more;
    }

    QTemporaryDir dir;
    LocalHttpServer server;
};

TEST_F(ServicesScenarioTest, AFirstRunAndTheNext) {
    QString qq;
    QString deviceId;
    {
        CliSession cli(Args({"--setting", "antiAddiction/codes=1000,1001,500"}));
        cli.Do(QStringLiteral("start"));
        EXPECT_TRUE(cli.Get(QStringLiteral("YinSiZhengCeSelectPanel.visible")).toBool());
        EXPECT_FALSE(cli.Get(QStringLiteral("CunDangPanel.visible")).toBool());

        // The user agreement opens beside the program.
        cli.Do(QStringLiteral("call YinSiZhengCeSelectPanel.OnNeiRongButtonClick 0"));
        const QJsonArray opened = cli.Get(QStringLiteral("Device.openedUrls")).toArray();
        ASSERT_EQ(opened.size(), 1);
        const QUrl agreement(opened[0].toString());
        EXPECT_TRUE(agreement.isLocalFile());
        EXPECT_EQ(QFileInfo(agreement.toLocalFile()).dir(), QFileInfo(QStringLiteral(JCYL_CLI_PATH)).dir());
        EXPECT_TRUE(QFileInfo::exists(agreement.toLocalFile())) << agreement.toLocalFile().toStdString();

        cli.Do(QStringLiteral("call YinSiZhengCeSelectPanel.OnButtonClick 0"));
        EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray()[1].toString(),
                  QStringLiteral("我再想想"));
        cli.Do(QStringLiteral("press 1"));
        EXPECT_TRUE(cli.Get(QStringLiteral("YinSiZhengCeSelectPanel.visible")).toBool());
        cli.Do(QStringLiteral("call YinSiZhengCeSelectPanel.OnButtonClick 1"));
        EXPECT_TRUE(cli.Get(QStringLiteral("CunDangPanel.visible")).toBool());
        EXPECT_TRUE(cli.Do(QStringLiteral("key IsFirstOpenKey"))[QStringLiteral("has")].toBool());
        const QString firstIdentifier =
            cli.Do(QStringLiteral("key userIdentifierKey"))[QStringLiteral("value")].toString();

        // 1000: dialog A; 重新认证; 1001: a new identifier; 500: the statistics start.
        cli.Do(QStringLiteral("seconds 0.05"));
        EXPECT_TRUE(cli.Get(QStringLiteral("DialogController.isOpen")).toBool());
        EXPECT_EQ(cli.Get(QStringLiteral("DialogController.title")).toString(), QStringLiteral("温馨提醒"));
        EXPECT_TRUE(cli.Get(QStringLiteral("DialogController.message"))
                        .toString()
                        .endsWith(QStringLiteral("请完成防沉迷实名认证。")));
        EXPECT_FALSE(cli.Get(QStringLiteral("UsageStatistics.started")).toBool());
        cli.Do(QStringLiteral("call DialogController.OnDialogPopUpCallBack 1"));
        EXPECT_FALSE(cli.Get(QStringLiteral("DialogController.isOpen")).toBool());
        cli.Do(QStringLiteral("seconds 0.05"));
        const QString identifier =
            cli.Do(QStringLiteral("key userIdentifierKey"))[QStringLiteral("value")].toString();
        EXPECT_NE(identifier, firstIdentifier);
        cli.Do(QStringLiteral("seconds 1"));
        EXPECT_TRUE(cli.Get(QStringLiteral("UsageStatistics.started")).toBool());

        // The group number, drawn from the list and kept.
        qq = cli.Do(QStringLiteral("key qqKey"))[QStringLiteral("value")].toString();
        EXPECT_TRUE(qq == QStringLiteral("123456") || qq == QStringLiteral("654321")) << qq.toStdString();
        EXPECT_TRUE(cli.Get(QStringLiteral("CunDangPanel.tuiJianGame.visible")).toBool());
        EXPECT_EQ(cli.Get(QStringLiteral("CunDangPanel.tuiJianGame.gameName.text")).toString(),
                  QStringLiteral("杏林春已上线\r\n<点击下载>"));
        // The recommended game pressed on the save slot screen (a new hospital's beginner's guide leaves
        // nothing but its own target to tap): its page opens, and it is gone for the run, on the main
        // screen too.
        cli.Do(QStringLiteral("call CunDangPanel.tuiJianGame.OnTuiJianClick"));
        EXPECT_EQ(cli.Get(QStringLiteral("Device.openedUrls")).toArray().last().toString(),
                  QStringLiteral("https://games.example/xinglin"));
        EXPECT_FALSE(cli.Get(QStringLiteral("CunDangPanel.tuiJianGame.visible")).toBool());

        cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
        cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 仁和"));
        cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
        EXPECT_TRUE(cli.Get(QStringLiteral("MainPanel.diBuText.text"))
                        .toString()
                        .endsWith(QStringLiteral("交流QQ群：") + qq));

        // The survey: the server gets exactly the five fields, with the game's own device identifier.
        const qint64 funds = cli.State()[QStringLiteral("yiYuanZiJin")].toInteger();
        cli.Do(QStringLiteral("call MainPanel.OnYouJiangDiaoChaButtonClick"));
        cli.Do(QStringLiteral("set PreWenJuanXuanXiangItem[0].inputField.text 医院"));
        cli.Do(QStringLiteral("call YouJiangDiaoChaPanel.OnTiJiaoButtonClick"));
        cli.Do(QStringLiteral("press 0"));
        cli.Do(QStringLiteral("seconds 0.1"));
        EXPECT_EQ(cli.State()[QStringLiteral("yiYuanZiJin")].toInteger(), funds + 300000);
        EXPECT_FALSE(
            cli.Try(QStringLiteral("call MainPanel.OnYouJiangDiaoChaButtonClick"))[QStringLiteral("ok")]
                .toBool());
        deviceId = cli.Get(QStringLiteral("Device.uniqueId")).toString();
        ASSERT_EQ(server.CountOf(kSurvey), 1);
        for (const auto& request : server.Requests()) {
            if (request.path != kSurvey) continue;
            EXPECT_EQ(request.Form(), (QMap<QString, QString>{
                                          {QStringLiteral("TongJiType"), QStringLiteral("DiaoChaWenJuan")},
                                          {QStringLiteral("GameName"), QStringLiteral("jcyl")},
                                          {QStringLiteral("idfa"), deviceId},
                                          {QStringLiteral("SelectIndex"), QStringLiteral("0")},
                                          {QStringLiteral("SelectText"), QStringLiteral("医院")}}));
        }
        EXPECT_NE(deviceId, identifier);
        // Every request so far (the two lists, the icons, the survey) carried nothing about the player.
        for (const auto& request : server.Requests())
            EXPECT_EQ(request.headers.keys(), request.method == QLatin1String("POST")
                                                  ? LocalHttpServer::kFormHeaders
                                                  : LocalHttpServer::kGetHeaders)
                << request.path.toStdString();
        EXPECT_FALSE(cli.Get(QStringLiteral("MainPanel.tuiJianGame.visible")).toBool());

        cli.Do(QStringLiteral("quit"));
        QString errors;
        EXPECT_EQ(cli.Finish(&errors), 0) << errors.toStdString();
    }
    EXPECT_EQ(server.CountOf(kQq), 1);
    EXPECT_EQ(server.CountOf(kList), 1);

    CliSession again(Args());
    again.Do(QStringLiteral("start"));
    EXPECT_FALSE(again.Get(QStringLiteral("YinSiZhengCeSelectPanel.visible")).toBool());
    EXPECT_TRUE(again.Get(QStringLiteral("CunDangPanel.visible")).toBool());
    again.Do(QStringLiteral("seconds 1"));
    EXPECT_TRUE(again.Get(QStringLiteral("CunDangPanel.tuiJianGame.visible")).toBool());
    EXPECT_EQ(again.Get(QStringLiteral("Device.uniqueId")).toString(), deviceId);
    again.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    again.Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
    EXPECT_TRUE(again.Get(QStringLiteral("MainPanel.diBuText.text"))
                    .toString()
                    .endsWith(QStringLiteral("交流QQ群：") + qq));
    EXPECT_FALSE(again.Get(QStringLiteral("MainPanel.youJiangDiaoChaBo.visible")).toBool());
    again.Do(QStringLiteral("quit"));
    EXPECT_EQ(again.Finish(), 0);
    EXPECT_EQ(server.CountOf(kQq), 1);
    EXPECT_EQ(server.CountOf(kList), 2);
}

TEST_F(ServicesScenarioTest, DecliningAndQuittingEndsTheProgramWithoutConsent) {
    {
        CliSession cli(Args());
        cli.Do(QStringLiteral("start"));
        cli.Do(QStringLiteral("call YinSiZhengCeSelectPanel.OnButtonClick 0"));
        cli.Do(QStringLiteral("press 0"));
        // No quit command is sent: pressing button 0 alone must end the process, and with exit
        // code 0.
        EXPECT_EQ(cli.Finish(), 0);
    }
    // Nothing is asked of any server before consent.
    EXPECT_TRUE(server.Requests().isEmpty());
    CliSession again(Args());
    // Same folder as the declined run, so a consent stored by mistake would show up here as an
    // existing key.
    EXPECT_FALSE(again.Do(QStringLiteral("key IsFirstOpenKey"))[QStringLiteral("has")].toBool());
    EXPECT_TRUE(again.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND))[QStringLiteral("agreed")].toBool());
    // 退出游戏 on the save slot screen ends the program too.
    again.Do(QStringLiteral("call CunDangPanel.OnTuiChuYouXiClick"));
    again.Do(QStringLiteral("press 1"));
    EXPECT_EQ(again.Finish(), 0);
}

TEST_F(ServicesScenarioTest, AServerThatIsNotLoopbackIsRefusedAtOnceWithoutASocket) {
    // A socket opened towards this address would hang until the ten minutes of the timeout.
    CliSession cli({"--data", dir.path(), "--setting", "servers/groupNumber=http://192.0.2.7:80", "--setting",
                    "servers/recommendedGames=http://192.0.2.7:80", "--setting", "http/timeoutMs=600000"});
    cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    // A tenth of a second against a timeout of 600,000 ms: the refusals can be in the error output
    // by the end only if no connection was waited for.
    cli.Do(QStringLiteral("seconds 0.1"));
    EXPECT_FALSE(cli.Do(QStringLiteral("key qqKey"))[QStringLiteral("has")].toBool());
    EXPECT_FALSE(cli.Get(QStringLiteral("CunDangPanel.tuiJianGame.visible")).toBool());
    cli.Do(QStringLiteral("quit"));
    QString errors;
    EXPECT_EQ(cli.Finish(&errors), 0);
    // Both parts are wanted: the game's own message that the group number failed, and the reason
    // for it.
    EXPECT_TRUE(errors.contains(QStringLiteral("无法获取QQ群信息"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("only loopback addresses"))) << errors.toStdString();
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(ServicesScenarioTest, MalformedSettingsAreReportedOnceAndTheGameRuns) {
    // One setting has a value that is not a number, the other a key that is none of the known
    // servers.
    CliSession cli(
        {"--data", dir.path(), "--setting", "http/timeoutMs=soon", "--setting", "servers/color=red"});
    cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    cli.Do(QStringLiteral("quit"));
    QString errors;
    EXPECT_EQ(cli.Finish(&errors), 0);
    // count() finds each occurrence in the whole error output, so a report repeated on a later
    // reading of the setting would give 2 and fail.
    EXPECT_EQ(errors.count(QStringLiteral("http/timeoutMs")), 1) << errors.toStdString();
    EXPECT_EQ(errors.count(QStringLiteral("servers/color")), 1) << errors.toStdString();
}

}  // namespace
}  // namespace jcyl
