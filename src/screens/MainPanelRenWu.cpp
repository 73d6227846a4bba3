// The main screen's tasks and government subsidies: the current task, the subsidy label, the task dialog,
// the claim with its single or double subsidy through the reward service, and the booking of a claim.
#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "services/InterfaceManager.h"

namespace jcyl {

namespace {

const QString kQueDing = QStringLiteral("确  定");

QString JinE(std::int64_t jinE) {
    return QStringLiteral("<color=#ca8f43>") + CommonDefine::NumberToString(jinE) +
           QStringLiteral("元</color>");
}

bool IsYiLingQu(int renWuId) {
    const std::vector<int>& ids = GameDatas::yiLingQuRenWuJiangLiIdList;
    return std::find(ids.begin(), ids.end(), renWuId) != ids.end();
}

}  // namespace

std::shared_ptr<RenWuJiangLiItem> MainPanel::GetCurrentRenWuJiangLiItem() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return nullptr;
    for (const auto& [renWuId, renWu] : GameDatas::renWuJiangLiItems) {
        if (IsYiLingQu(renWuId) || ToInt(renWu->chuFaYiYuanDengJi) > ToInt(yiYuan->yiYuanDengJi)) continue;
        return renWu;
    }
    return nullptr;
}

void MainPanel::RefreshRenWuJiangLi() {
    const std::shared_ptr<RenWuJiangLiItem> renWu = GetCurrentRenWuJiangLiItem();
    renWuButton->setVisible(renWu != nullptr);
    if (!renWu) return;
    buZhuText->setText(renWu->GetIsDaCheng() ? QStringLiteral("政府补助\r\n<color=#93f279>可领取</color>")
                                             : QStringLiteral("政府补助"));
}

void MainPanel::OnRenWuButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const std::shared_ptr<RenWuJiangLiItem> renWu = GetCurrentRenWuJiangLiItem();
    if (!renWu) return;
    // The answer goes by what the dialog showed, even if the hospital changes before it is pressed.
    const bool isDaCheng = renWu->GetIsDaCheng();
    const QString text = renWu->renWuString + QStringLiteral("完成任务后可在此领取") +
                         JinE(renWu->jiangLiJinE) + QStringLiteral("政府补助金！") +
                         (isDaCheng ? QStringLiteral("<color=#93f279>\r\n进度：可领取补助金</color>")
                                    : QStringLiteral("<color=#ff0000>\r\n进度：未完成任务</color>"));
    Dialog().ShowPanel(
        {QStringLiteral("执行任务"), QStringLiteral("领取补助")}, text,
        [this, renWu, isDaCheng](const std::any&, int clickButtonId) {
            if (clickButtonId != 1) return;
            if (isDaCheng)
                ShowLingQuBuZhuSelect();
            else
                Dialog().ShowPanel({kQueDing}, renWu->buKeLingQuString);
        },
        {}, 1);
}

void MainPanel::ShowLingQuBuZhuSelect() {
    const std::shared_ptr<RenWuJiangLiItem> renWu = GetCurrentRenWuJiangLiItem();
    if (!renWu || !renWu->GetIsDaCheng()) return;
    const QString text =
        QStringLiteral(
            "市政府大力支持本市医院提升自己的医疗水平，为本市市民提供更好的医疗服务，特向本医院发放") +
        JinE(renWu->jiangLiJinE) +
        QStringLiteral(
            "补助金并希望院长及本院的全体医务人员能<color=#ca8f43>"
            "不忘初心，牢记使命，做新时代的优秀医务工作者"
            "</color>。\r\n<color=#93f279>完整观看完一段15-30秒的赞助商广告可领取双倍补助金</color>");
    Dialog().ShowPanel(
        {QStringLiteral("补助金x1"), QStringLiteral("补助金x2")}, text,
        [this, renWu](const std::any&, int clickButtonId) {
            if (clickButtonId == 0) {
                LingQuZhengFuBuZhu(renWu, false);
                return;
            }
            // The reward comes at once and its confirmation replaces the waiting dialog in this press.
            Dialog().ShowPanel({kQueDing}, QStringLiteral("加载中…"));
            InterfaceManager::interfaceManagerInsta->ShowRewardVideoAd([this] { DoReward(); });
        },
        {}, 1);
}

void MainPanel::DoReward() {
    const std::shared_ptr<RenWuJiangLiItem> renWu = GetCurrentRenWuJiangLiItem();
    if (!renWu || !renWu->GetIsDaCheng()) return;
    Dialog().ShowPanel(
        {kQueDing},
        QStringLiteral("成功获得双倍政府补助") + JinE(2 * renWu->jiangLiJinE) + QStringLiteral("。"),
        [this, renWu](const std::any&, int) { LingQuZhengFuBuZhu(renWu, true); });
}

void MainPanel::LingQuZhengFuBuZhu(const std::shared_ptr<RenWuJiangLiItem>& currentRenWu, bool isShuangBei) {
    // Only the task still current and done is booked: an answer that comes twice, or after the task was
    // undone, books nothing.
    if (!currentRenWu || GetCurrentRenWuJiangLiItem() != currentRenWu || !currentRenWu->GetIsDaCheng())
        return;
    {
        // The subsidy and the claimed id land together.
        GameDatas::SaveBatch batch;
        const std::int64_t jinE = isShuangBei ? 2 * currentRenWu->jiangLiJinE : currentRenWu->jiangLiJinE;
        if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(jinE,
                                                                enTongGuanTongJiZiJinType::kaiFaZheZiJin))
            return;
        GameDatas::yiLingQuRenWuJiangLiIdList.push_back(currentRenWu->renWuId);
        GameDatas::SaveYiLingQuRenWuJiangLiIds();
    }
    RefreshRenWuJiangLi();
}

}  // namespace jcyl
