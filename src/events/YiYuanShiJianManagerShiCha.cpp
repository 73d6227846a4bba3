// The city leaders' visit: a hospital that paid its logistics budget is praised, one that did not loses
// its good name for a while.
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

bool YiYuanShiJianManager::DoLingDaoShiCha() {
    if (GameDatas::yiYuan->isHouQin) {
        Dialog().ShowPanel(
            {kQueDing}, QStringLiteral("本市领导前来视察，<color=#ca8f43>医院工作井条有序</color>，各位领导"
                                       "对医院给予了高度赞扬！"));
        return true;
    }
    Dialog().ShowPanel(
        {kQueDing},
        QStringLiteral("本市领导前来视察，指出<color=#ca8f43>医院环境脏乱差</color>，勒令医院整改！") +
            ShengWangJiangDiText(enShiJianType::LingDaoShiCha));
    ShengWangJiangDi(enShiJianType::LingDaoShiCha);
    return true;
}

}  // namespace jcyl
