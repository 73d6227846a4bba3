/*
 * Connects the service objects to the rest of the game. The constructor creates them, publishes
 * them on the game manager, copies the platform settings into global state, registers the objects
 * with conditions for reaching them, and hooks them into the save slot screen, the main screen and
 * the pending-event dispatch. The destructor puts the global state back.
 */
#include "services/ServicePanels.h"

#include "core/BasePanel.h"
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "services/DialogController.h"
#include "services/InterfaceManager.h"
#include "services/PreWenJuanXuanXiangItem.h"
#include "services/TuiJianGame.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "services/YouJiangDiaoChaPanel.h"

namespace jcyl {

namespace {
// True while no panel is open; the consent screen can be reached only then.
bool Uncovered() {
    return BasePanel::OpenPanels().empty();
}
}  // namespace

// The save slot and main screens are hooked only if they already exist on the game manager, while
// the event manager is used without a check and must exist by now.
ServicePanels::ServicePanels(GameManager& gm)
    : yinSiZhengCeSelectPanel(new YinSiZhengCeSelectPanel(this)),
      youJiangDiaoChaPanel(new YouJiangDiaoChaPanel(this)),
      dialogController(new DialogController(this)),
      cunDangTuiJianGame(new TuiJianGame(this)),
      mainTuiJianGame(new TuiJianGame(this)) {
    Set(gm.services, this);
    Set(gm.yinSiZhengCeSelectPanel, yinSiZhengCeSelectPanel);
    Set(gm.youJiangDiaoChaPanel, youJiangDiaoChaPanel);

    // The settings have to be in place before GameManager::Start, whose anti-addiction check reads
    // clientID. The group number set here is only a starting value: LoadQQ replaces it with a
    // stored or downloaded one.
    if (const platform::Settings* settings = platform::Platform::settings) {
        InterfaceManager& im = *InterfaceManager::interfaceManagerInsta;
        im.clientID = settings->ClientId();
        im.channelId = settings->Channel();
        im.adSdkAppId = settings->StatisticsAppId();
        CommonDefine::qq = settings->InitialGroupNumber();
    }
    TuiJianGame::ResetForRun();

    RegisterObject(QStringLiteral("YinSiZhengCeSelectPanel"), yinSiZhengCeSelectPanel,
                   [p = yinSiZhengCeSelectPanel] { return p->visible() && Uncovered(); });
    // The native dialog lies above everything the game draws.
    RegisterObject(DialogController::kReceiverName, dialogController,
                   [p = dialogController] { return p->IsOpen(); });
    RegisterPanel(QStringLiteral("YouJiangDiaoChaPanel"), youJiangDiaoChaPanel);
    RegisterList(QStringLiteral("PreWenJuanXuanXiangItem"), youJiangDiaoChaPanel, "xuanXiangItemList",
                 [p = youJiangDiaoChaPanel] { return p->IsTopmost(); });

    // Each recommended game starts the first time its screen shows.
    if (CunDangPanel* cunDang = gm.cunDangPanel) {
        Set(cunDang->tuiJianGame, cunDangTuiJianGame);
        // The signal also fires when the screen hides, hence the test. A screen already visible at
        // this point starts nothing until its visibility changes again.
        connect(cunDang, &CunDangPanel::visibleChanged, this, [cunDang, game = cunDangTuiJianGame] {
            if (cunDang->visible()) game->Start();
        });
    }
    if (MainPanel* main = gm.mainPanelView) {
        Set(main->tuiJianGame, mainTuiJianGame);
        connect(main, &MainPanel::activeChanged, this, [main, game = mainTuiJianGame] {
            if (main->IsActive()) game->Start();
        });
        // The opener is assigned before the buttons are refreshed, so the refresh finds it in
        // place.
        Set(main->showYouJiangDiaoChaPanel, [p = youJiangDiaoChaPanel] { p->ShowPanel(); });
        main->RefreshButtons();
    }

    // DoGetLiBaoZiJin saves the pending event before it shows the claim. Dispatching that saved
    // value calls it again with the matching flag: true leads on to the unpaid month, false just
    // closes the claim.
    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    Set(days.dispatch[enDaiChuLiShiJian::FuHuoLingQuLiBao], [&days] { days.DoGetLiBaoZiJin(true); });
    Set(days.dispatch[enDaiChuLiShiJian::CaiDanLingQuLiBao], [&days] { days.DoGetLiBaoZiJin(false); });
}

// The interface manager and the group number are global and outlive this object, so a later run
// would otherwise inherit its settings and callback.
ServicePanels::~ServicePanels() {
    InterfaceManager::interfaceManagerInsta->Reset();
    CommonDefine::qq = CommonDefine::kDefaultQq;
    TuiJianGame::ResetForRun();
}

}  // namespace jcyl
