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

    // Founds 测试医院 in slot 0, reads it back and starts its day loop, without the main screen and guide
    // that GameManager::StartGame adds.
    void FoundAndOpen(const QDate& today = QDate(2027, 3, 1));
    // Advances virtual time in frames of 1/60 s.
    void AdvanceSeconds(double seconds);
    // Advances frame by frame until the day count has grown by n (or a generous bound is hit).
    void AdvanceDays(int n);

    // The decision dialog (GameManager's SelectPanel) as the player sees it.
    static bool DialogOpen();
    // The text of the open dialog; empty when none is open.
    static QString DialogText();
    static QStringList DialogButtons();
    // The dialog's layout (SelectPanel::YangShi).
    static int DialogLayout();
    static void Press(int button);
    // Answers every open decision with its first button (pay, refuse, close), as a hurried player would.
    static void AnswerDialogs();

    QTemporaryDir dir;
    std::unique_ptr<driver::GameApp> app;
};

}  // namespace jcyl::testing
