#pragma once
// The game's tables loaded on a thread of their own from the first line of a program's main, while Qt
// starts and the stores open, so that a start waits for the longer of the two instead of both; GameApp::Init
// takes the tables from it where it would load them. A program that makes none (the tests, jcyl-fixture)
// loads them in Init as before; a page without threads loads them when they are awaited.

#include <QString>
#include <thread>

namespace jcyl::driver {

class GameDataLoad {
  public:
    // Starts the load (JCYL_RESOURCE_DIR is read here); at most one at a time.
    GameDataLoad();
    // Waits for the load if nobody did.
    ~GameDataLoad();
    GameDataLoad(const GameDataLoad&) = delete;
    GameDataLoad& operator=(const GameDataLoad&) = delete;

    // The load under way that nobody has waited for yet, or null.
    static GameDataLoad* Pending();
    // Waits for the load; false with the message of the broken table.
    bool Wait(QString* error);

  private:
    std::thread thread_;
    bool loaded_ = false;
    bool ok_ = false;
    QString error_;
};

}  // namespace jcyl::driver
