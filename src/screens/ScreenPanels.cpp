#include "screens/ScreenPanels.h"

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "screens/CunDangPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/MainPanel.h"
#include "screens/SoundManager.h"
#include "screens/TongGuanPanel.h"
#include "screens/TongJiPanel.h"
#include "screens/ZhiDaoPanel.h"

namespace jcyl {

namespace {
// The screens under the modal ones take taps only while no modal screen covers them.
bool Uncovered() {
    return !BasePanel::TopmostCovering();
}
}  // namespace

ScreenPanels::ScreenPanels(GameManager& gm, platform::Audio& audio)
    : soundManager(new SoundManager(audio, this)),
      cunDangPanel(new CunDangPanel(this)),
      mainPanel(new MainPanel(this)),
      gongNengPanel(new GongNengPanel(this)),
      tongJiPanel(new TongJiPanel(this)),
      tongGuanPanel(new TongGuanPanel(this)),
      zhiDaoPanel(new ZhiDaoPanel(this)) {
    Set(gm.screens, this);
    Set(gm.soundManager, soundManager);
    Set(gm.playButtonAudio, [s = soundManager] { s->PlayButtonAudio(); });
    Set(gm.playGameBackgroundMusic, [s = soundManager] { s->PlayGameBackgroundMusic(); });
    Set(gm.cunDangPanel, cunDangPanel);
    Set(gm.showCunDangPanel, [p = cunDangPanel] { p->ShowPanel(); });
    Set(gm.mainPanel, static_cast<MainPanelHooks*>(mainPanel));
    Set(gm.mainPanelView, mainPanel);
    Set(gm.gongNengPanel, gongNengPanel);
    // The stored sound and music switches reach both channels and the save slot screen's toggles, the
    // stored text size every text before any view is drawn.
    cunDangPanel->RefreshSoundAndMusic();
    cunDangPanel->RefreshWenZiDaXiao();

    RegisterObject(QStringLiteral("SoundManager"), soundManager, [] { return false; });
    RegisterObject(QStringLiteral("CunDangPanel"), cunDangPanel,
                   [p = cunDangPanel] { return p->visible() && Uncovered(); });
    RegisterList(QStringLiteral("PreCunDangItem"), cunDangPanel, "cunDangItemList",
                 [p = cunDangPanel] { return p->visible() && p->cunDangGrid->visible() && Uncovered(); });
    RegisterObject(QStringLiteral("MainPanel"), mainPanel,
                   [p = mainPanel] { return p->IsActive() && Uncovered(); });
    RegisterPanel(QStringLiteral("GongNengPanel"), gongNengPanel);

    // The statistics screen: from the function menu on last month's figures, back to the menu.
    Set(gm.tongJiPanel, tongJiPanel);
    Set(gongNengPanel->showTongJiPanel, [p = tongJiPanel] {
        if (GameDatas::tongJi) p->ShowPanel(GameDatas::tongJi->tongJi_Month2, true);
    });
    RegisterPanel(QStringLiteral("TongJiPanel"), tongJiPanel);
    // The record screen: from the goals dialog's "存档数据", and as the completion screen.
    Set(gm.tongGuanPanel, tongGuanPanel);
    Set(mainPanel->showTongGuanPanel, [p = tongGuanPanel] { p->ShowPanel(); });
    RegisterPanel(QStringLiteral("TongGuanPanel"), tongGuanPanel);
    WireZhiDao(gm);
}

// The guide: GameManager::StartGame starts its watcher through the main screen, its mask decides which
// presses get through while a step shows, and it points at the main screen's buttons and date and at the
// decision dialog's second button (the recruitment's confirmation, the goals' "继续游戏", the research's
// "委  派"). The other subsystems point it at their own screens.
void ScreenPanels::WireZhiDao(GameManager& gm) {
    Set(gm.zhiDaoPanel, zhiDaoPanel);
    RegisterObject(QStringLiteral("ZhiDaoPanel"), zhiDaoPanel, [p = zhiDaoPanel] { return p->IsOpen(); });
    Set(ObjectRegistry::tapGate, [p = zhiDaoPanel](const ObjectRegistry::Tap& tap, QString* error) {
        return p->AllowsTap(tap, error);
    });
    Set(zhiDaoPanel->Target(enZhiDao::DianJiZhaoPinAnNiu), mainPanel->zhaoPinButton);
    Set(zhiDaoPanel->Target(enZhiDao::DaKaiMenZhen), mainPanel->renYuanButton);
    Set(zhiDaoPanel->Target(enZhiDao::DaKaiMuBiao), mainPanel->muBiaoButton);
    Set(zhiDaoPanel->Target(enZhiDao::DaKaiKeShi), mainPanel->keShiButton);
    Set(zhiDaoPanel->Target(enZhiDao::DongJieShiJian), mainPanel->yiYuanShiJianText);
    // The question of each of those steps is left undimmed, to be read before its button.
    if (SelectPanel* dialog = gm.selectPanel)
        for (enZhiDao step : {enZhiDao::ZhaoPinQueDing, enZhiDao::CloseMuBiao, enZhiDao::QueDingKeYan}) {
            Set(zhiDaoPanel->Target(step), dialog->buttonTextList1[1]);
            Set(zhiDaoPanel->YueDu(step), dialog->panelGo);
        }
}

ScreenPanels::~ScreenPanels() = default;

}  // namespace jcyl
