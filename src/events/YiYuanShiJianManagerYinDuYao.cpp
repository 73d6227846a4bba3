// A leukaemia patient who asks for the cheaper generic drug: agreed, it earns goodwill and leaves a
// state that the health commission's inspection punishes while it lasts.
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

bool YiYuanShiJianManager::DoYinDuYao() {
    if (MeiYouYiSheng() || TingYeZhengDun()) return false;
    Dialog().ShowPanel(
        {QStringLiteral(
             "1、体谅一下经济条件比较差的病人，如果因为无法支付药物费用而停止治疗，他们就只能等死，使用仿制药"
             "至少还能活下去！"),
         QStringLiteral(
             "2、国家和医院都有相关规定，必须使用正规合法的药物进行治疗，使用仿制药出了事故谁负责呢？")},
        QStringLiteral(
            "院长大人，我院一白血病患者<color=#ca8f43>无法支付高昂的白血病药物费用</color>，主动申请使用<"
            "color=#ca8f43>更为便宜的印度仿制药</color>进行治疗，是否同意？"),
        [this](const std::any& obj, int clickButtonId) { DoYinDuYaoSelect(obj, clickButtonId); }, {}, kLie);
    return true;
}

void YiYuanShiJianManager::DoYinDuYaoSelect(const std::any& /*obj*/, int clickButtonId) {
    if (clickButtonId != 0) return;
    GameDatas::SaveBatch batch;
    Dialog().ShowPanel(
        {kQueDing},
        QStringLiteral("您同意了使用<color=#ca8f43>更为便宜的印度仿制药</color>，患者脸上漏出了难得的笑容，"
                       "这是生的希望！\r\n<color=#ff0000>特殊事件：善意指数增加，若在使用仿制药期间（持续"
                       "时间") +
            ChiXu(enShiJianType::YinDuYao) +
            QStringLiteral("天）出现国家卫生计生委巡查事件，医院将受到处罚。</color>"));
    GameDatas::yiYuan->ChangeShanLiangDianShu(1);
    GameDatas::yiYuan->AddYiYuanZhuangTai(enYiYuanZhuangTai::YinDuFangZhiYao, enShiJianType::YinDuYao, {});
}

}  // namespace jcyl
