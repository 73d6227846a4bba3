#include "driver/GameApp.h"

#include <QDir>
#include <QStandardPaths>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/ObjectRegistry.h"
#include "platform/Platform.h"
#include "platform/Resources.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/SilentAudio.h"
#include "screens/CunDangPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/MainPanel.h"
#include "screens/SoundManager.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/RenYuanPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/StaffPanels.h"
#include "staff/ZhaoPinTypePanel.h"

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
    for (const char* name : {"GameManager", "SelectPanel", "PromptPanel", "MovePromptPanel", "WaitPanel"})
        ObjectRegistry::Unregister(QString::fromLatin1(name));
    for (const char* name : {"CunDangPanel", "PreCunDangItem", "SoundManager"})
        ObjectRegistry::Unregister(QString::fromLatin1(name));
    for (const char* name : {"MainPanel", "GongNengPanel"})
        ObjectRegistry::Unregister(QString::fromLatin1(name));
    for (const char* name : {"ZhaoPinTypePanel", "SelectKeShiPanel", "MianShiPanel", "PreMianShiRenYuanItem",
                             "RenYuanPanel", "PreRenYuanItem", "EditRenYuanNamePanel"})
        ObjectRegistry::Unregister(QString::fromLatin1(name));
    staffPanels.reset();
    if (gameManager) {
        gameManager->mainPanel = nullptr;
        gameManager->mainPanelView = nullptr;
        gameManager->gongNengPanel = nullptr;
    }
    gongNengPanel.reset();
    mainPanel.reset();
    cunDangPanel.reset();
    soundManager.reset();
    waitPanel.reset();
    movePromptPanel.reset();
    selectPanel.reset();
    promptPanel.reset();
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
    selectPanel = std::make_unique<SelectPanel>();
    movePromptPanel = std::make_unique<MovePromptPanel>();
    waitPanel = std::make_unique<WaitPanel>();
    gameManager->selectPanel = selectPanel.get();
    gameManager->movePromptPanel = movePromptPanel.get();
    gameManager->waitPanel = waitPanel.get();
    ObjectRegistry::Register(QStringLiteral("GameManager"), gameManager.get());
    ObjectRegistry::Register(QStringLiteral("SelectPanel"), selectPanel.get());
    ObjectRegistry::Register(QStringLiteral("PromptPanel"), promptPanel.get());
    ObjectRegistry::Register(QStringLiteral("MovePromptPanel"), movePromptPanel.get());
    ObjectRegistry::Register(QStringLiteral("WaitPanel"), waitPanel.get());
    soundManager = std::make_unique<SoundManager>(*audio);
    cunDangPanel = std::make_unique<CunDangPanel>();
    gameManager->cunDangPanel = cunDangPanel.get();
    soundManager->Start();
    ObjectRegistry::Register(QStringLiteral("SoundManager"), soundManager.get());
    ObjectRegistry::Register(QStringLiteral("CunDangPanel"), cunDangPanel.get());
    ObjectRegistry::RegisterList(QStringLiteral("PreCunDangItem"), cunDangPanel.get(), "cunDangItemList");
    mainPanel = std::make_unique<MainPanel>();
    gongNengPanel = std::make_unique<GongNengPanel>();
    gameManager->mainPanel = mainPanel.get();
    gameManager->mainPanelView = mainPanel.get();
    gameManager->gongNengPanel = gongNengPanel.get();
    gameManager->showCunDangPanel = [this] { cunDangPanel->ShowPanel(); };
    ObjectRegistry::Register(QStringLiteral("MainPanel"), mainPanel.get());
    ObjectRegistry::Register(QStringLiteral("GongNengPanel"), gongNengPanel.get());
    staffPanels = std::make_unique<StaffPanels>(*gameManager);
    ObjectRegistry::Register(QStringLiteral("ZhaoPinTypePanel"), gameManager->zhaoPinTypePanel);
    ObjectRegistry::Register(QStringLiteral("SelectKeShiPanel"), gameManager->selectKeShiPanel);
    ObjectRegistry::Register(QStringLiteral("MianShiPanel"), gameManager->mianShiPanel);
    ObjectRegistry::Register(QStringLiteral("RenYuanPanel"), gameManager->renYuanPanel);
    ObjectRegistry::Register(QStringLiteral("EditRenYuanNamePanel"), gameManager->editRenYuanNamePanel);
    ObjectRegistry::RegisterList(QStringLiteral("PreMianShiRenYuanItem"), gameManager->mianShiPanel,
                                 "mianShiRenYuanItemList");
    ObjectRegistry::RegisterList(QStringLiteral("PreRenYuanItem"), gameManager->renYuanPanel,
                                 "renYuanGoList");
    gameManager->AdaptLayout(device->ScreenSize());
    device->SetKeepAwake(true);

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

}  // namespace jcyl::driver
