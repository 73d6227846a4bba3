// The anti-addiction check after consent, answered by our own layer with the configured result codes:
// which codes admit, which ask with a native dialog and which are left alone; switching account; the
// player identifier; and the native dialog's single receiver.
#include <gtest/gtest.h>
#include <QRegularExpression>

#include "platform/AntiAddiction.h"
#include "platform/StoreLogin.h"
#include "platform/UsageStatistics.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/InterfaceManager.h"
#include "services/ServicesFixture.h"
#include "store/CunDangValue.h"

namespace jcyl {
namespace {

const QString kA = QStringLiteral(
    "苦逼的程序员：你这样我很难做的… "
    "你不完成防沉迷实名认证我是不能让你玩儿游戏的，不然我会被抓的，呜呜呜……\r\n\r\n"
    "请完成防沉迷实名认证。");
const QString kB = QStringLiteral("由于实名认证年龄限制，你当前无法进行游戏。");
const QString kC = QStringLiteral("网络异常，请检查手机网络。");

// Each test sets the codes that the checks return in order, starts the program with them and steps
// frame by frame, because an answer arrives a frame after its check. The outcome is read from the
// native dialog, the stored identifier and the usage statistics.
class AntiAddictionTest : public testing::ServicesFixture {
  protected:
    // The program started with these codes, consent given; the first answer comes on the next frame.
    void StartWith(const QString& codes) {
        // The codes must be in the settings before Restart, so that the program which runs the
        // check starts with them. The single frame at the end delivers the first code only: with
        // "1001,500" the 500 is still pending when this returns.
        Setting(QStringLiteral("antiAddiction/codes"), codes);
        Restart();
        StartAgreeing();
        AdvanceSeconds(1.0 / 60);
    }
    // Read from the store rather than from the service, so tests can compare what is kept with
    // what the check was given.
    QString Identifier() { return cundang::Get(InterfaceManager::userIdentifierKey); }
    // Started statistics stand for admission, since they stay off until a code lets the player in.
    bool Admitted() { return app->usageStatistics->Started(); }
};

struct CodeCase {
    int code;
    // A pointer, so that nullptr can mean that no dialog opens. Code 1030 has nullptr and is not
    // admitted either: the player just stays outside.
    const QString* message;  // the native dialog's, or none
    bool admitted;
};

// WithParamInterface adds only GetParam; the fixture already brings the test base class, which
// must not be inherited twice.
class AntiAddictionCodeTest : public AntiAddictionTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(AntiAddictionCodeTest, IsAnsweredAsTheGameSays) {
    StartWith(QString::number(GetParam().code));
    EXPECT_EQ(Admitted(), GetParam().admitted);
    EXPECT_EQ(Native().IsOpen(), GetParam().message != nullptr);
    if (GetParam().message) {
        EXPECT_EQ(Native().Title(), QStringLiteral("温馨提醒"));
        // The dialog reports its line breaks as \n while the constants hold \r\n. replace changes
        // the string in place, hence the copy of the shared constant.
        EXPECT_EQ(Native().Message(),
                  QString(*GetParam().message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(Native().LeftButton(), QStringLiteral("退出游戏"));
        EXPECT_EQ(Native().RightButton(), QStringLiteral("重新认证"));
    }
    // The store's services were set up with the store client id and asked once.
    EXPECT_EQ(app->storeLogin->ClientId(), QStringLiteral("jcyl"));
    EXPECT_EQ(app->antiAddiction->CurrentConfig().gameId, QStringLiteral("jcyl"));
    EXPECT_TRUE(app->antiAddiction->CurrentConfig().showSwitchAccount);
    // Still one check for the codes that open a dialog: a new check waits for the player's button.
    EXPECT_EQ(app->antiAddiction->CheckCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, AntiAddictionCodeTest,
                         ::testing::Values(CodeCase{500, nullptr, true}, CodeCase{1000, &kA, false},
                                           CodeCase{9002, &kA, false}, CodeCase{1100, &kB, false},
                                           CodeCase{1200, &kC, false}, CodeCase{1030, nullptr, false},
                                           CodeCase{1050, nullptr, false}),
                         [](const auto& c) { return "Code" + std::to_string(c.param.code); });

TEST_F(AntiAddictionTest, AdmittedThePlayerStartsTheStatisticsWithTheSettings) {
    Setting(QStringLiteral("statistics/appId"), QStringLiteral("app-7"));
    Setting(QStringLiteral("store/channel"), QStringLiteral("TapTap"));
    StartWith(QStringLiteral("500"));
    EXPECT_TRUE(app->usageStatistics->Collecting());
    EXPECT_EQ(app->usageStatistics->AppId(), QStringLiteral("app-7"));
    EXPECT_EQ(app->usageStatistics->Channel(), QStringLiteral("TapTap"));
}

TEST_F(AntiAddictionTest, TheIdentifierIsMadeOnceAndKeptAcrossStarts) {
    StartWith(QStringLiteral("500"));
    const QString id = Identifier();
    // 32 upper-case hexadecimal digits, without hyphens or braces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(id).hasMatch())
        << id.toStdString();
    EXPECT_EQ(app->antiAddiction->LastIdentifier(), id);
    Restart();
    StartAgreeing();
    EXPECT_EQ(Identifier(), id);
    EXPECT_EQ(app->antiAddiction->LastIdentifier(), id);
}

TEST_F(AntiAddictionTest, SwitchingAccountReplacesTheIdentifierAndChecksAgain) {
    StartWith(QStringLiteral("500"));
    const QString first = Identifier();
    // The next start checks the kept identifier; 1001 deletes it and checks a new one.
    StartWith(QStringLiteral("1001,500"));
    EXPECT_NE(Identifier(), first);
    EXPECT_EQ(app->antiAddiction->LastIdentifier(), Identifier());
    // The first frame delivered 1001, which replaced the identifier and sent the second check; its
    // answer, 500, needs one more frame.
    EXPECT_FALSE(Admitted());
    AdvanceSeconds(1.0 / 60);
    EXPECT_TRUE(Admitted());
    // The count belongs to the running program: the check of the first start is not in it, so 1001
    // and 500 make two.
    EXPECT_EQ(app->antiAddiction->CheckCount(), 2);
}

TEST_F(AntiAddictionTest, TheLeftButtonQuitsAndTheRightOneChecksAgain) {
    StartWith(QStringLiteral("1000,500"));
    ASSERT_TRUE(Native().IsOpen());
    // The answer is the button's index as text: "0" for the left button, "1" for the right. The
    // dialog closes at once, but the repeated check is answered in the next frame.
    Native().OnDialogPopUpCallBack(QStringLiteral("1"));
    EXPECT_FALSE(Native().IsOpen());
    AdvanceSeconds(1.0 / 60);
    EXPECT_TRUE(Admitted());
    EXPECT_FALSE(app->headlessDevice->QuitRequested());

    StartWith(QStringLiteral("1200"));
    ASSERT_TRUE(Native().IsOpen());
    Native().OnDialogPopUpCallBack(QStringLiteral("0"));
    EXPECT_TRUE(app->headlessDevice->QuitRequested());
}

TEST_F(AntiAddictionTest, ANativeAnswerThatIsNoNumberIsIgnoredAndTheDialogStays) {
    StartWith(QStringLiteral("1100,500"));
    // 70000 consists of digits and is refused all the same, so being numeric is not enough.
    for (const char* answer : {"", "yes", "1.5", "70000"}) {
        Native().OnDialogPopUpCallBack(QString::fromLatin1(answer));
        EXPECT_TRUE(Native().IsOpen()) << answer;
    }
    // The ignored answers have not used up the receiver; a valid one still closes the dialog.
    Native().OnDialogPopUpCallBack(QStringLiteral("1"));
    EXPECT_FALSE(Native().IsOpen());
}

TEST_F(AntiAddictionTest, ASecondNativeDialogDropsTheFirstOnesAnswer) {
    QList<int> first, second;
    // Both ShowDialog functions lead to the same native dialog, so the second call takes over its
    // texts and its receiver.
    DialogController::ShowDialog(QStringLiteral("一"), QStringLiteral("a"), QStringLiteral("左"),
                                 QStringLiteral("右"), [&](int i) { first.append(i); });
    InterfaceManager::ShowDialog(QStringLiteral("二"), QStringLiteral("b"), QStringLiteral("左"),
                                 QStringLiteral("右"), [&](int i) { second.append(i); });
    EXPECT_EQ(Native().Title(), QStringLiteral("二"));
    EXPECT_EQ(DialogController::currentDialogController, &Native());
    Native().OnDialogPopUpCallBack(QStringLiteral("1"));
    // The first answer released the receiver, so this one reaches nobody and second keeps its
    // single entry, 1.
    Native().OnDialogPopUpCallBack(QStringLiteral("0"));
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, QList<int>{1});
    EXPECT_EQ(DialogController::currentDialogController, nullptr);
}

}  // namespace
}  // namespace jcyl
