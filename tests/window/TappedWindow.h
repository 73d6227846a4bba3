#pragma once
// The real game window for tests, played with real mouse and key events: the real composition (SQLite
// store in a temporary folder, virtual time, headless device, a fixed seed and date) and GameWindow.qml in
// the window's own view, offscreen. Items are found by the path of their objectName ("MianShiPanel/
// pinYongButton", the rule is in docs/ARCHITECTURE.md) and tapped at their centre, so a tap reaches
// whatever a finger there would.

#include <gtest/gtest.h>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "GameView.h"
#include "driver/GameApp.h"

class QQuickItem;

namespace jcyl::testing {

class TappedWindow {
  public:
    explicit TappedWindow(const QDate& today = QDate(2027, 3, 1));
    ~TappedWindow();

    // The window is shown at program start and the player agrees to the consent screen by tapping 同意
    // when it asks (tests/support/Consent.h), so it ends on the save slot screen. Without agreeing, it ends
    // on whatever the start shows: the consent screen of a fresh folder.
    ::testing::AssertionResult Start(bool agree = true);

    // The one visible item at the path: each segment an objectName, or "@" and an accessible name (the
    // label a screen reader says: "CunDangPanel/@设  置"), searched among the descendants of the previous
    // one. Null when there is none, or more than one.
    QQuickItem* Find(const QString& path, QString* why = nullptr);
    // A mouse click at the centre of the item at the path; fails when it is missing or out of sight, or
    // when a control on screen lacks its accessible role or name.
    // A decision that has just opened is read first: the frames pass until it takes taps.
    ::testing::AssertionResult Tap(const QString& path);
    // The same tap at once, however briefly the dialog has shown (a finger already on its way).
    ::testing::AssertionResult TapNow(const QString& path);
    // Key events for each character into the item that has the focus (tap a text field first).
    void Type(const QString& text);
    void Press(Qt::Key key);
    // Virtual time in frames of 1/60 s, as the window's frame timer steps it.
    void Seconds(double seconds);
    // Steps frames until `done` holds; false when maxSeconds of virtual time pass first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    // Delivers what is pending and lays the scene out (polish, then a frame) until nothing more is due.
    void Settle();

    // Founds a hospital in the first slot as a player does: the empty slot, the name, 确定.
    ::testing::AssertionResult FoundHospital(const QString& name);
    // Answers the skip question of the beginner's guide "不需要" (a device that finished it once).
    ::testing::AssertionResult DeclineGuide();

    // Every warning Qt reported while the window ran (a binding that failed, an unknown property).
    static QStringList Problems();

    QTemporaryDir dir;
    // The data folder: dir's unless set before Start (a window opened on the folder a first one left).
    QString dataDir;
    // Settings of the run (--setting), given before Start.
    QList<std::pair<QString, QString>> settings;
    driver::GameApp app;
    std::unique_ptr<qml::GameView> view;

  private:
    void Frame();
    QDate today_;
};

}  // namespace jcyl::testing
