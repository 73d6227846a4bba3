#include <gtest/gtest.h>
#include <QJsonArray>
#include <QPointer>

#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "driver/TextDriver.h"
#include "support/GameFixture.h"
#include "ui/Group.h"
#include "ui/InputField.h"

namespace jcyl::driver {
namespace {

// A screen with an input field in a box, as the name-editing screen has.
class NameScreen : public QObject {
    Q_OBJECT
    Q_CLASSINFO("OnSaveClick", "box")
    Q_CLASSINFO("nameInput", "box")
    Q_PROPERTY(jcyl::ui::Group* box MEMBER box CONSTANT)
    Q_PROPERTY(jcyl::ui::InputField* nameInput MEMBER nameInput CONSTANT)

  public:
    ui::Group* box = new ui::Group(this);
    ui::InputField* nameInput = new ui::InputField(this);
    Q_INVOKABLE int OnSaveClick(int times, const QString& suffix) {
        saved = nameInput->text() + suffix;
        return times * 2;
    }
    // Reached by the screen's own code, never by a tap.
    Q_INVOKABLE void Refresh() { ++refreshed; }
    QString saved;
    int refreshed = 0;
};

// A handler whose name does not say it, which its screen names for the driver with the element it needs.
class RenMingScreen : public QObject {
    Q_OBJECT
    Q_CLASSINFO("DoRenMingClick", "slot")
    Q_PROPERTY(jcyl::ui::Group* slot MEMBER slot CONSTANT)

  public:
    ui::Group* slot = new ui::Group(this);
    Q_INVOKABLE void DoRenMingClick() { ++pressed; }
    int pressed = 0;
};

class ObjectCommandsTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        // The base class has to set up first, because the driver is built on the app it provides.
        GameFixture::SetUp();
        driver = std::make_unique<TextDriver>(*app);
    }
    QJsonObject Run(const QString& line) { return driver->Execute(line); }
    std::unique_ptr<TextDriver> driver;
};

