// Medical students ask for an internship: taken in, the director picks their teacher on the personnel
// screen, whose teaching then runs for the event's days.
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "events/ShiJianCommon.h"
#include "staff/RenYuanPanel.h"

namespace jcyl {

using namespace shijian;

bool YiYuanShiJianManager::DoJiaoXueRenWu() {
    Dialog().ShowPanel(
        {QStringLiteral("1、医院最近实在是太忙了，没有医生有时间带实习生，等我们忙完这一阵子再来吧。"),
         QStringLiteral(
             "2、除了治病救人，培养下一代优秀的医疗工作者也是我们的职责所在，尽快安排他们进入我院实习。")},
        QStringLiteral("院长大人，有一批医学院的学生申请进入我院进行一次为期") +
            ChiXu(enShiJianType::JiaoXueRenWu1) +
            QStringLiteral(
                "天的学习活动，是否接收？\r\n<color=#93f279>特殊事件：医生完成教学任务有概率提升其教学职称</"
                "color>"),
        [this](const std::any& obj, int clickButtonId) { DoJiaoXueSelect(obj, clickButtonId); }, {}, kLie);
    return true;
}

void YiYuanShiJianManager::DoJiaoXueSelect(const std::any& /*obj*/, int clickButtonId) {
    if (clickButtonId != 1) return;
    // The teaching starts when the teacher is confirmed there; closing the screen leaves them untaught.
    if (RenYuanPanel* renYuan = GameManager::gameManagerInsta->renYuanPanel)
        renYuan->ShowPanel(enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng, enKeShi::NULL_);
}

}  // namespace jcyl
