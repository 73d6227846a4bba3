#pragma once
// The program's composition: the platform services, the root object, the day driver and the shared
// screens, set up once by a program's main (or a test) and torn down in reverse.

#include <QString>
#include <memory>

#include "driver/GameOptions.h"
#include "platform/Scheduler.h"

namespace jcyl {
class GameManager;
class YiYuanShiJianManager;
class PromptPanel;
namespace platform {
class Device;
class SqlitePrefsStore;
class HeadlessDevice;
}  // namespace platform
}  // namespace jcyl

namespace jcyl::driver {

class GameApp {
public:
    // A device of the caller's (the window's), or a headless one when none is given.
    explicit GameApp(platform::Device* device = nullptr);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the store, sets up services and screens and loads the game data; false with a message.
    bool Init(const GameOptions& options, QString* error);

    // The store's file under the data folder.
    static QString StoreFilePath(const QString& dataDir);

    platform::Scheduler scheduler;
    std::unique_ptr<platform::SqlitePrefsStore> store;
    std::unique_ptr<platform::HeadlessDevice> headlessDevice;
    platform::Device* device = nullptr;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<YiYuanShiJianManager> yiYuanShiJianManager;
    std::unique_ptr<PromptPanel> promptPanel;
};

}  // namespace jcyl::driver
