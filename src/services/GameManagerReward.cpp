// Money presented as the developer's: the developer-funds reward and the gift money of a pending claim.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

void GameManager::DoReward() {
    const int kaiFaZheZiJin = GameDatas::GetKaiFaZheZiJin();
    const std::int64_t jinE = CommonDefine::RandomInt(kaiFaZheZiJin, 2 * kaiFaZheZiJin);
    selectPanel->ShowPanel({QStringLiteral("领  取")},
                           QStringLiteral("开发者为了表达感谢，特赠送<color=#ca8f43>") +
                               CommonDefine::NumberToString(jinE) + QStringLiteral("元</color>资金！"),
                           [this, jinE](const std::any&, int) {
                               DoChangeYiYuanZiJin(jinE, enTongGuanTongJiZiJinType::kaiFaZheZiJin);
                           });
}

int GameDatas::GetLiBaoZiJin(enYiYuanDengJi yiYuanDengJi) {
    for (const auto& [dengJi, jinE] : dicLiBaoJinEDatas)
        if (dengJi >= ToInt(yiYuanDengJi)) return jinE;
    auto sanJi = dicLiBaoJinEDatas.find(3);
    return sanJi != dicLiBaoJinEDatas.end() ? sanJi->second : 0;
}

void YiYuanShiJianManager::DoGetLiBaoZiJin(bool isFuHuo) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    yiYuan.daiChuLiShiJian =
        isFuHuo ? enDaiChuLiShiJian::FuHuoLingQuLiBao : enDaiChuLiShiJian::CaiDanLingQuLiBao;
    GameDatas::SaveYiYuanData();
    const int jinE = GameDatas::GetLiBaoZiJin(yiYuan.yiYuanDengJi);
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("领  取")},
        QStringLiteral("获得资金<color=#ca8f43>") + CommonDefine::NumberToString(jinE) +
            QStringLiteral("元</color>资金！"),
        [this, isFuHuo, jinE](const std::any&, int) {
            YiYuan& y = *GameDatas::yiYuan;
            // Only a claim still open is paid: an answer that comes twice pays once.
            if (y.daiChuLiShiJian !=
                (isFuHuo ? enDaiChuLiShiJian::FuHuoLingQuLiBao : enDaiChuLiShiJian::CaiDanLingQuLiBao))
                return;
            {
                // The gift is claimed once: its money and the closed claim land together.
                GameDatas::SaveBatch batch;
                y.daiChuLiShiJian = isFuHuo ? enDaiChuLiShiJian::ZhiFuGongZi : enDaiChuLiShiJian::NULL_;
                GameDatas::SaveYiYuanData();
                GameManager::gameManagerInsta->DoChangeYiYuanZiJin(jinE,
                                                                   enTongGuanTongJiZiJinType::kaiFaZheZiJin);
            }
            // The revival gift was given for a month that could not be paid: that month is asked again.
            if (isFuHuo) ShowZhiFuGongZi();
        });
}

}  // namespace jcyl
