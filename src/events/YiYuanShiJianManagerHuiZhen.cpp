// The expert consultation another hospital asks for: every chief physician goes, working three points more
// a day, and at its end the hospital earns for each one still here who is paid below his title's
// standard salary.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

QString ZhuRenYiShi() {
    return CommonDefine::GetEnumDescription(enLinChuangZhiCheng::ZhuRenYiShi);
}

}  // namespace

QStringList YiYuanShiJianManager::GetZhuRenYiShiShuLiang() const {
    QStringList ids;
    for (const auto& [ysId, yiSheng] : GameDatas::yiYuan->playerYiShengs)
        if (yiSheng->linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi) ids << QString::number(ysId);
    return ids;
}

bool YiYuanShiJianManager::DoZhuanJiaHuiZhen() {
    Dialog().ShowPanel(
        {QStringLiteral("拒  绝"), QStringLiteral("同  意")},
        QStringLiteral(
            "院长大人，某医院向我院申请，希望我院专家与其医院医生进行一次<color=#ca8f43>专家联合会诊</"
            "color>，是否同意？\r\n<color=#ff0000>特殊事件：参与专家联合会诊的医生每天增加") +
            QString::number(GameDatas::ZhuanJiaHuiZhenGongZuoQiangDu) + QStringLiteral("点工作强度，持续") +
            ChiXu(enShiJianType::ZhuanJiaHuiZhen) + QStringLiteral("天。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoZhuanJiaHuiZhenSelect(obj, clickButtonId); }, {},
        kHang);
    return true;
}

void YiYuanShiJianManager::DoZhuanJiaHuiZhenSelect(const std::any& /*obj*/, int clickButtonId) {
    if (clickButtonId != 1) return;
    const QStringList ids = GetZhuRenYiShiShuLiang();
    if (ids.isEmpty()) {
        Dialog().ShowPanel({kQueDing}, QStringLiteral("本院") + ZhuRenYiShi() +
                                           QStringLiteral("数量不足，无法进行专家联合会诊！"));
        return;
    }
    GameDatas::SaveBatch batch;
    AppendZhuangTai(enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::ZhuanJiaHuiZhen,
                    QStringList{QString::number(GameDatas::ZhuanJiaHuiZhenGongZuoQiangDu)} + ids);
    Dialog().ShowPanel({kQueDing}, QStringLiteral("成功派遣<color=#ca8f43>") + QString::number(ids.size()) +
                                       QStringLiteral("名</color>") + ZhuRenYiShi() +
                                       QStringLiteral("参与本次专家联合会诊！"));
}

void YiYuanShiJianManager::ZhuanJiaHuiZhenJieShu(const YiYuanZhuangTaiData& zhuangTai) {
    const auto& yiShengs = GameDatas::yiYuan->playerYiShengs;
    int n = 0;
    std::int64_t shouYi = 0;
    for (qsizetype i = 1; i < zhuangTai.canShuList.size(); ++i) {
        bool ok = false;
        const auto found = yiShengs.find(zhuangTai.canShuList[i].toInt(&ok));
        // A doctor who has left since counts neither himself nor his income.
        if (!ok || found == yiShengs.end()) continue;
        const YiSheng& yiSheng = *found->second;
        ++n;
        const auto standard = GameDatas::yiShengLinChuangZhiChengXinZis.find(yiSheng.linChuangZhiCheng);
        if (standard == GameDatas::yiShengLinChuangZhiChengXinZis.end()) continue;
        const std::int64_t xinZi = yiSheng.GetYiShengXinZi();
        if (xinZi < standard->second)
            shouYi += (standard->second - xinZi) * GameDatas::GetZhuanJiaHuiZhenShouYiBeiLv();
    }
    GameManager::gameManagerInsta->PlayButtonAudio();
    // Paid when the button is pressed: a game left with this dialog open loses it, as nothing records it.
    ShowLingQu(QStringLiteral("专家联合会诊结束，我院共有<color=#ca8f43>") + QString::number(n) +
                   QStringLiteral("名</color>") + ZhuRenYiShi() +
                   QStringLiteral("参与本次联合会诊，共获得<color=#ca8f43>") +
                   CommonDefine::NumberToString(shouYi) + QStringLiteral("元</color>收益！"),
               shouYi, enTongGuanTongJiZiJinType::lianHeHuiZhenShouYi);
}

}  // namespace jcyl