TEST_F(ObjectCommandsTest, DialogAndPressGoThroughTheDecisionDialog) {
    // Compares the whole object: without a dialog the answer is just "open": false, with no empty
    // text or button list beside it.
    EXPECT_EQ(Run(QStringLiteral("dialog")), (QJsonObject{{QStringLiteral("open"), false}}));
    EXPECT_FALSE(Run(QStringLiteral("press 0"))[QStringLiteral("ok")].toBool());

    // -1 is no button index, so a callback that did not run cannot be mistaken for a press of
    // button 0.
    int pressed = -1;
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, QStringLiteral("<color=#ff0000>选</color>"),
        [&](const std::any&, int id) { pressed = id; }, {}, 2);
    QJsonObject d = Run(QStringLiteral("dialog"));
    EXPECT_TRUE(d[QStringLiteral("open")].toBool());
    // The text comes back with its colour tags, just as it was given to ShowPanel.
    EXPECT_EQ(d[QStringLiteral("text")].toString(), QStringLiteral("<color=#ff0000>选</color>"));
    EXPECT_EQ(d[QStringLiteral("buttons")].toArray(),
              QJsonArray({QStringLiteral("1、甲"), QStringLiteral("2、乙")}));
    EXPECT_EQ(d[QStringLiteral("layout")].toInt(), 2);

    // Two buttons have the indexes 0 and 1, so 2 is refused. The refusal leaves the dialog open,
    // or the next press would find nothing to answer.
    EXPECT_FALSE(Run(QStringLiteral("press 2"))[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(Run(QStringLiteral("press 1"))[QStringLiteral("ok")].toBool());
    EXPECT_EQ(pressed, 1);
}

TEST_F(ObjectCommandsTest, GetSetAndCallReachElementsRowsAndHandlersByName) {
    // The screen is declared before its registration, so it is destroyed after it and the registry
    // does not keep a pointer to a dead object.
    NameScreen screen;
    ObjectRegistry::Registration name =
        ObjectRegistry::Register(QStringLiteral("NameScreen"), &screen, [] { return true; });
    GameManager::gameManagerInsta->selectPanel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("文字"));

    EXPECT_EQ(Run(QStringLiteral("get SelectPanel.panelText.text"))[QStringLiteral("value")],
              QStringLiteral("文字"));
    // Naming a text element without a property gives its text, the same value as the line above.
    EXPECT_EQ(Run(QStringLiteral("get SelectPanel.panelText"))[QStringLiteral("value")],
              QStringLiteral("文字"));
    EXPECT_EQ(Run(QStringLiteral("get SelectPanel.panelText.color"))[QStringLiteral("value")],
              QStringLiteral("#ffffff"));
    // The spelling with a small first letter can be read too, but a call through it is refused, as
    // the next test shows.
    EXPECT_EQ(Run(QStringLiteral("get selectPanel.buttonTextList1[0].label"))[QStringLiteral("value")],
              QStringLiteral("确  定"));
    // The second button object exists although the dialog was given one label; it is hidden, not
    // absent.
    EXPECT_EQ(Run(QStringLiteral("get SelectPanel.buttonTextList1[1].visible"))[QStringLiteral("value")],
              false);

    {
        // The list is registered only as long as this block lasts. The same read that succeeds
        // inside it has to fail right after it.
        ObjectRegistry::Registration rows = ObjectRegistry::RegisterList(
            QStringLiteral("ButtonRow"), GameManager::gameManagerInsta->selectPanel, "buttonTextList1", {});
        EXPECT_EQ(Run(QStringLiteral("get ButtonRow[0].label"))[QStringLiteral("value")],
                  QStringLiteral("确  定"));
        EXPECT_FALSE(Run(QStringLiteral("get ButtonRow[3].label"))[QStringLiteral("ok")].toBool());
    }
    EXPECT_FALSE(Run(QStringLiteral("get ButtonRow[0].label"))[QStringLiteral("ok")].toBool());

    // "set" takes the rest of the line as the value, so the space in the name survives. "call"
    // below splits at spaces instead, into 3 and 分院.
    EXPECT_TRUE(
        Run(QStringLiteral("set NameScreen.nameInput.text 仁心 医院"))[QStringLiteral("ok")].toBool());
    EXPECT_EQ(screen.nameInput->text(), QStringLiteral("仁心 医院"));
    QJsonObject call = Run(QStringLiteral("call NameScreen.OnSaveClick 3 分院"));
    EXPECT_TRUE(call[QStringLiteral("ok")].toBool());
    EXPECT_EQ(call[QStringLiteral("value")].toInt(), 6);
    EXPECT_EQ(screen.saved, QStringLiteral("仁心 医院分院"));

    // A decision has no back button: only its answers close it.
    EXPECT_EQ(Run(QStringLiteral("call SelectPanel.OnBackButtonClick"))[QStringLiteral("error")],
              QStringLiteral("SelectPanel.backButton is hidden"));
    EXPECT_TRUE(Run(QStringLiteral("call SelectPanel.OnButtonClick 0"))[QStringLiteral("ok")].toBool());
    EXPECT_FALSE(GameManager::gameManagerInsta->selectPanel->IsOpen());

    // One mistake each: an argument of the wrong type, an unknown handler, an unknown object, an
    // unknown element, a property that cannot be typed into, and a call without a handler.
    for (const char* bad : {"call NameScreen.OnSaveClick x 分院", "call NameScreen.NoSuch", "get Nobody.text",
                            "get SelectPanel.noSuch", "set SelectPanel.panelText.styledText x", "call Nope"})
        EXPECT_FALSE(Run(QString::fromUtf8(bad))[QStringLiteral("ok")].toBool()) << bad;
}

