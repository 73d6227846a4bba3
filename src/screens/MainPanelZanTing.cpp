// The director's pause on the main screen and the building that grows with the grade.
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "screens/MainPanel.h"

namespace jcyl {

void MainPanel::OnZanTingClick() {
    ui::ClickScope click(zanTingButton);
    GameManager& gm = *GameManager::gameManagerInsta;
    gm.PlayButtonAudio();
    if (!isActive_) return;
    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    days.isWanJiaZanTing = !days.isWanJiaZanTing;
    // As when the last dialog closes: a whole tick passes before the next day.
    if (!days.isWanJiaZanTing) days.isYanChi = true;
    RefreshZanTingText();
    RefrshYiYuanShiJian();
}

void MainPanel::RefreshZanTingText() {
    const bool isZanTing = GameManager::gameManagerInsta->yiYuanShiJianManager->isWanJiaZanTing;
    zanTingButton->setLabel(isZanTing ? QStringLiteral("继续") : QStringLiteral("暂停"));
    zanTingImage->setSource(isZanTing ? QStringLiteral("MainPanel/ZanTing/1")
                                      : QStringLiteral("MainPanel/ZanTing/0"));
}

QString MainPanel::GetJianZhuImage(enYiYuanDengJi dengJi) {
    const int ji = dengJi <= enYiYuanDengJi::YiJiJiaDeng ? 1 : dengJi <= enYiYuanDengJi::ErJiJiaDeng ? 2 : 3;
    return QStringLiteral("MainPanel/JianZhu/") + QString::number(ji);
}

}  // namespace jcyl
