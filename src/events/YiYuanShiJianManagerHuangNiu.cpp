// Ticket scalpers selling the hospital's expert appointments: cracked down on, order returns; left alone,
// the hospital's name suffers.
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"

namespace jcyl {

using namespace shijian;

// Needs no condition and always reports that it took place. The dialog carries no data, and no
// pending decision is stored here.
bool YiYuanShiJianManager::DoHuangNiu() {
    Dialog().ShowPanel(
        {QStringLiteral(
             "1、存在即合理，如果病人病情严重确实需要挂专家号，那就多花点钱从黄牛那里买，这还可以防止小病挂专"
             "家号，浪费专家资源。"),
         QStringLiteral(
             "2、专家号不能成为这些黄牛的敛财工具，医院的挂号就诊秩序更不容被破坏，通知下去，严厉打击倒卖专家"
             "号的黄牛。")},
        QStringLiteral(
            "院长大人，我院接到病人举报，医院周围有很多黄牛在<color=#ca8f43>倒卖我院专家号</color>，这严重影"
            "响了医院正常的挂号就诊秩序，请示该如何处理？"),
        [this](const std::any& obj, int clickButtonId) { DoHuangNiuSelect(obj, clickButtonId); }, {}, kLie);
    return true;
}

void YiYuanShiJianManager::DoHuangNiuSelect(const std::any& /*obj*/, int clickButtonId) {
    // Id 1 is the second label, the crackdown. It changes no data, so it returns before a save
    // batch is opened.
    if (clickButtonId == 1) {
        Dialog().ShowPanel({kQueDing},
                           QStringLiteral("黄牛倒卖专家号的行为受到了严厉打击，医院挂号就诊秩序得以恢复！"));
        return;
    }
    GameDatas::SaveBatch batch;
    // The text can be built before the drop is added, because its duration is read from the
    // event's configuration and not from the state list.
    Dialog().ShowPanel(
        {kQueDing},
        QStringLiteral("您对黄牛倒卖专家号的事件放任自流导致黄牛越来越猖狂，他们恶意哄抬专家号的价格，很"
                       "多重疾患者因无法获得专家号而怨声载道。") +
            ShengWangJiangDiText(enShiJianType::HuangNiu));
    // Uses the same kind as the text above, so the printed days belong to this drop.
    ShengWangJiangDi(enShiJianType::HuangNiu);
}

}  // namespace jcyl
