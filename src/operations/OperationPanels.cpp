#include "operations/OperationPanels.h"

#include "core/GameManager.h"
#include "operations/CaiGouPanel.h"
#include "operations/KeShiPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/MainPanel.h"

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
