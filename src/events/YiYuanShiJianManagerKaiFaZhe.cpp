// The developer funds offered on the days of KaiFaZheZiJinRi, unlocked through the reward service.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "services/InterfaceManager.h"

namespace jcyl {

void YiYuanShiJianManager::ShowKaiFaZheZiJin() {
    QStringList riQis;
    for (const QString& ri : GameDatas::KaiFaZheZiJinRi)
        riQis.append(QString(ri).replace(u'/', QStringLiteral("月")) + QStringLiteral("日"));
    const QString riQi = riQis.join(QStringLiteral("和"));
    const int jinE = GameDatas::GetKaiFaZheZiJin();
    const QString text =
        QStringLiteral("苦逼的程序员为你送来了开发者资金<color=#ca8f43>（坊间传说") + riQi +
        QStringLiteral("这两天花费巨大，程序员真贴心）</color>，是否接受？\r\n<color=#93f279>每年") + riQi +
        QStringLiteral(
            "可通过完整观看一段15-30秒赞助商广告来领取一笔不菲的开发者资金，"
            "按照当前医院等级，可随机获得") +
        CommonDefine::NumberToString(jinE) + QStringLiteral("~") +
        CommonDefine::NumberToString(2 * static_cast<std::int64_t>(jinE)) + QStringLiteral("元资金</color>");
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("拒  绝"), QStringLiteral("接  受")}, text,
        [this](const std::any& obj, int clickButtonId) { OnKaiFaZheZiJinSelect(obj, clickButtonId); }, {}, 1);
}

void YiYuanShiJianManager::OnKaiFaZheZiJinSelect(const std::any& /*obj*/, int clickButtonId) {
    if (clickButtonId != 1) return;
    GameManager& gameManager = *GameManager::gameManagerInsta;
    gameManager.selectPanel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("加载中…"));
    InterfaceManager::interfaceManagerInsta->ShowRewardVideoAd([&gameManager] { gameManager.DoReward(); });
}

}  // namespace jcyl
