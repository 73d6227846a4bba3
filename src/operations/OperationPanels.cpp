#include "operations/OperationPanels.h"

#include "core/GameManager.h"
#include "operations/CaiGouPanel.h"
#include "operations/GuanAiErTongPanel.h"
#include "operations/JiShuYanJiuPanel.h"
#include "operations/KeShiPanel.h"
#include "operations/ZhongJiYanFaPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/ZhiDaoPanel.h"
#include "staff/RenYuanPanel.h"

namespace jcyl {

OperationPanels::OperationPanels(GameManager& gm)
    : keShiPanel(new KeShiPanel(this)),
      caiGouPanel(new CaiGouPanel(this)),
      jiShuYanJiuPanel(new JiShuYanJiuPanel(this)),
      zhongJiYanFaPanel(new ZhongJiYanFaPanel(this)),
      guanAiErTongPanel(new GuanAiErTongPanel(this)) {
    Set(gm.operations, this);
    Set(gm.keShiPanel, keShiPanel);
    Set(gm.caiGouPanel, caiGouPanel);
    Set(gm.jiShuYanJiuPanel, jiShuYanJiuPanel);
    Set(gm.zhongJiYanFaPanel, zhongJiYanFaPanel);
    Set(gm.guanAiErTongPanel, guanAiErTongPanel);

    RegisterPanel(QStringLiteral("KeShiPanel"), keShiPanel);
    RegisterPanel(QStringLiteral("CaiGouPanel"), caiGouPanel);
    RegisterList(QStringLiteral("PreKeShiItem"), keShiPanel, "keShiGoList",
                 [p = keShiPanel] { return p->IsTopmost(); });
    RegisterList(QStringLiteral("PreSheBeiItem"), caiGouPanel, "sheBeiList",
                 [p = caiGouPanel] { return p->IsTopmost(); });
    RegisterPanel(QStringLiteral("JiShuYanJiuPanel"), jiShuYanJiuPanel);
    RegisterPanel(QStringLiteral("ZhongJiYanFaPanel"), zhongJiYanFaPanel);
    RegisterPanel(QStringLiteral("GuanAiErTongPanel"), guanAiErTongPanel);
    RegisterList(QStringLiteral("PreYanJiuYuanItem"), jiShuYanJiuPanel, "yanJiuYuanItemGoList",
                 [p = jiShuYanJiuPanel] { return p->IsTopmost(); });
    RegisterList(QStringLiteral("PreZhongJiItem"), zhongJiYanFaPanel, "zhongJiItemGoList",
                 [p = zhongJiYanFaPanel] { return p->IsTopmost(); });
    RegisterList(QStringLiteral("PerErTongJiBingItem"), guanAiErTongPanel, "erTongJiBingItemGoList",
                 [p = guanAiErTongPanel] { return p->IsTopmost(); });

    // The beginner's guide leads to a department's research and back out; its rows are set by the refresh.
    if (ZhiDaoPanel* zhiDao = gm.zhiDaoPanel) {
        Set(zhiDao->Target(enZhiDao::KeYan), keShiPanel->keYanButtonText);
        // The department's detail is read before its research.
        Set(zhiDao->YueDu(enZhiDao::KeYan), keShiPanel->panelGo);
        Set(zhiDao->Target(enZhiDao::CloseKeShiPanel), keShiPanel->backButton);
    }

    if (MainPanel* main = gm.mainPanelView) {
        Set(main->showKeShiPanel, [p = keShiPanel] { p->ShowPanel(); });
        main->RefreshButtons();
    }
    if (GongNengPanel* menu = gm.gongNengPanel) {
        Set(menu->showCaiGouPanel, [p = caiGouPanel](enCaiGouType type) { p->ShowPanel(type); });
        Set(menu->showJiShuYanJiuPanel, [p = jiShuYanJiuPanel] { p->ShowPanel(); });
        Set(menu->showZhongJiYanFaPanel, [p = zhongJiYanFaPanel] { p->ShowPanel(); });
        Set(menu->showGuanAiErTongPanel, [p = guanAiErTongPanel] { p->ShowPanel(); });
        menu->RefreshButtons();
    }
    // The personnel screen appoints the centre's researchers and returns to it.
    if (RenYuanPanel* renYuan = gm.renYuanPanel) {
        Set(renYuan->showJiShuYanJiuPanel, [p = jiShuYanJiuPanel] { p->ShowPanel(); });
        Set(renYuan->refreshJiShuYanJiuYeQian,
            [p = jiShuYanJiuPanel] { p->keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_); });
    }
}

OperationPanels::~OperationPanels() = default;

}  // namespace jcyl
