#include "operations/OperationPanels.h"

#include "core/GameManager.h"
#include "operations/CaiGouPanel.h"
#include "operations/KeShiPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/MainPanel.h"
#include "screens/ZhiDaoPanel.h"

namespace jcyl {

OperationPanels::OperationPanels(GameManager& gm)
    : keShiPanel(new KeShiPanel(this)), caiGouPanel(new CaiGouPanel(this)) {
    Set(gm.operations, this);
    Set(gm.keShiPanel, keShiPanel);
    Set(gm.caiGouPanel, caiGouPanel);

    RegisterPanel(QStringLiteral("KeShiPanel"), keShiPanel);
    RegisterPanel(QStringLiteral("CaiGouPanel"), caiGouPanel);
    RegisterList(QStringLiteral("PreKeShiItem"), keShiPanel, "keShiGoList",
                 [p = keShiPanel] { return p->IsTopmost(); });
    RegisterList(QStringLiteral("PreSheBeiItem"), caiGouPanel, "sheBeiList",
                 [p = caiGouPanel] { return p->IsTopmost(); });

    // The beginner's guide leads to a department's research and back out; its rows are set by the refresh.
    if (ZhiDaoPanel* zhiDao = gm.zhiDaoPanel) {
        Set(zhiDao->Target(enZhiDao::KeYan), keShiPanel->keYanButtonText);
        Set(zhiDao->Target(enZhiDao::CloseKeShiPanel), keShiPanel->backButton);
    }

    if (MainPanel* main = gm.mainPanelView) {
        Set(main->showKeShiPanel, [p = keShiPanel] { p->ShowPanel(); });
        main->RefreshButtons();
    }
    if (GongNengPanel* menu = gm.gongNengPanel) {
        Set(menu->showCaiGouPanel, [p = caiGouPanel](enCaiGouType type) { p->ShowPanel(type); });
        menu->RefreshButtons();
    }
}

OperationPanels::~OperationPanels() = default;

}  // namespace jcyl