// The driver presses only what a tap could reach: a screen that is open and uncovered, a row and an element
// that show, the box a handler sits in. Reading stays free.
TEST_F(ObjectCommandsTest, CallPressAndSetRefuseWhatNoTapCanReach) {
    NameScreen screen;
    bool open = false;
    ObjectRegistry::Registration name =
        ObjectRegistry::Register(QStringLiteral("NameScreen"), &screen, [&open] { return open; });
    auto refusal = [this](const char* line) {
        QJsonObject answer = Run(QString::fromUtf8(line));
        return answer[QStringLiteral("ok")].toBool() ? QStringLiteral("accepted")
                                                     : answer[QStringLiteral("error")].toString();
    };

    EXPECT_EQ(refusal("call NameScreen.OnSaveClick 1 x"), QStringLiteral("NameScreen is not open"));
    EXPECT_EQ(refusal("set NameScreen.nameInput.text 仁心"), QStringLiteral("NameScreen is not open"));
    EXPECT_TRUE(Run(QStringLiteral("get NameScreen.nameInput.text"))[QStringLiteral("ok")].toBool());

    open = true;
    screen.box->setVisible(false);
    EXPECT_EQ(refusal("call NameScreen.OnSaveClick 1 x"), QStringLiteral("NameScreen.box is hidden"));
    EXPECT_EQ(refusal("set NameScreen.nameInput.text 仁心"), QStringLiteral("NameScreen.box is hidden"));
    screen.box->setVisible(true);
    screen.nameInput->setVisible(false);
    EXPECT_EQ(refusal("set NameScreen.nameInput.text 仁心"),
              QStringLiteral("NameScreen.nameInput is hidden"));
    screen.nameInput->setVisible(true);
    EXPECT_EQ(refusal("call NameScreen.OnSaveClick 1 x"), QStringLiteral("accepted"));
    EXPECT_EQ(screen.saved, QStringLiteral("x"));

    // A dialog covers every screen under it, and is itself reached only while it is open.
    EXPECT_EQ(refusal("call SelectPanel.OnBackButtonClick"), QStringLiteral("SelectPanel is not open"));
    EXPECT_EQ(refusal("call MainPanel.OnZhaoPinClick"), QStringLiteral("MainPanel is not open"));
    EXPECT_EQ(refusal("call selectPanel.OnBackButtonClick"),
              QStringLiteral("selectPanel is no screen a player can reach"));
}

// A player presses handlers: the On… members and those a screen names. QObject's own slots, a screen's
// other methods and its signals are no button; `call MainPanel.deleteLater` then `days 3` crashed.
TEST_F(ObjectCommandsTest, CallReachesOnlyTheHandlersAPlayerCanPress) {
    QPointer<NameScreen> screen = new NameScreen;
    ObjectRegistry::Registration name =
        ObjectRegistry::Register(QStringLiteral("NameScreen"), screen, [] { return true; });
    RenMingScreen renMing;
    ObjectRegistry::Registration other =
        ObjectRegistry::Register(QStringLiteral("RenMingScreen"), &renMing, [] { return true; });
    for (const char* member : {"deleteLater", "destroyed", "objectNameChanged", "Refresh", "NoSuch"}) {
        const QJsonObject answer = Run(QStringLiteral("call NameScreen.") + QLatin1String(member));
        EXPECT_FALSE(answer[QStringLiteral("ok")].toBool()) << member;
        EXPECT_EQ(answer[QStringLiteral("error")].toString(),
                  QStringLiteral("NameScreen.") + QLatin1String(member) +
                      QStringLiteral(" is no handler a player can press"));
    }
    EXPECT_TRUE(Run(QStringLiteral("seconds 0.1"))[QStringLiteral("ok")].toBool());
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen->refreshed, 0);
    EXPECT_TRUE(Run(QStringLiteral("call NameScreen.OnSaveClick 1 x"))[QStringLiteral("ok")].toBool());

    EXPECT_TRUE(Run(QStringLiteral("call RenMingScreen.DoRenMingClick"))[QStringLiteral("ok")].toBool());
    renMing.slot->setVisible(false);
    EXPECT_EQ(Run(QStringLiteral("call RenMingScreen.DoRenMingClick"))[QStringLiteral("error")],
              QStringLiteral("RenMingScreen.slot is hidden"));
    EXPECT_EQ(renMing.pressed, 1);
    delete screen;
}

// Without an event loop the driver itself deletes what a command or a frame let go of and runs what was
// queued; a pass over one event type alone would do the first and never the second.
TEST_F(ObjectCommandsTest, AfterEachCommandWhatWasLetGoOfIsDeletedAndWhatWasQueuedRuns) {
    // Tries one command that passes no game time and one that runs frames, since the clean-up has
    // to follow both.
    for (const QString& command : {QStringLiteral("dialog"), QStringLiteral("seconds 0.02")}) {
        // The object has no parent, so nothing but its deferred deletion can free it; the QPointer
        // turns null when that happens.
        QPointer<QObject> letGo = new QObject;
        letGo->deleteLater();
        // Receives the queued call. It has to stay alive until Run returns, because Qt drops a
        // queued call whose receiver is gone.
        QObject living;
        bool queuedRan = false;
        QMetaObject::invokeMethod(
            &living, [&] { queuedRan = true; }, Qt::QueuedConnection);
        Run(command);
        EXPECT_TRUE(letGo.isNull()) << command.toStdString();
        EXPECT_TRUE(queuedRan) << command.toStdString();
    }
}

}  // namespace
}  // namespace jcyl::driver

#include "ObjectCommandsTest.moc"
