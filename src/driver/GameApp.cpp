#include "driver/GameApp.h"

#include <QDir>
#include <QStandardPaths>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/PromptPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"

namespace jcyl::driver {

GameApp::GameApp(platform::Device* externalDevice) : device(externalDevice) {
    if (!device) {
        headlessDevice = std::make_unique<platform::HeadlessDevice>();
        device = headlessDevice.get();
    }
}

GameApp::~GameApp() {
    if (yiYuanShiJianManager) yiYuanShiJianManager->StopShiJianIe();
    promptPanel.reset();
    yiYuanShiJianManager.reset();
    gameManager.reset();
    GameDatas::ResetAll();
    store.reset();
    platform::Platform::prefs = nullptr;
    platform::Platform::scheduler = nullptr;
    platform::Platform::device = nullptr;
}

QString GameApp::StoreFilePath(const QString& dataDir) {
    QString dir = dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataDir;
    return QDir(dir).filePath(QStringLiteral("jcyl.db"));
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
    promptPanel = std::make_unique<PromptPanel>();
    gameManager->yiYuanShiJianManager = yiYuanShiJianManager.get();
    gameManager->promptPanel = promptPanel.get();
    gameManager->AdaptLayout(device->ScreenSize());
    device->SetKeepAwake(true);

    try {
        GameDatas::LoadGameDatas();
    } catch (const GameDataError& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

}  // namespace jcyl::driver
