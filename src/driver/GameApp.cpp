#include "driver/GameApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "core/CommonDefine.h"
#include "core/CorePanels.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/DeviceObject.h"
#include "events/EventHandlers.h"
#include "operations/OperationPanels.h"
#include "platform/AntiAddiction.h"
#include "platform/DamagedFile.h"
#include "platform/DataFolderLock.h"
#include "platform/DataFolderMove.h"
#include "platform/DeviceId.h"
#include "platform/Platform.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/StoreLogin.h"
#include "platform/UsageStatistics.h"
#include "platform/headless/HeadlessDevice.h"
#ifdef JCYL_WEB
#include "platform/web/WebHttp.h"
#else
#include "platform/headless/LoopbackHttp.h"
#endif
#include "platform/headless/SilentAudio.h"
#include "screens/CunDangPanel.h"
#include "screens/ScreenPanels.h"
#include "services/ServicePanels.h"
#include "staff/StaffPanels.h"
#include "store/CunDangValue.h"

namespace jcyl::driver {

// The raw pointers device and audio are what the rest of the class uses. They point either at the
// caller's objects, which must outlive this one, or at the headless ones owned here.
GameApp::GameApp(platform::Device* externalDevice, platform::Audio* externalAudio, bool anyHost)
    : device(externalDevice), audio(externalAudio), anyHost_(anyHost) {
    if (!device) {
        headlessDevice = std::make_unique<platform::HeadlessDevice>();
        device = headlessDevice.get();
    }
    if (!audio) {
        silentAudio = std::make_unique<platform::SilentAudio>();
        audio = silentAudio.get();
    }
}

// Panels go before the managers they hold references to, and the game data before the stores.
// Settings, HTTP and the other services are not reset here; they are destroyed as members after
// this body, so they still exist while the panels go.
GameApp::~GameApp() {
    // No answer of the network may reach a screen that is going.
    if (http) http->CancelAll();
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
    backupStore.reset();
    // Given up only once both stores are closed, so no other holder of the lock meets a store
    // still open here.
    lock.reset();
    // These pointers are static and outlive this object, so they are cleared rather than left
    // pointing at destroyed services.
    platform::Platform::prefs = nullptr;
    platform::Platform::backup = nullptr;
    platform::Platform::scheduler = nullptr;
    platform::Platform::device = nullptr;
    platform::Platform::settings = nullptr;
    platform::Platform::http = nullptr;
    platform::Platform::storeLogin = nullptr;
    platform::Platform::antiAddiction = nullptr;
    platform::Platform::usageStatistics = nullptr;
}

void GameApp::Frame(double dt) {
    scheduler.Advance(dt);
    // Completions arrive through Qt's event loop, which runs here only while a request is pending.
    if (http && http->Pending() > 0) QCoreApplication::processEvents();
}

void GameApp::WaitForNetwork() {
    if (!http || !settings) return;
    // A timeout of 5000 ms gives a bound of 6000. The bound is tested between waits and does not
    // interrupt one.
    const qint64 bound = settings->HttpTimeoutMs() + 1000;
    QElapsedTimer waited;
    waited.start();
    // Every request ends by its own timeout at the latest, so each wait for an event returns.
    while (http->Pending() > 0 && waited.elapsed() < bound)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void GameApp::Suspend() {
    if (!store) return;
    saveFailedAtSuspend_ = !cundang::SaveAgain();
    GameDatas::FinishBeiFen();
    store->FullSync();
    if (backupStore) backupStore->WaitForFullSyncs();
}

void GameApp::Resume() {
    if (!saveFailedAtSuspend_) return;
    // Cleared before the retry, so one failed suspend leads to one retry and at most one message.
    saveFailedAtSuspend_ = false;
    if (!cundang::SaveAgain()) cundang::TellSaveFailed();
}

bool GameApp::SaveBeforeLeaving(QString* reason) {
    if (!store) return true;
    const bool saved = cundang::SaveAgain();
    GameDatas::FinishBeiFen();
    // What was saved before the outage is made safe all the same.
    store->FullSync();
    if (backupStore) backupStore->WaitForFullSyncs();
    if (saved) return true;
    *reason = QStringLiteral("the latest progress could not be saved: ") + store->LastError();
    return false;
}

void GameApp::AskToLeaveUnsaved(std::function<void()> leave) {
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        cundang::kTuiChuWeiCunDangButtons, cundang::TuiChuWeiCunDangText(),
        [leave = std::move(leave)](const std::any&, int clickButtonId) {
            if (clickButtonId == 1) leave();
        });
}

namespace {

// The platform's data folder, with the folder of earlier versions moved into it first.
QString DefaultDataFolder() {
    QString problem;
    const QString folder = platform::DataFolderMove::DefaultFolder(&problem);
    if (!problem.isEmpty()) std::fprintf(stderr, "the data folder: %s\n", problem.toUtf8().constData());
    return folder;
}

// Opens a store file. One that does not read (garbage, cut short, a bad page, another program's database)
// is kept aside, never deleted, and a new store is started in its place; *keptAs names the file kept.
std::unique_ptr<platform::SqlitePrefsStore> OpenKeepingDamaged(const QString& path, const QDate& today,
                                                               QString* error, QString* keptAs) {
    platform::StoreFailure failure = platform::StoreFailure::None;
    auto store =
        platform::SqlitePrefsStore::Open(path, error, platform::SqlitePrefsStore::Sync::Normal, &failure);
    if (store || failure != platform::StoreFailure::Damaged) return store;
    QString why;
    const QString aside = platform::KeepDamagedFile(path, today, &why);
    if (aside.isNull()) {
        *error += QStringLiteral("; it cannot be kept aside to start a new one: ") + why;
        return nullptr;
    }
    std::fprintf(stderr, "%s; it is kept as %s and a new one is started\n", error->toUtf8().constData(),
                 QDir::toNativeSeparators(aside).toUtf8().constData());
    *keptAs = aside;
    return platform::SqlitePrefsStore::Open(path, error);
}

QString DataFilePath(const QString& dataDir, const QString& name) {
    // An empty folder option means the platform's app data folder, for the store and the backup
    // alike.
    QString dir =
        dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataDir;
    return QDir(dir).filePath(name);
}

}  // namespace

QString GameApp::StoreFilePath(const QString& dataDir) {
    return DataFilePath(dataDir, QStringLiteral("jcyl.db"));
}

QString GameApp::BackupFilePath(const QString& dataDir) {
    return DataFilePath(dataDir, QStringLiteral("backup.db"));
}

bool GameApp::LoadGameData(QString* error) {
    // A folder of resource files in place of the packaged ones, for checking content and broken files.
    if (QString dir = qEnvironmentVariable("JCYL_RESOURCE_DIR"); !dir.isEmpty())
        platform::Resources::SetTextOverrideDir(dir);
    // Only GameDataError becomes a message; any other exception passes on to the caller.
    try {
        GameDatas::LoadGameDatas();
    } catch (const GameDataError& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool GameApp::Init(const GameOptions& options, QString* error) {
    // Before anything opens the data folder (the lock, the store, the settings).
    const QString dataFolder = options.dataDir.isEmpty() ? DefaultDataFolder() : options.dataDir;
    if (options.seed)
        CommonDefine::SeedRandom(*options.seed);
    else
        CommonDefine::SeedRandomFromClock();
    if (options.today && headlessDevice) headlessDevice->SetToday(*options.today);

    const QString storePath = StoreFilePath(dataFolder);
    lock = platform::DataFolderLock::Take(storePath, error);
    if (!lock) return false;
    QString storeKeptAs, backupKeptAs;
    store = OpenKeepingDamaged(storePath, device->Today(), error, &storeKeptAs);
    if (!store) return false;
    // Without its backup the game still runs; damaged slots then offer only deletion.
    QString backupError;
    backupStore =
        OpenKeepingDamaged(BackupFilePath(dataFolder), device->Today(), &backupError, &backupKeptAs);
    if (!backupStore) std::fprintf(stderr, "%s\n", backupError.toUtf8().constData());
    const QString dataDir = QFileInfo(storePath).absolutePath();
    settings = std::make_unique<platform::Settings>();
    settings->Load(dataDir, options.settings);
    QString problem;
    device->SetUniqueId(platform::DeviceId::LoadOrMake(dataDir, &problem));
    if (!problem.isEmpty())
        std::fprintf(stderr, "the device's identifier cannot be kept: %s\n", problem.toUtf8().constData());
#ifdef JCYL_WEB
    // The browser's own fetch, to the settings' servers: a page opens no sockets.
    http = std::make_unique<platform::WebHttp>(*settings);
    static_cast<void>(anyHost_);
#else
    if (anyHost_)
        http = std::make_unique<platform::NetworkHttp>(*settings);
    else
        http = std::make_unique<platform::LoopbackHttp>(*settings);
#endif
    storeLogin = std::make_unique<platform::StoreLogin>();
    antiAddiction = std::make_unique<platform::AntiAddiction>(scheduler, settings->AntiAddictionCodes());
    usageStatistics = std::make_unique<platform::UsageStatistics>();
    platform::Platform::prefs = store.get();
    platform::Platform::backup = backupStore.get();
    platform::Platform::scheduler = &scheduler;
    platform::Platform::device = device;
    platform::Platform::settings = settings.get();
    platform::Platform::http = http.get();
    platform::Platform::storeLogin = storeLogin.get();
    platform::Platform::antiAddiction = antiAddiction.get();
    platform::Platform::usageStatistics = usageStatistics.get();
    deviceObject_ = std::make_unique<DeviceObject>(*device);
    deviceName_ =
        ObjectRegistry::Register(QStringLiteral("Device"), deviceObject_.get(), [] { return false; });
    statisticsName_ = ObjectRegistry::Register(QStringLiteral("UsageStatistics"), usageStatistics.get(),
                                               [] { return false; });

    gameManager = std::make_unique<GameManager>();
    yiYuanShiJianManager = std::make_unique<YiYuanShiJianManager>();
    gameManager->yiYuanShiJianManager = yiYuanShiJianManager.get();
    core = std::make_unique<CorePanels>(*gameManager);
    screens = std::make_unique<ScreenPanels>(*gameManager, *audio);
    staff = std::make_unique<StaffPanels>(*gameManager);
    operations = std::make_unique<OperationPanels>(*gameManager);
    events = std::make_unique<EventHandlers>(*gameManager);
    services = std::make_unique<ServicePanels>(*gameManager);
    // The slot screen tells the player what start-up found, the next time it shows.
    if (!storeKeptAs.isEmpty() || !backupKeptAs.isEmpty())
        gameManager->cunDangPanel->SetSunHuaiWenJian(QFileInfo(storeKeptAs).fileName(),
                                                     QFileInfo(backupKeptAs).fileName());
    gameManager->AdaptLayout(device->ScreenSize());
    device->SetKeepAwake(true);

    return LoadGameData(error);
}

}  // namespace jcyl::driver
