#include "staff/StaffPanels.h"

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "screens/MainPanel.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/RenYuanPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/ZhaoPinTypePanel.h"

namespace jcyl {

StaffPanels::StaffPanels(GameManager& gm)
    : zhaoPinTypePanel(new ZhaoPinTypePanel(this)),
      selectKeShiPanel(new SelectKeShiPanel(this)),
      mianShiPanel(new MianShiPanel(this)),
      renYuanPanel(new RenYuanPanel(this)),
      editRenYuanNamePanel(new EditRenYuanNamePanel(this)) {
    Set(gm.staff, this);
    Set(gm.zhaoPinTypePanel, zhaoPinTypePanel);
    Set(gm.selectKeShiPanel, selectKeShiPanel);
    Set(gm.mianShiPanel, mianShiPanel);
    Set(gm.renYuanPanel, renYuanPanel);
    Set(gm.editRenYuanNamePanel, editRenYuanNamePanel);

    RegisterPanel(QStringLiteral("ZhaoPinTypePanel"), zhaoPinTypePanel);
    RegisterPanel(QStringLiteral("SelectKeShiPanel"), selectKeShiPanel);
    RegisterPanel(QStringLiteral("MianShiPanel"), mianShiPanel);
    RegisterPanel(QStringLiteral("RenYuanPanel"), renYuanPanel);
    RegisterPanel(QStringLiteral("EditRenYuanNamePanel"), editRenYuanNamePanel);
    RegisterList(QStringLiteral("PreMianShiRenYuanItem"), mianShiPanel, "mianShiRenYuanItemList",
                 [p = mianShiPanel] { return p->IsTopmost(); });
    RegisterList(QStringLiteral("PreRenYuanItem"), renYuanPanel, "renYuanGoList",
                 [p = renYuanPanel] { return p->IsTopmost(); });

    if (MainPanel* main = gm.mainPanelView) {
        Set(main->showZhaoPinTypePanel, [p = zhaoPinTypePanel] { p->ShowPanel(); });
        Set(main->showMianShiPanel, [p = mianShiPanel] { p->ShowPanel(); });
        Set(main->showRenYuanPanel, [p = renYuanPanel] { p->ShowPanel(); });
        main->RefreshButtons();
    }

    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    Set(days.dispatch.refreshZhaoPinXinXi, [&days] { days.RefreshZhaoPinXinXi(); });
    Set(days.dispatch[DayDispatch::Check::MianShi], [&days] { return days.DoMianShiCheck(); });
}

StaffPanels::~StaffPanels() = default;

}  // namespace jcyl
