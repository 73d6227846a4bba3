#include "screens/ScreenPanels.h"

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "screens/CunDangPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/MainPanel.h"
#include "screens/SoundManager.h"
#include "screens/TongGuanPanel.h"
#include "screens/TongJiPanel.h"

namespace jcyl {

namespace {
// The screens under the modal ones take taps only while no modal screen covers them.
bool Uncovered() {
    return BasePanel::OpenPanels().empty();
}
}  // namespace

ScreenPanels::ScreenPanels(GameManager& gm, platform::Audio& audio)
    : soundManager(new SoundManager(audio, this)),
      cunDangPanel(new CunDangPanel(this)),
      mainPanel(new MainPanel(this)),
      gongNengPanel(new GongNengPanel(this)),
      tongJiPanel(new TongJiPanel(this)),
      tongGuanPanel(new TongGuanPanel(this)) {
    Set(gm.screens, this);
    Set(gm.soundManager, soundManager);
    Set(gm.playButtonAudio, [s = soundManager] { s->PlayButtonAudio(); });
    Set(gm.playGameBackgroundMusic, [s = soundManager] { s->PlayGameBackgroundMusic(); });
    Set(gm.cunDangPanel, cunDangPanel);
    Set(gm.showCunDangPanel, [p = cunDangPanel] { p->ShowPanel(); });
    Set(gm.mainPanel, static_cast<MainPanelHooks*>(mainPanel));
    Set(gm.mainPanelView, mainPanel);
    Set(gm.gongNengPanel, gongNengPanel);
    // The stored sound and music switches reach both channels and the save slot screen's toggles.
    cunDangPanel->RefreshSoundAndMusic();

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
}

ScreenPanels::~ScreenPanels() = default;

}  // namespace jcyl
