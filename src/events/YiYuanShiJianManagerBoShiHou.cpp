// The postdoctoral doctor who, twenty years after the hospital saved her father, sends in her application.
// The offer is made once per hospital, and never after the little girl was turned away.
#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

// "Name女士（department/博士后/title）</color>", as both texts name her.
QString JianLi(const YiSheng& yiSheng) {
    return yiSheng.renYuanName + QStringLiteral("女士（") + CommonDefine::GetEnumDescription(yiSheng.ekeShi) +
           QStringLiteral("/") + CommonDefine::GetEnumDescription(enXueLi::BoShiHou) + QStringLiteral("/") +
           CommonDefine::GetEnumDescription(yiSheng.linChuangZhiCheng) + QStringLiteral("）</color>");
}

}  // namespace

bool YiYuanShiJianManager::ShowBoShiHouYiSheng() {
    if (GameDatas::GetIsJuShouXiaoNvHaier()) return false;
    const QDate jiuZhu = GameDatas::GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    if (jiuZhu == kMaxDate) return false;
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    if (yiYuan.yiYuanDengJi < enYiYuanDengJi::ErJiBingDeng || yiYuan.yiYuanDateTimeNow < jiuZhu.addYears(20))
        return false;
    // Without a candidate the offer is neither made nor closed; it is looked at again later.
    const std::shared_ptr<YiSheng> boShiHou = GameDatas::RandomBoShiHouYiSheng();
    if (!boShiHou) return false;
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("拒  绝"), QStringLiteral("接  收")},
        QStringLiteral("院长大人，人事部收到一名自称20年前接受过您帮助的<color=#ca8f43>") +
            JianLi(*boShiHou) + QStringLiteral("的简历，是否接收入院？"),
        [this](const std::any& obj, int clickButtonId) { DoBoShiHouSelect(obj, clickButtonId); },
        boShiHou->ysId, 1);
    GameDatas::SaveIsJuShouXiaoNvHaier();
    return true;
}

void YiYuanShiJianManager::DoBoShiHouSelect(const std::any& obj, int clickButtonId) {
    if (clickButtonId != 1) return;
    const int ysId = std::any_cast<int>(obj);
    {
        GameDatas::SaveBatch batch;
        if (!GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin)) return;
    }
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
    const YiSheng& yiSheng = *GameDatas::yiYuan->playerYiShengs.at(ysId);
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("确  定")},
        QStringLiteral("<color=#ca8f43>") + JianLi(yiSheng) + QStringLiteral("成功入职本院！"));
}

}  // namespace jcyl
