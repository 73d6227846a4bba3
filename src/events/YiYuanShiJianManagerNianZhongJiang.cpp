// The year-end bonus on 12/31: the director approves or refuses the bonus that 1/1 pays with the wages.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

void YiYuanShiJianManager::DoNianZhongJiang() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("拒  绝"), QStringLiteral("批  准")},
        QStringLiteral(
            "院长大人，今天是本年度的最后一天，财务部提交了今年的<color=#ca8f43>年终奖方案</color>："
            "主任医师发放4倍月薪、副主任医师发放3倍月薪、主治医师发放2倍月薪、住院医师发放1倍月薪，"
            "共计人民币<color=#ca8f43>") +
            CommonDefine::NumberToString(GameDatas::GetNianZhongJiang()) +
            QStringLiteral(
                "元</color>，该笔奖金<color=#ca8f43>将于1月1日与基本工资一同发放</color>，请您审批。"),
        [this](const std::any& obj, int clickButtonId) { DoNianZhongJiangSelect(obj, clickButtonId); }, {},
        1);
    GameDatas::yiYuan->daiChuLiShiJian = enDaiChuLiShiJian::NianZhongJiangSelect;
    GameDatas::SaveYiYuanData();
}

void YiYuanShiJianManager::DoNianZhongJiangSelect(const std::any& /*obj*/, int clickButtonId) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    yiYuan.isNianZhongJiang = clickButtonId == 1;
    yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
    GameDatas::SaveBatch batch;
    GameDatas::SaveYiYuanData();
}

}  // namespace jcyl
