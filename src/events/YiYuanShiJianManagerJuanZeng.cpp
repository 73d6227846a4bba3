// A wealthy benefactor's equipment donation: an item of the star class the kind names, drawn from the
// catalogue, installed free of charge in its department for the goodwill the kind costs. Goodwill is
// never spent below what the hospital holds: a kind scheduled while enough was held may fall due after
// another donation spent it, so the question is only asked, and the answer only paid, while it is there.
#include <utility>
#include <vector>

#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

// What the dialog carries: the item drawn and the kind whose goodwill it costs.
using JuanZeng = std::pair<std::shared_ptr<SheBeiData>, enShiJianType>;

QString KeShiSheBei(const SheBeiData& sheBei) {
    return CommonDefine::GetEnumDescription(sheBei.eKeShi) + QStringLiteral("</color>医疗设备") +
           sheBei.GetSheBeiQuanMing();
}

}  // namespace

bool YiYuanShiJianManager::DoJuanZengKeShi(enShiJianType shiJianType) {
    const auto k = GameDatas::ShiJianShanLiangDianShus.find(shiJianType);
    if (k == GameDatas::ShiJianShanLiangDianShus.end()) return false;
    // Short of goodwill the donation does not show; the draw counts the attempt as for any such event.
    if (GameDatas::yiYuan->shanLiangDianShu < k->second.shanLiangDanShu) return false;
    std::vector<std::shared_ptr<SheBeiData>> pool;
    for (const auto& [sheBeiId, sheBei] : GameDatas::sheBeiDatas)
        if (ToInt(sheBei->sheBeiJiBie) + 1 == ToInt(k->second.keShiDengJi)) pool.push_back(sheBei);
    // A catalogue without an item of the class has nothing to give.
    if (pool.empty()) return false;
    const std::shared_ptr<SheBeiData> sheBei =
        pool[static_cast<std::size_t>(CommonDefine::RandomInt(0, static_cast<int>(pool.size()) - 1))];
    Dialog().ShowPanel(
        {QStringLiteral(
             "1、医院正缺这些医疗设备，有了您的捐助，我们就能救治更多的病人了，我也替他们谢谢您！"),
         QStringLiteral(
             "2、治病救人是我做为一个医院院长的本职，非常感谢您的好意，但也非常抱歉我不能接受您的捐助。")},
        QStringLiteral("院长大人，有一位神秘富豪感念您的善举，决定向本院捐助一个<color=#ca8f43>") +
            KeShiSheBei(*sheBei) +
            QStringLiteral(
                "，是否接受？\r\n<color=#ff0000>特殊事件：接受后免费获得一个指定的医疗设备并消耗一定善"
                "意指数。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoJuanZengKeShiSelect(obj, clickButtonId); },
        JuanZeng(sheBei, shiJianType), kLie);
    return true;
}

void YiYuanShiJianManager::DoJuanZengKeShiSelect(const std::any& obj, int clickButtonId) {
    if (clickButtonId != 0) return;
    const auto& [sheBei, shiJianType] = std::any_cast<const JuanZeng&>(obj);
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const auto keShi = yiYuan.playerkeShis.find(sheBei->eKeShi);
    if (keShi == yiYuan.playerkeShis.end()) return;
    const int shanLiang = GameDatas::ShiJianShanLiangDianShus.at(shiJianType).shanLiangDanShu;
    if (yiYuan.shanLiangDianShu < shanLiang) {
        Dialog().ShowPanel({kQueDing}, QStringLiteral("善意指数不足，无法接受本次捐助。"));
        return;
    }
    GameDatas::SaveBatch batch;
    // A copy at the catalogue's price, never used.
    SheBeiData xin = *sheBei;
    xin.zhiLiaoBingRenCount = 0;
    xin.isBaoFei = false;
    keShi->second->AddSheBei(xin);
    Dialog().ShowPanel({kQueDing}, QStringLiteral("成功获得<color=#ca8f43>") + KeShiSheBei(*sheBei) +
                                       QStringLiteral("，可在科室列表中查看已配备的设备。"));
    yiYuan.ChangeShanLiangDianShu(-shanLiang);
}

}  // namespace jcyl
