// The recommended games: the list file read line by line, the icons fetched one by one and kept out when
// they fail, the element shown on the save slot screen and the main screen, pressed or closed for the
// run, and shown again in the next run.
#include <gtest/gtest.h>

#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "services/ServicesFixture.h"
#include "services/TuiJianGame.h"

namespace jcyl {
namespace {

// Checks the recommended games in two stages: first the static parsing and the icon name rule,
// without a running program, then the element itself in a game that fetches list and icons from
// the local server. The list and the closed flag are static members of TuiJianGame, which is how
// the save slot screen and the main screen come to agree within a run. The tests prepare the
// server's answers first, then agree to the terms, which starts the requests, and wait for the
// network before looking at the element.
TEST(TuiJianListTest, KeepsTheLinesWithANameAndADownloadAddress) {
    const std::vector<TuiJianData> games = TuiJianGame::ParseTuiJianList(
        QStringLiteral("甲,a.png,,https://a.example/dl\r\n"
                       "乙,b.png,https://store.example/b,https://b.example/dl,extra\r\n"
                       "丙,c.png,https://store.example/c\r\n"  // three fields
                       ",d.png,s,https://d.example/dl\r\n"     // no name
                       "戊,e.png,s,\r\n"                       // no download address
                       "己,,s,https://f.example/dl\r\n"));
    // Lines one, two and six remain. A line needs a name and a fourth field; a fifth field is
    // ignored, and an empty icon or store address is allowed, so the entry without an icon ends up
    // at index 2.
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].gameName, QStringLiteral("甲"));
    EXPECT_EQ(games[0].storeUrl, QString());
    EXPECT_EQ(games[1].downloadUrl, QStringLiteral("https://b.example/dl"));
    EXPECT_EQ(games[2].gameIconName, QString());

    QString many;
    for (int i = 0; i < 30; ++i)
        many += QStringLiteral("g%1,i.png,s,https://x.example/%1\r\n").arg(i);
    // The list is capped: 30 valid lines give 20 games.
    EXPECT_EQ(TuiJianGame::ParseTuiJianList(many).size(), 20u);
}

// Letters, digits, dot, underscore and hyphen pass, with or without an extension. Names made of
// dots alone, path separators, spaces, percent signs and characters outside ASCII do not, since
// the name becomes part of the address asked for.
TEST(TuiJianListTest, AsksOnlyForPlainIconFileNames) {
    for (const char* name : {"a.png", "Game_2-icon.PNG", "x"})
        EXPECT_TRUE(TuiJianGame::IsSafeIconName(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "..", ".", "../a.png", "a/b.png", "a b.png", "a?.png", "%2e%2e", "图.png"})
        EXPECT_FALSE(TuiJianGame::IsSafeIconName(QString::fromUtf8(name))) << name;
}

class TuiJianTest : public testing::ServicesFixture {
  protected:
    void SetUp() override {
        // Comes before the base SetUp, which starts the program and thereby reads the settings.
        UseLocalServers();
        ServicesFixture::SetUp();
    }
    // Looked up on each call, so the helpers still point at the right screen after a restart.
    TuiJianGame& OnSlots() { return *Gm().cunDangPanel->tuiJianGame; }
    TuiJianGame& OnMain() { return *Gm().mainPanelView->tuiJianGame; }
};

TEST_F(TuiJianTest, ThreeGamesWithOneFailingIconAreAllListedAndOneIsShown) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"),
                 QByteArray("甲,a.png,,https://a.example/dl\r\n乙,b.png,,https://b.example/dl\r\n"
                            "丙,c.png,,https://c.example/dl\r\n"));
    server.Serve(QStringLiteral("/TuiJian/a.png"), testing::LocalHttpServer::Png());
    // The server does answer, but with bytes that are no picture; the game stays listed with a
    // null icon, and the one after it still gets its own.
    server.Serve(QStringLiteral("/TuiJian/b.png"), QByteArray("broken"));
    server.Serve(QStringLiteral("/TuiJian/c.png"), testing::LocalHttpServer::Png());
    StartAgreeing();
    EXPECT_FALSE(OnSlots().visible());
    WaitForNetwork();
    ASSERT_TRUE(TuiJianGame::tuiJianList);
    const auto& list = *TuiJianGame::tuiJianList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].gameIcon.isNull());
    EXPECT_TRUE(list[1].gameIcon.isNull());
    EXPECT_FALSE(list[2].gameIcon.isNull());

    ASSERT_TRUE(OnSlots().visible());
    ASSERT_TRUE(OnSlots().currentTuiJianData);
    // Any of the three may have been drawn, so the checks below are made against the entry shown:
    // for the second game the icon is hidden, for the others it is a data address.
    const TuiJianData& shown = *OnSlots().currentTuiJianData;
    EXPECT_EQ(OnSlots().gameName->text(), shown.gameName + QStringLiteral("已上线\r\n<点击下载>"));
    // The angle brackets are part of the wording and have to be escaped, or the styled text would
    // take them for a tag.
    EXPECT_TRUE(OnSlots().gameName->styledText().contains(QStringLiteral("&lt;点击下载&gt;")));
    EXPECT_EQ(OnSlots().gameIcon->visible(), !shown.gameIcon.isNull());
    EXPECT_EQ(OnSlots().gameIcon->url().startsWith(QLatin1String("data:image/png;base64,")),
              !shown.gameIcon.isNull());
}

