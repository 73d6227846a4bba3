// The driver takes input as strictly as a tap gives it: numbers that parse whole and fit their type,
// enumerations a button stands for, rows that exist, only an input field's text to type into; and the
// programs refuse a bad option with its name and the usage status 2.
#include <gtest/gtest.h>

#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "data/GameDatas.h"
#include "driver/TextDriver.h"
#include "model/YiYuan.h"
#include "staff/ZhaoPinTypePanel.h"
#include "support/GameFixture.h"
#include "support/ProgramRun.h"
#include "ui/Group.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace jcyl::driver {
namespace {

// A screen with a handler of each argument type the driver passes.
class ArgumentScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(jcyl::ui::InputField* nameInput MEMBER nameInput CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* title MEMBER title CONSTANT)

  public:
    ui::InputField* nameInput = new ui::InputField(this);
    ui::Text* title = new ui::Text(this);
    // Writes the converted values back as text, so one comparison covers all five types. A true
    // bool shows up as 1.
    Q_INVOKABLE void OnTakeClick(int i, qlonglong l, uint u, double d, bool b) {
        taken = QStringLiteral("%1 %2 %3 %4 %5").arg(i).arg(l).arg(u).arg(d).arg(b);
    }
    // Stays empty until the handler runs, which lets a test prove that a refused call did not
    // reach it.
    QString taken;
};

class StrictInputTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        // The driver is built on the app that the base class prepares, so this call has to come
        // first.
        GameFixture::SetUp();
        driver = std::make_unique<TextDriver>(*app);
    }
    // The error of a refused line, or "accepted".
    QString Answer(const QString& line) {
        const QJsonObject answer = driver->Execute(line);
        return answer[QStringLiteral("ok")].toBool() ? QStringLiteral("accepted")
                                                     : answer[QStringLiteral("error")].toString();
    }
    std::unique_ptr<TextDriver> driver;
};

TEST_F(StrictInputTest, ANumberMustParseWholeAndFitItsType) {
    ArgumentScreen screen;
    ObjectRegistry::Registration name =
        ObjectRegistry::Register(QStringLiteral("ArgumentScreen"), &screen, [] { return true; });
    // The space at the end separates the handler from the arguments that each case appends.
    const QString call = QStringLiteral("call ArgumentScreen.OnTakeClick ");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would come back changed if
    // the driver parsed it as a double. 4294967295 is the largest 32-bit uint.
    EXPECT_EQ(Answer(call + QStringLiteral("-7 9007199254740993 4294967295 0.25 true")),
              QStringLiteral("accepted"));
    EXPECT_EQ(screen.taken, QStringLiteral("-7 9007199254740993 4294967295 0.25 1"));
    // Clears the accepted call's text, so that the check after the loop shows that none of the
    // refused lines ran the handler.
    screen.taken.clear();

    // The arguments of one refused call and the exact error it must give.
    struct Case {
        const char* args;
        const char* error;
    };
    // Each case spoils one argument and leaves the others valid, so the position in the error is
    // certain. Several values lie just past a limit: 4294967297 is 2^32 + 1 and would wrap to 1 as
    // an int, 9223372036854775808 is 2^63, one above the largest qlonglong, and 4294967296 is one
    // above the largest uint. 1e400 is beyond the range of a double.
    const Case refused[] = {
        {"4294967297 0 0 0 true", "argument 1 of OnTakeClick: 4294967297 is not a valid int"},
        {"1.5 0 0 0 true", "argument 1 of OnTakeClick: 1.5 is not a valid int"},
        {"1x 0 0 0 true", "argument 1 of OnTakeClick: 1x is not a valid int"},
        {"+1 0 0 0 true", "argument 1 of OnTakeClick: +1 is not a valid int"},
        {"0 9223372036854775808 0 0 true",
         "argument 2 of OnTakeClick: 9223372036854775808 is not a valid qlonglong"},
        {"0 0 -1 0 true", "argument 3 of OnTakeClick: -1 is not a valid uint"},
        {"0 0 4294967296 0 true", "argument 3 of OnTakeClick: 4294967296 is not a valid uint"},
        {"0 0 0 nan true", "argument 4 of OnTakeClick: nan is not a valid double"},
        {"0 0 0 inf true", "argument 4 of OnTakeClick: inf is not a valid double"},
        {"0 0 0 1e400 true", "argument 4 of OnTakeClick: 1e400 is not a valid double"},
        {"0 0 0 0.5kg true", "argument 4 of OnTakeClick: 0.5kg is not a valid double"},
        {"0 0 0 0 yes", "argument 5 of OnTakeClick: yes is not a valid bool"},
        {"0 0 0 0 1", "argument 5 of OnTakeClick: 1 is not a valid bool"},
    };
    for (const Case& c : refused)
        EXPECT_EQ(Answer(call + QString::fromLatin1(c.args)), QString::fromLatin1(c.error)) << c.args;
    EXPECT_TRUE(screen.taken.isEmpty());

    // The driver's own numbers are as strict.
    for (const char* line : {"days 1.5", "days 4294967297", "days 2x", "seconds nan", "seconds inf",
                             "seconds 1s", "press 1e0", "press 4294967296"})
        EXPECT_NE(Answer(QString::fromLatin1(line)), QStringLiteral("accepted")) << line;
}

