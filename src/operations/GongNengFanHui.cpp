/*
 * Notes whether the screen is open before closing it, so that a call on a closed screen opens no
 * menu.
 */
#include "operations/GongNengFanHui.h"

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "screens/MainPanel.h"

namespace jcyl {

void GongNengFanHui(BasePanel& panel) {
    const bool wasOpen = panel.IsOpen();
    // The qualified call avoids virtual dispatch, which would land in a panel's override that
    // calls back here.
    panel.BasePanel::OnBackButtonClick();
    if (!wasOpen) return;
    if (MainPanel* main = GameManager::gameManagerInsta->mainPanelView) main->OnGongNengButtonClick();
}

}  // namespace jcyl