TEST_F(TuiJianTest, PressingOpensTheDownloadPageAndClosesEveryElementForTheRun) {
    // The icon is not served here; a game without a picture is still shown and can be pressed.
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"), QByteArray("甲,a.png,,https://a.example/dl\r\n"));
    StartAgreeing();
    WaitForNetwork();
    ASSERT_TRUE(OnSlots().visible());
    OnSlots().OnTuiJianClick();
    EXPECT_EQ(app->headlessDevice->OpenedUrls(), QStringList{QStringLiteral("https://a.example/dl")});
    EXPECT_FALSE(OnSlots().visible());
    EXPECT_TRUE(TuiJianGame::isCloseTuiJian);

    // The main screen's element starts from the list of this run and stays closed.
    FoundAndStart();
    EXPECT_FALSE(OnMain().visible());
    // The main screen uses the list already loaded, without a second request.
    EXPECT_EQ(server.CountOf(QStringLiteral("/TuiJian/jcyl.txt")), 1);

    // The next run loads the list again and shows it.
    RestartAgreeing();
    EXPECT_TRUE(OnSlots().visible());
    EXPECT_EQ(server.CountOf(QStringLiteral("/TuiJian/jcyl.txt")), 2);
}

TEST_F(TuiJianTest, AnUnsafeIconIsNotAskedForAndAnAddressThatIsNoWebPageOnlyCloses) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"), QByteArray("甲,../x.png,,file:///etc/passwd\r\n"));
    StartAgreeing();
    WaitForNetwork();
    ASSERT_TRUE(OnSlots().visible());
    EXPECT_FALSE(OnSlots().gameIcon->visible());
    for (const auto& r : server.Requests())
        EXPECT_FALSE(r.path.endsWith(QLatin1String(".png"))) << r.path.toStdString();
    OnSlots().OnTuiJianClick();
    // The press still closes the element, although nothing is opened.
    EXPECT_TRUE(app->headlessDevice->OpenedUrls().isEmpty());
    EXPECT_FALSE(OnSlots().visible());
}

TEST_F(TuiJianTest, TheCloseButtonClosesBothElementsForTheRun) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"), QByteArray("甲,,,https://a.example/dl\r\n"));
    StartAgreeing();
    WaitForNetwork();
    FoundAndStart();
    ASSERT_TRUE(OnMain().visible());
    // Closing on one screen must hide the element on the other, without opening the page.
    OnMain().OnCloseTuiJianClick();
    EXPECT_FALSE(OnMain().visible());
    EXPECT_FALSE(OnSlots().visible());
    EXPECT_TRUE(app->headlessDevice->OpenedUrls().isEmpty());
}

TEST_F(TuiJianTest, WithoutAnAnswerTheElementStaysHidden) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"), QByteArray("\r\n"));
    StartAgreeing();
    WaitForNetwork();
    EXPECT_FALSE(OnSlots().visible());
    // An answer without games gives a list that exists but is empty, which differs from no list at
    // all.
    EXPECT_TRUE(TuiJianGame::tuiJianList && TuiJianGame::tuiJianList->empty());

    // With no server set, the next run asks for nothing, so the count stays at 1.
    gameOptions.settings.clear();
    RestartAgreeing();
    EXPECT_FALSE(OnSlots().visible());
    EXPECT_EQ(server.CountOf(QStringLiteral("/TuiJian/jcyl.txt")), 1);
}

}  // namespace
}  // namespace jcyl