TEST_F(StrictInputTest, AKindOrADepartmentMustBeOneAButtonStandsFor) {
    FoundAndOpen();
    GameManager& gm = *GameManager::gameManagerInsta;
    // Kept to compare at the end: neither the refused presses nor the accepted choice may change
    // the hospital's money.
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    gm.zhaoPinTypePanel->ShowPanel();
    // 4294967297 wrapped to 1 used to start a paid social recruitment.
    EXPECT_EQ(Answer(QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 4294967297")),
              QStringLiteral("argument 1 of OnZhaoPinButtonClick: 4294967297 is not a valid int"));
    // These are valid ints, so parsing lets them pass and the check on the enumeration has to stop
    // them. 0 and 4 are the direct neighbours of the range 1 to 3.
    for (const char* kind : {"0", "4", "-1"})
        EXPECT_EQ(Answer(QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick ") + QLatin1String(kind)),
                  QStringLiteral("argument 1 of OnZhaoPinButtonClick: ") + QLatin1String(kind) +
                      QStringLiteral(" is no enZhaoPinType a button stands for (1 to 3)"));
    // An accepted kind leads to a question, so an open dialog here would mean that one of the
    // refused values got through.
    EXPECT_FALSE(DialogOpen());

    // The head-hunter's kind leads to the department choice, whose buttons are 1 to 7.
    EXPECT_EQ(Answer(QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 3")),
              QStringLiteral("accepted"));
    // Answers the question that kind 3 raised; after that the department panel is open and its
    // buttons can be called.
    EXPECT_EQ(Answer(QStringLiteral("press 1")), QStringLiteral("accepted"));
    for (const char* keShi : {"0", "8"})
        EXPECT_EQ(Answer(QStringLiteral("call SelectKeShiPanel.OnKeShiButtonClick ") + QLatin1String(keShi)),
                  QStringLiteral("argument 1 of OnKeShiButtonClick: ") + QLatin1String(keShi) +
                      QStringLiteral(" is no enKeShi a button stands for (1 to 7)"));
    // The start date is still the minimum date, so the two refused departments began no
    // recruitment.
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    // 7 is the upper end of the allowed range and has to be accepted, which shows that the limit
    // itself is included.
    EXPECT_EQ(Answer(QStringLiteral("call SelectKeShiPanel.OnKeShiButtonClick 7")),
              QStringLiteral("accepted"));
    EXPECT_EQ(GameDatas::GetZhaoPinKeShi(), enKeShi::KouQiangKe);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin);
}

TEST_F(StrictInputTest, RowsMustExistAndOnlyAnInputFieldsTextCanBeTyped) {
    ArgumentScreen screen;
    ObjectRegistry::Registration name =
        ObjectRegistry::Register(QStringLiteral("ArgumentScreen"), &screen, [] { return true; });
    EXPECT_EQ(Answer(QStringLiteral("set ArgumentScreen.nameInput.text 仁和")), QStringLiteral("accepted"));
    EXPECT_EQ(screen.nameInput->text(), QStringLiteral("仁和"));
    // A label's text, another property of an input field and a label's colour: each exists and can
    // be read, but a player cannot type into it.
    for (const char* line :
         {"set ArgumentScreen.title.text 仁和", "set ArgumentScreen.nameInput.visible false",
          "set ArgumentScreen.title.color #ff0000"})
        EXPECT_TRUE(Answer(QString::fromUtf8(line)).contains(QStringLiteral("only an input field's text")))
            << line;
    // Checks the objects as well as the answers, since a driver could report an error after it had
    // already changed the value.
    EXPECT_TRUE(screen.title->text().isEmpty());
    EXPECT_TRUE(screen.nameInput->visible());

    // The save slot screen has four rows.
    app->gameManager->showCunDangPanel();
    // Four rows have the indexes 0 to 3, so 4 is the first one past the end, and the error tells
    // the script how many there are.
    EXPECT_EQ(Answer(QStringLiteral("call PreCunDangItem[4].OnCunDangClick")),
              QStringLiteral("PreCunDangItem has 4 rows"));
    EXPECT_NE(Answer(QStringLiteral("call PreCunDangItem[-1].OnCunDangClick")), QStringLiteral("accepted"));
}

TEST(StrictOptionsTest, ABadOptionIsAUsageErrorNamingTheOption) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold. The list also
    // has a "--seed" without its value, a day that February does not have, and an option the
    // program does not know.
    for (const QStringList& args :
         {QStringList{"--seed", "12x"}, QStringList{"--seed", "-1"},
          QStringList{"--seed", "18446744073709551616"}, QStringList{"--seed", "1.5"}, QStringList{"--seed"},
          QStringList{"--today", "2027-02-30"}, QStringList{"--fast"}}) {
        const testing::ProgramRun run = testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        // In each list the option at fault comes first, so args[0] is the name that the message
        // has to contain.
        EXPECT_TRUE(run.errors.contains(args[0])) << run.errors.toStdString();
    }
}

}  // namespace
}  // namespace jcyl::driver

#include "StrictInputTest.moc"
