#include "services/ServicePanels.h"

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"

namespace jcyl {

ServicePanels::ServicePanels(GameManager& gm) {
    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    Set(days.dispatch[enDaiChuLiShiJian::FuHuoLingQuLiBao], [&days] { days.DoGetLiBaoZiJin(true); });
    Set(days.dispatch[enDaiChuLiShiJian::CaiDanLingQuLiBao], [&days] { days.DoGetLiBaoZiJin(false); });
}

ServicePanels::~ServicePanels() = default;

}  // namespace jcyl
