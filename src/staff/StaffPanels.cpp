#include "staff/StaffPanels.h"

#include "core/GameManager.h"
#include "screens/MainPanel.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/RenYuanPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/ZhaoPinTypePanel.h"

namespace jcyl {

StaffPanels::StaffPanels(GameManager& gm)
    : zhaoPinTypePanel(std::make_unique<ZhaoPinTypePanel>()),
      selectKeShiPanel(std::make_unique<SelectKeShiPanel>()),
      mianShiPanel(std::make_unique<MianShiPanel>()),
      renYuanPanel(std::make_unique<RenYuanPanel>()),
      editRenYuanNamePanel(std::make_unique<EditRenYuanNamePanel>()),
      gameManager_(gm) {
    gm.zhaoPinTypePanel = zhaoPinTypePanel.get();
    gm.selectKeShiPanel = selectKeShiPanel.get();
    gm.mianShiPanel = mianShiPanel.get();
    gm.renYuanPanel = renYuanPanel.get();
    gm.editRenYuanNamePanel = editRenYuanNamePanel.get();
    if (MainPanel* main = gm.mainPanelView) {
        main->showZhaoPinTypePanel = [this] { zhaoPinTypePanel->ShowPanel(); };
        main->showMianShiPanel = [this] { mianShiPanel->ShowPanel(); };
        main->showRenYuanPanel = [this] { renYuanPanel->ShowPanel(); };
        main->RefreshButtons();
    }
}

StaffPanels::~StaffPanels() {
    if (MainPanel* main = gameManager_.mainPanelView) {
        main->showZhaoPinTypePanel = nullptr;
        main->showMianShiPanel = nullptr;
        main->showRenYuanPanel = nullptr;
    }
    gameManager_.zhaoPinTypePanel = nullptr;
    gameManager_.selectKeShiPanel = nullptr;
    gameManager_.mianShiPanel = nullptr;
    gameManager_.renYuanPanel = nullptr;
    gameManager_.editRenYuanNamePanel = nullptr;
}

}  // namespace jcyl
