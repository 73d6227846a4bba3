// The little girl who begs for her father: taken in, every doctor on duty works a point more a day and
// the hospital's first rescue is remembered for the postdoctoral offer; turned away, that offer is gone.
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

bool YiYuanShiJianManager::DoMianFeiZhiLiao() {
    if (MeiYouYiSheng()) return false;
    Dialog().ShowPanel(
        {QStringLiteral("1、孩子，你爸爸没救了…"),
         QStringLiteral("2、通知全科医生一起会诊，对于每个患者，我们都要尽全力去救治！")},
        QStringLiteral(
            "小女孩儿：医生！医生！求求你救救我的爸爸！\r\n<color=#ff0000>特殊事件：接收该名患者后医院所有医"
            "生每天增加") +
            QString::number(GameDatas::MianFeiZhiLiaoGongZuoQiangDu) + QStringLiteral("点工作强度，持续") +
            ChiXu(enShiJianType::MianFeiZhiLiao) + QStringLiteral("天（该事件有彩蛋）</color>"),
        [this](const std::any& obj, int clickButtonId) { DoMianFeiZhiLiaoSelect(obj, clickButtonId); }, {},
        kLie);
    return true;
}

void YiYuanShiJianManager::DoMianFeiZhiLiaoSelect(const std::any& /*obj*/, int clickButtonId) {
    GameDatas::SaveBatch batch;
    if (clickButtonId == 0) {
        GameDatas::SaveIsJuShouXiaoNvHaier();
        Dialog().ShowPanel({QStringLiteral("哎…")}, QStringLiteral("小女孩儿：呜呜呜呜呜…"));
        return;
    }
    AppendZhuangTai(enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::MianFeiZhiLiao,
                    {QString::number(GameDatas::MianFeiZhiLiaoGongZuoQiangDu)});
    GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();  // only the first rescue is kept
    Dialog().ShowPanel({kQueDing}, QStringLiteral("成功接收入院！"));
}

void YiYuanShiJianManager::MianFeiZhiLiaoJieShu(const YiYuanZhuangTaiData& /*zhuangTai*/) {
    GameDatas::yiYuan->ChangeShanLiangDianShu(1);
    GameManager::gameManagerInsta->PlayButtonAudio();
    Dialog().ShowPanel({kQueDing},
                       QStringLiteral("小女孩儿：谢谢医生叔叔救了我的爸爸，我长大了也要成为医生！！\r\n<"
                                      "color=#ff0000>特殊事件：善意指数增加。</color>"));
}

}  // namespace jcyl
