// A doctor who has served a year without a raise asks for one, the likelier the further his salary lies
// below his title's standard: approved, raises in a row ask for more each time; refused, a junior doctor
// may resign.
#include <vector>

#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

// A paid year-end bonus keeps nine requests in ten away.
constexpr float kNianZhongJiangGaiLv = 0.9f;
constexpr float kCiZhiGaiLv = 0.3f;

float JiaXinGaiLv(float b) {
    if (b <= 0.6f) return 0.6f;
    if (b <= 0.7f) return 0.55f;
    if (b <= 0.8f) return 0.5f;
    if (b <= 0.9f) return 0.45f;
    if (b <= 1.0f) return 0.4f;
    if (b <= 1.1f) return 0.3f;
    if (b <= 1.2f) return 0.2f;
    return 0.0f;
}

// "…的<color=#ca8f43>department</color>的<color=#ca8f43>title name医生</color>提出的加薪申请。"
QString ShenQing(const YiSheng& y) {
    return QStringLiteral("本院<color=#ca8f43>") + CommonDefine::GetEnumDescription(y.ekeShi) +
           QStringLiteral("</color>的<color=#ca8f43>") +
           CommonDefine::GetEnumDescription(y.linChuangZhiCheng) + y.renYuanName +
           QStringLiteral("医生</color>提出的加薪申请。<color=#ca8f43>") + y.renYuanName +
           QStringLiteral("医生</color>");
}

}  // namespace

bool YiYuanShiJianManager::DoZhangGongZi() {
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    if (yiYuan.isNianZhongJiang && CommonDefine::RandomHit(kNianZhongJiangGaiLv)) return false;
    if (MeiYouYiSheng()) return false;
    std::vector<std::shared_ptr<YiSheng>> candidates;
    for (const auto& [ysId, yiSheng] : yiYuan.playerYiShengs)
        if (yiSheng->GetAge() - yiSheng->renYuanAge > 0 && yiSheng->jiaXin <= 0)
            candidates.push_back(yiSheng);
    if (candidates.empty()) return false;
    const YiSheng& y = *candidates[static_cast<std::size_t>(
        CommonDefine::RandomInt(0, static_cast<int>(candidates.size()) - 1))];
    const auto standard = GameDatas::yiShengLinChuangZhiChengXinZis.find(y.linChuangZhiCheng);
    if (standard == GameDatas::yiShengLinChuangZhiChengXinZis.end() || standard->second <= 0) return false;
    const std::int64_t xinZi = y.GetYiShengXinZi();
    const float b = static_cast<float>(xinZi) / static_cast<float>(standard->second);
    if (!CommonDefine::RandomHit(JiaXinGaiLv(b))) return false;
    Dialog().ShowPanel(
        {QStringLiteral("1、本院对于所有医生都有一致的薪酬标准，") + y.renYuanName +
             QStringLiteral("医生的职位和能力并不符合涨薪条件。"),
         QStringLiteral("2、") + y.renYuanName +
             QStringLiteral("医生在过去一年里辛勤工作，为了救治病人没少熬夜加班，我同意他的加薪申请。")},
        QStringLiteral("院长大人，本院") + y.GetYiShengQuanMing() +
            QStringLiteral("向您提出加薪申请，其当前薪资为<color=#ca8f43>") +
            CommonDefine::NumberToString(xinZi) + QStringLiteral("元/月</color>，希望能加薪<color=#ca8f43>") +
            BaiFenBi(GameDatas::GetJiaXinBiLi()) +
            QStringLiteral(
                "%</color>，是否批准？\r\n<color=#ff0000>特殊事件：发放年终奖可大幅降低医生提出加薪申请的概率"
                "。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoZhangGongZiSelect(obj, clickButtonId); }, y.ysId,
        kLie);
    return true;
}

void YiYuanShiJianManager::DoZhangGongZiSelect(const std::any& obj, int clickButtonId) {
    const auto& yiShengs = GameDatas::yiYuan->playerYiShengs;
    const auto found = yiShengs.find(std::any_cast<int>(obj));
    if (found == yiShengs.end()) return;
    const std::shared_ptr<YiSheng> yiSheng = found->second;
    GameDatas::SaveBatch batch;
    if (clickButtonId == 1) {
        yiSheng->DoYiShengJiaXin(GameDatas::GetJiaXinBiLi());
        GameDatas::SavePiZhunJiaXinCiShu(GameDatas::ReadPiZhunJiaXinCiShu() + 1);
        Dialog().ShowPanel({kQueDing}, QStringLiteral("您批准了") + ShenQing(*yiSheng) +
                                           QStringLiteral("获得了<color=#00aa00>") +
                                           CommonDefine::GetEnumDescription(enYiShengQingXu::ZhiYuLvZengJia) +
                                           QStringLiteral("</color>。"));
        yiSheng->AddQingXu(enYiShengQingXu::ZhiYuLvZengJia);
        return;
    }
    GameDatas::SavePiZhunJiaXinCiShu(0);
    const bool junior = yiSheng->linChuangZhiCheng == enLinChuangZhiCheng::ZhuYuanYiShi ||
                        yiSheng->linChuangZhiCheng == enLinChuangZhiCheng::ZhuZhiYiShi;
    if (junior && CommonDefine::RandomHit(kCiZhiGaiLv)) {
        GameDatas::RemovePlayerYiSheng(yiSheng);
        Dialog().ShowPanel({kQueDing}, QStringLiteral("您拒绝了") + ShenQing(*yiSheng) +
                                           QStringLiteral("<color=#ff0000>毅然辞职</color>。"));
        return;
    }
    Dialog().ShowPanel({kQueDing}, QStringLiteral("您拒绝了") + ShenQing(*yiSheng) +
                                       QStringLiteral("获得了<color=#ff0000>") +
                                       CommonDefine::GetEnumDescription(enYiShengQingXu::ZhiYuLvJiangDi) +
                                       QStringLiteral("</color>。"));
    yiSheng->AddQingXu(enYiShengQingXu::ZhiYuLvJiangDi);
}

}  // namespace jcyl
