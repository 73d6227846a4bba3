#pragma once
// A running game for tests: the real composition (SQLite store in a temporary folder, virtual-time
// scheduler, headless device), a fixed seed, and helpers to found a hospital, step time and answer the
// decision dialog as a player does.

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "driver/GameApp.h"

namespace jcyl::testing {

class GameFixture : public ::testing::Test {
  public:
    // Opens the slot as the save slot screen does (GameManager::StartGame), for a director who needs no
    // beginner's guide: the skip question is answered "不需要", and where it does not come (a device that
    // never finished the guide) the guide is ended as that answer ends it. False when the slot does not
    // open.
    static bool StartGame(int slot);

  protected:
    void SetUp() override;
    void TearDown() override;
    // Ends the running program and starts it again on the same data folder, with the same options.
    void Restart();

    // The program's start (GameManager::Start) with the player agreeing to the consent screen when it
    // asks: the save slot screen shows, the anti-addiction check and the group number have begun.
    void StartAgreeing();
    // Founds 测试医院 in slot 0, reads it back and starts its day loop, without the main screen and guide
    // that GameManager::StartGame adds (and without the program's start, so no consent is asked).
    void FoundAndOpen(const QDate& today = QDate(2027, 3, 1));
    // Founds 测试医院 in slot 0 on 1 March 2027 in the current save format and opens it as the save slot
    // screen does, for a director who needs no beginner's guide (StartGame).
    void FoundAndStart();
    // Advances virtual time in frames of 1/60 s, with the network's completions, as jcyl-cli does.
    void AdvanceSeconds(double seconds);
    // Advances frame by frame until the day count has grown by n (or a generous bound is hit).
    void AdvanceDays(int n);
    // Waits in real time until the network's pending requests have completed.
    void WaitForNetwork();
    // The next tick of the day loop lands on month/day (this year, or the next one when it has passed).
    void TickInto(int month, int day);
    // The slot as saved, read back by a new program on the same folder and opened as the save slot screen
    // opens it (GameManager::StartGame): nothing is quit or flushed first.
    void Reopen();

    // The decision dialog (GameManager's SelectPanel) as the player sees it.
    static bool DialogOpen();
    // The text of the open dialog; empty when none is open.
    static QString DialogText();
    static QStringList DialogButtons();
    // The dialog's layout (SelectPanel::YangShi).
    static int DialogLayout();
    static void Press(int button);
    // Answers every open decision with its first button (pay, refuse, close), as a hurried player would,
    // and closes every other open screen with its back button.
    static void AnswerDialogs();

    QTemporaryDir dir;
    // The program's options; a test sets settings here before SetUp or before Restart.
    driver::GameOptions gameOptions;
    std::unique_ptr<driver::GameApp> app;

  private:
    // A new program on the store in dir, with the fixed seed.
    void StartProgram();
};

}  // namespace jcyl::testing
