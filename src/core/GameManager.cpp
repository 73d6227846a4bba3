#include "core/GameManager.h"

#include "core/HeadlessMainPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

GameManager* GameManager::gameManagerInsta = nullptr;

GameManager::GameManager(QObject* parent)
    : QObject(parent), headlessMainPanel_(std::make_unique<HeadlessMainPanel>()) {
    gameManagerInsta = this;
}

GameManager::~GameManager() {
    if (gameManagerInsta == this) gameManagerInsta = nullptr;
}

void GameManager::AdaptLayout(const QSize& screenSize) {
    canvasScalerMatch =
        static_cast<qint64>(screenSize.height()) * 1080 < static_cast<qint64>(screenSize.width()) * 1920 ? 1 : 0;
}

MainPanelHooks& GameManager::MainPanel() { return mainPanel ? *mainPanel : *headlessMainPanel_; }

void GameManager::PlayButtonAudio() {
    if (playButtonAudio) playButtonAudio();
}

void GameManager::StartOpenHospital() {
    MainPanel().RefrshYiYuanShiJian();
    GameDatas::lastPromptTextDate = GameDatas::yiYuan->yiYuanDateTimeNow;
    yiYuanShiJianManager->StartShiJianIe();
}

bool GameManager::DoChangeYiYuanZiJin(std::int64_t changeValue, enTongGuanTongJiZiJinType ziJinType) {
    (void)ziJinType;
    if (!GameDatas::yiYuan->ChangeYiYuanZiJin(changeValue)) return false;
    MainPanel().ShowZiJinChange(changeValue);
    return true;
}

}  // namespace jcyl
