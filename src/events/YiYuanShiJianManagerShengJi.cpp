// The grade evaluation on 12/20: a hospital that meets every condition of the next grade rises by one;
// at the top grade the completion ledger is frozen with its snapshot and the completion screen follows.
// A failed one lists the conditions not met, in the goals' words.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "screens/TongGuanPanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

void YiYuanShiJianManager::DoCheckYiYuanShengJi() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const std::optional<OrderedMap<int, bool>> results = yiYuan.YiYuanShengJiCheck();
    if (!results) return;
    GameManager& gm = *GameManager::gameManagerInsta;
    gm.PlayButtonAudio();
    for (const auto& [tiaoJian, daCheng] : *results) {
        if (daCheng) continue;
        // The director is told what held the grade back, as the goals list it.
        QString text = QStringLiteral(
            "院长大人，我们医院在本次等级评定中<color=#ca8f43>未通过审核</color>，"
            "我们继续加油，争取在下一次评定时通过！\r\n未达成的条件：");
        for (const QString& weiDaCheng : MainPanel::GetWeiDaChengTiaoJian())
            text += QStringLiteral("\r\n<color=#aaaaaa>") + weiDaCheng + QStringLiteral("</color>");
        gm.selectPanel->ShowPanel({QStringLiteral("确  定")}, text);
        return;
    }
    {
        // The raise, the cleared profit count and, at the top grade, the ledger's last snapshot are one
        // save: a game left before the answer keeps a complete record.
        GameDatas::SaveBatch batch;
        yiYuan.YiYuanDengJiTiSheng();
        GameDatas::ClearYueLieRunDaBiaoCiShu();
        if (yiYuan.yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng && GameDatas::tongGuanTongJi)
            GameDatas::tongGuanTongJi->SaveTongGuanData();
    }
    MainPanelHooks& main = gm.MainPanel();
    main.RefreshTop();
    main.RefreshDaiKaiFangXiTong();
    main.RefreshRenWuJiangLi();
    gm.selectPanel->ShowPanel(
        {QStringLiteral("确  定")},
        QStringLiteral("院长大人，我们医院在本次等级评定中通过审核，成功提升为<color=#ca8f43>") +
            CommonDefine::GetEnumDescription(yiYuan.yiYuanDengJi) +
            QStringLiteral("</color>！医院名声大幅增加，许多病人慕名而来，其中不乏重症病人！"),
        [this](const std::any& obj, int clickButtonId) { OnYiYuanDengJiTiSheng(obj, clickButtonId); }, {}, 1);
}

void YiYuanShiJianManager::OnYiYuanDengJiTiSheng(const std::any& /*obj*/, int /*clickButtonId*/) {
    // The snapshot was saved with the raise; the answer only shows the completion screen.
    if (GameDatas::yiYuan->yiYuanDengJi != enYiYuanDengJi::SanJiTeDeng) return;
    if (TongGuanPanel* panel = GameManager::gameManagerInsta->tongGuanPanel) panel->ShowPanel();
}

}  // namespace jcyl
