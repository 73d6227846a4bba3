#include "staff/StaffPanels.h"

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "screens/MainPanel.h"
#include "screens/ZhiDaoPanel.h"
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

    // The beginner's guide explains the three kinds, leads through a social recruitment and its hiring, and
    // back out of the personnel screen; the rows it points at are set by the screens' refreshes.
    if (ZhiDaoPanel* zhiDao = gm.zhiDaoPanel) {
        const enZhiDao jieShao[] = {enZhiDao::SheHuiZhaoPinJieShao, enZhiDao::MingXiaoZhaoPinjieShao,
                                    enZhiDao::LieTouZhaoPinJieShao};
        for (int i = 0; i < 3; ++i)
            Set(zhiDao->Target(jieShao[i]), zhaoPinTypePanel->zhaoPinTypeTextList[i]);
        Set(zhiDao->Target(enZhiDao::XuanZeSheHuiZhaoPin), zhaoPinTypePanel->zhaoPinTypeButtonList[0]);
        Set(zhiDao->Target(enZhiDao::PinYongMianShi), mianShiPanel->pinYongButton);
        Set(zhiDao->Target(enZhiDao::CloseMenZhen), renYuanPanel->backButton);
        // The doctor just looked at is read before the screen is closed.
        Set(zhiDao->YueDu(enZhiDao::CloseMenZhen), renYuanPanel->panelGo);
    }

    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    Set(days.dispatch.refreshZhaoPinXinXi, [&days] { days.RefreshZhaoPinXinXi(); });
    Set(days.dispatch[DayDispatch::Check::MianShi], [&days] { return days.DoMianShiCheck(); });
}

StaffPanels::~StaffPanels() = default;

}  // namespace jcyl
