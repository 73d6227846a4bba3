/*
 * Opens a save slot and carries out changes to the hospital's funds, and also keeps the layout and
 * text scale. StartGame loads the slot into the GameDatas statics, brings up the main panel,
 * starts the events and ends with the beginner's guide. DoChangeYiYuanZiJin works on the same
 * statics, so it needs a loaded hospital; it changes the funds first, then shows and books the
 * change.
 */
#include "core/GameManager.h"

#include "core/HeadlessMainPanel.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/TongGuanTongJi.h"
#include "ui/Text.h"

namespace jcyl {

GameManager* GameManager::gameManagerInsta = nullptr;

GameManager::GameManager(QObject* parent)
    : QObject(parent), headlessMainPanel_(std::make_unique<HeadlessMainPanel>()) {
    gameManagerInsta = this;
}

GameManager::~GameManager() {
    // Cleared only if it still points here, so that destroying an older manager does not drop a
    // newer one.
    if (gameManagerInsta == this) gameManagerInsta = nullptr;
}

void GameManager::AdaptLayout(const QSize& screenSize) {
    // 1 when the screen is wider than 9:16, otherwise 0. Cross-multiplying in 64 bits avoids
    // division and overflow: 1536x2048 gives 2211840 < 2949120, so 1; 1080x1920 gives equal
    // products, so 0.
    const int match =
        static_cast<qint64>(screenSize.height()) * 1080 < static_cast<qint64>(screenSize.width()) * 1920 ? 1
                                                                                                         : 0;
    if (match == canvasScalerMatch) return;
    canvasScalerMatch = match;
    emit canvasScalerMatchChanged();
}

double GameManager::TextScale() const {
    return ui::Text::Scale();
}

void GameManager::SetTextScale(double scale) {
    if (scale == ui::Text::Scale()) return;
    ui::Text::SetScale(scale);
    emit textScaleChanged();
}

MainPanelHooks& GameManager::MainPanel() {
    // Falls back to the headless panel, so callers can use the hooks without a null test.
    return mainPanel ? *mainPanel : *headlessMainPanel_;
}

void GameManager::PlayButtonAudio() {
    if (playButtonAudio) playButtonAudio();
}

bool GameManager::StartGame(int currentCunDangIndex) {
    // InitGameDatas takes no argument, so the index has to be set before it runs; a failed load
    // does not restore the previous one here.
    GameDatas::currentCunDangIndex = currentCunDangIndex;
    // A slot that cannot be read opens nothing; the save slot screen shows it as damaged.
    if (GameDatas::InitGameDatas().kind != CunDangState::Kind::Ok) return false;
    // A slot that has just opened cleanly is the backup's next generation.
    GameDatas::SaveBeiFen();
    if (playGameBackgroundMusic) playGameBackgroundMusic();
    MainPanelHooks& panel = MainPanel();
    panel.SetActive(true);
    panel.ShowPanel();
    panel.RefreshDaiKaiFangXiTong();
    panel.RefreshRenWuJiangLi();
    panel.RefrshYiYuanShiJian();
    // The manager must be set by now, whereas the dispatch entry may be empty and is then skipped.
    DayDispatch::Run(yiYuanShiJianManager->dispatch.refreshZhaoPinXinXi);
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs)
        entry.second->InitGongZuoQiangDu();
    panel.GongZuoQiangDuDaTiShi();
    yiYuanShiJianManager->StartShiJianIe();
    if (GameDatas::yiYuan->isPoChan)
        yiYuanShiJianManager->ShowTuiChuCunDangPrompt(QStringLiteral("该医院已经宣布破产！"));

    // The guide is offered as a choice only while it stands at its first step; otherwise, or
    // without a selectPanel, CheckZhiDao runs at once. When the question is shown, that call waits
    // for the answer.
    if (GameDatas::currentZhiDao == enZhiDao::DianJiZhaoPinAnNiu && GameDatas::IsWanChengXinShouZhiDao() &&
        selectPanel) {
        selectPanel->ShowPanel({QStringLiteral("不需要"), QStringLiteral("需  要")},
                               QStringLiteral("院长大人，为了帮助您快速进入角色，我们为您准备了<color=#"
                                              "ca8f43>新手引导</color>，请选择是否需要？"),
                               [this](const std::any&, int clickButtonId) {
                                   if (clickButtonId == 1) {
                                       MainPanel().CheckZhiDao();
                                       return;
                                   }
                                   // Declining moves the guide to step 20, just before End, and
                                   // saves it. The first-step test above then no longer matches,
                                   // so the question is not repeated.
                                   GameDatas::currentZhiDao = enZhiDao::CloseKeShiPanel;
                                   GameDatas::SaveCurrentZhiDao();
                               });
    } else {
        panel.CheckZhiDao();
    }
    return true;
}

bool GameManager::DoChangeYiYuanZiJin(std::int64_t changeValue, enTongGuanTongJiZiJinType ziJinType) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // A bankrupt hospital can still receive money; only negative changes are refused. Without the
    // screens the caller learns of it from the return value alone.
    if (yiYuan.isPoChan && changeValue < 0) {
        if (yiYuanShiJianManager && selectPanel) {
            yiYuanShiJianManager->ShowTuiChuCunDangPrompt(QStringLiteral("该医院已经宣布破产！"));
            selectPanel->HoldUntilAnswered();
        }
        return false;
    }
    // Funds and ledger are one operation: a kill between them must not leave one without the other.
    GameDatas::SaveBatch batch;
    // A refused change returns before the display and the ledger are touched, so nothing is booked
    // for money that did not move.
    if (!yiYuan.ChangeYiYuanZiJin(changeValue)) return false;
    MainPanel().ShowZiJinChange(changeValue);
    // The ledger is optional: without one the funds still change and the result is true.
    if (TongGuanTongJi* ledger = GameDatas::tongGuanTongJi.get()) {
        switch (ziJinType) {
            case enTongGuanTongJiZiJinType::daiKuanShouRu:
                // A loan is only counted here; its amount is not passed to the ledger.
                ledger->AddDaiKuanCiShu();
                break;
            case enTongGuanTongJiZiJinType::gongZiFeiYong:
                // The payment is booked as its two parts, computed afresh, whatever total was paid.
                ledger->SaveZiJinChange(-yiYuan.GetGongZiZhiFuJinE(),
                                        enTongGuanTongJiZiJinType::gongZiFeiYong);
                ledger->SaveZiJinChange(-yiYuan.GetAllWeiHuFeiYong(),
                                        enTongGuanTongJiZiJinType::weiHuZongFeiYong);
                break;
            default:
                ledger->SaveZiJinChange(changeValue, ziJinType);
                break;
        }
        // Runs while batch is still in scope, which keeps the ledger's save together with that of
        // the funds.
        GameDatas::SaveTongGuanTongJiData();
    }
    return true;
}

}  // namespace jcyl
