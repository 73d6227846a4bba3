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
class SelectPanel;
class MovePromptPanel;
class WaitPanel;
class SoundManager;
class CunDangPanel;
class MainPanel;
class GongNengPanel;
class StaffPanels;
namespace platform {
class Audio;
class SilentAudio;
class Device;
class SqlitePrefsStore;
class HeadlessDevice;
}  // namespace platform
}  // namespace jcyl

namespace jcyl::driver {

class GameApp {
  public:
    // A device and audio of the caller's (the window's), or headless ones when none are given.
    explicit GameApp(platform::Device* device = nullptr, platform::Audio* audio = nullptr);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the store, sets up services and screens and loads the game data; false with a message.
    bool Init(const GameOptions& options, QString* error);

    // The store's file under the data folder.
    static QString StoreFilePath(const QString& dataDir);
    // The program is being suspended (sent to the background) or is about to quit: everything saved is
    // made safe against power loss.
    void Suspend();

    platform::Scheduler scheduler;
    std::unique_ptr<platform::SqlitePrefsStore> store;
    std::unique_ptr<platform::HeadlessDevice> headlessDevice;
    platform::Device* device = nullptr;
    std::unique_ptr<platform::SilentAudio> silentAudio;
    platform::Audio* audio = nullptr;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<YiYuanShiJianManager> yiYuanShiJianManager;
    std::unique_ptr<PromptPanel> promptPanel;
    std::unique_ptr<SelectPanel> selectPanel;
    std::unique_ptr<MovePromptPanel> movePromptPanel;
    std::unique_ptr<WaitPanel> waitPanel;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<CunDangPanel> cunDangPanel;
    std::unique_ptr<MainPanel> mainPanel;
    std::unique_ptr<GongNengPanel> gongNengPanel;
    std::unique_ptr<StaffPanels> staffPanels;
};

}  // namespace jcyl::driver
