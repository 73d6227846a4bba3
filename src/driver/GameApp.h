#pragma once
// The program's composition: the platform services, the root object, the day driver and each
// subsystem's composition, set up once by a program's main (or a test) and torn down in reverse.

#include <QString>
#include <functional>
#include <memory>

#include "core/ObjectRegistry.h"
#include "driver/GameOptions.h"
#include "platform/Scheduler.h"

namespace jcyl {
class GameManager;
class YiYuanShiJianManager;
class CorePanels;
class ScreenPanels;
class StaffPanels;
class OperationPanels;
class EventHandlers;
class ServicePanels;
namespace platform {
class Audio;
class SilentAudio;
class Device;
class SqlitePrefsStore;
class DataFolderLock;
class HeadlessDevice;
class Settings;
class Http;
class StoreLogin;
class AntiAddiction;
class UsageStatistics;
}  // namespace platform
}  // namespace jcyl

namespace jcyl::driver {

class DeviceObject;

class GameApp {
  public:
    // A device and audio of the caller's (the window's), or headless ones when none are given. HTTP
    // reaches any host only when anyHost is set (the window); otherwise loopback addresses only.
    explicit GameApp(platform::Device* device = nullptr, platform::Audio* audio = nullptr,
                     bool anyHost = false);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the store, sets up services and screens and loads the game data; false with a message.
    bool Init(const GameOptions& options, QString* error);

    // Loads the packaged game data (or the text resources of JCYL_RESOURCE_DIR); false with a message.
    static bool LoadGameData(QString* error);
    // The store's file under the data folder.
    static QString StoreFilePath(const QString& dataDir);
    // The backup's file beside it.
    static QString BackupFilePath(const QString& dataDir);
    // The program is being suspended (sent to the background): what a failed save left pending is saved
    // once more, and everything saved is made safe against power loss before it returns.
    void Suspend();
    // The program is back: when Suspend could not save, it tries again and, failing, tells the player.
    void Resume();
    // The program is about to quit: as Suspend. False, with the reason, when the latest progress stays
    // unsaved and would be lost by quitting now.
    bool SaveBeforeLeaving(QString* reason);
    // Asks the player, with the decision dialog, whether to quit all the same and lose the progress that
    // could not be saved; leave runs when the answer is yes.
    void AskToLeaveUnsaved(std::function<void()> leave);

    // One frame of virtual time for the headless programs: the scheduler's step, and the completions of
    // the network's requests while any are pending.
    void Frame(double dt);
    // Waits in real time until no request is pending, at most the HTTP timeout and a second more.
    void WaitForNetwork();

    platform::Scheduler scheduler;
    // Held from before the store opens until after it has closed.
    std::unique_ptr<platform::DataFolderLock> lock;
    std::unique_ptr<platform::SqlitePrefsStore> store;
    // The slots' backup generations beside it (backup.db); null when that file cannot be used.
    std::unique_ptr<platform::SqlitePrefsStore> backupStore;
    std::unique_ptr<platform::HeadlessDevice> headlessDevice;
    platform::Device* device = nullptr;
    std::unique_ptr<platform::SilentAudio> silentAudio;
    platform::Audio* audio = nullptr;
    std::unique_ptr<platform::Settings> settings;
    std::unique_ptr<platform::Http> http;
    std::unique_ptr<platform::StoreLogin> storeLogin;
    std::unique_ptr<platform::AntiAddiction> antiAddiction;
    std::unique_ptr<platform::UsageStatistics> usageStatistics;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<YiYuanShiJianManager> yiYuanShiJianManager;
    // One composition per subsystem, made in this order and taken down in reverse.
    std::unique_ptr<CorePanels> core;
    std::unique_ptr<ScreenPanels> screens;
    std::unique_ptr<StaffPanels> staff;
    std::unique_ptr<OperationPanels> operations;
    std::unique_ptr<EventHandlers> events;
    std::unique_ptr<ServicePanels> services;

  private:
    bool anyHost_;
    // What the driver reads of the device and of the statistics layer.
    std::unique_ptr<DeviceObject> deviceObject_;
    ObjectRegistry::Registration deviceName_;
    ObjectRegistry::Registration statisticsName_;
    bool saveFailedAtSuspend_ = false;
};

}  // namespace jcyl::driver
