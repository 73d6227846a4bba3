#include "driver/GameApp.h"

#include <QDir>
#include <QStandardPaths>

#include "core/CommonDefine.h"
#include "core/CorePanels.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/EventHandlers.h"
#include "operations/OperationPanels.h"
#include "platform/Platform.h"
#include "platform/Resources.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/SilentAudio.h"
#include "screens/ScreenPanels.h"
#include "services/ServicePanels.h"
#include "staff/StaffPanels.h"

namespace jcyl::driver {

GameApp::GameApp(platform::Device* externalDevice, platform::Audio* externalAudio)
    : device(externalDevice), audio(externalAudio) {
    if (!device) {
        headlessDevice = std::make_unique<platform::HeadlessDevice>();
        device = headlessDevice.get();
    }
    if (!audio) {
        silentAudio = std::make_unique<platform::SilentAudio>();
        audio = silentAudio.get();
    }
}

GameApp::~GameApp() {
    if (yiYuanShiJianManager) yiYuanShiJianManager->StopShiJianIe();
    services.reset();
    events.reset();
    operations.reset();
    staff.reset();
    screens.reset();
    core.reset();
    yiYuanShiJianManager.reset();
    gameManager.reset();
    GameDatas::ResetAll();
    store.reset();
    platform::Platform::prefs = nullptr;
    platform::Platform::scheduler = nullptr;
    platform::Platform::device = nullptr;
}

void GameApp::Suspend() {
    if (store) GameDatas::FullSyncCunDang();
}

QString GameApp::StoreFilePath(const QString& dataDir) {
    QString dir =
        dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataDir;
    return QDir(dir).filePath(QStringLiteral("jcyl.db"));
}

bool GameApp::LoadGameData(QString* error) {
    // A folder of resource files in place of the packaged ones, for checking content and broken files.
    if (QString dir = qEnvironmentVariable("JCYL_RESOURCE_DIR"); !dir.isEmpty())
        platform::Resources::SetTextOverrideDir(dir);
    try {
        GameDatas::LoadGameDatas();
    } catch (const GameDataError& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool GameApp::Init(const GameOptions& options, QString* error) {
    if (options.seed)
        CommonDefine::SeedRandom(*options.seed);
    else
        CommonDefine::SeedRandomFromClock();
    if (options.today && headlessDevice) headlessDevice->SetToday(*options.today);

    store = platform::SqlitePrefsStore::Open(StoreFilePath(options.dataDir), error);
    if (!store) return false;
    platform::Platform::prefs = store.get();
    platform::Platform::scheduler = &scheduler;
    platform::Platform::device = device;

    gameManager = std::make_unique<GameManager>();
    yiYuanShiJianManager = std::make_unique<YiYuanShiJianManager>();
    gameManager->yiYuanShiJianManager = yiYuanShiJianManager.get();
    core = std::make_unique<CorePanels>(*gameManager);
    screens = std::make_unique<ScreenPanels>(*gameManager, *audio);
    staff = std::make_unique<StaffPanels>(*gameManager);
    operations = std::make_unique<OperationPanels>(*gameManager);
    events = std::make_unique<EventHandlers>(*gameManager);
    services = std::make_unique<ServicePanels>(*gameManager);
    gameManager->AdaptLayout(device->ScreenSize());
    device->SetKeepAwake(true);

    return LoadGameData(error);
}

}  // namespace jcyl::driver
