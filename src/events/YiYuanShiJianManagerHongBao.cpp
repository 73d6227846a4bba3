// A doctor reported for taking a patient's red envelope. The question is the hospital's pending decision
// until it is answered: a game left with it open asks it again on opening, about a doctor drawn afresh.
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

// Chance that a paid year-end bonus suppresses the event: of 100 draws in such a state, about 90
// end here and 10 go on.
constexpr float kNianZhongJiangGaiLv = 0.9f;
constexpr float kTouSuGaiLv = 0.3f;

}  // namespace

// Returns true only once the question is on screen and stored as pending; both early exits leave
// the hospital's data untouched.
bool YiYuanShiJianManager::DoYiShengShouHongBao() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    if (yiYuan.isNianZhongJiang && CommonDefine::RandomHit(kNianZhongJiangGaiLv)) return false;
    // Must stay ahead of the draw: with no doctors the upper bound would be -1 and there would be
    // no element to take.
    if (MeiYouYiSheng()) return false;
    // Both bounds can be drawn, hence the minus one: five doctors give an index from 0 to 4.
    const int i = CommonDefine::RandomInt(0, static_cast<int>(yiYuan.playerYiShengs.size()) - 1);
    const YiSheng& y = *(yiYuan.playerYiShengs.begin() + i)->second;
    Dialog().ShowPanel(
        {QStringLiteral("1、本院对于收受患者红包的医生零容忍，通知人事直接解雇") + y.renYuanName +
             QStringLiteral("医生。"),
         QStringLiteral("2、收受患者红包严重违规违纪，不过念在") + y.renYuanName +
             QStringLiteral("医生是初犯，进行批评教育即可。"),
         QStringLiteral("3、") + y.renYuanName +
             QStringLiteral("医生行事一向正派稳重，我相信他收受患者红包也是迫不得已。")},
        QStringLiteral("院长大人，我们接到患者举报，本院") + y.GetYiShengQuanMing() +
            QStringLiteral(
                "收受患者红包，证据确凿，请您处理。\r\n<color=#ff0000>特殊事件：发放年终奖可大幅降低医生收受"
                "患者红包的概率。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoHongBaoSelect(obj, clickButtonId); }, y.ysId,
        kLie);
    yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
    GameDatas::SaveYiYuanData();
    return true;
}

void YiYuanShiJianManager::DoHongBaoSelect(const std::any& obj, int clickButtonId) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // The answer and the settled decision land together.
    GameDatas::SaveBatch batch;
    // The dialog carries the doctor's id, not a pointer, so he is looked up again here. The cast
    // expects exactly the int that was passed to ShowPanel and throws on another type.
    const auto found = yiYuan.playerYiShengs.find(std::any_cast<int>(obj));
    if (found != yiYuan.playerYiShengs.end()) {
        // A copy of the shared pointer, so the doctor stays alive in this function even after he
        // is removed from the map.
        const std::shared_ptr<YiSheng> yiSheng = found->second;
        QString text;
        // Button ids count from 0 in the order of the labels, so answer "1、" arrives as 0.
        switch (clickButtonId) {
            case 0:
                text = QStringLiteral("成功解雇了") + yiSheng->GetYiShengQuanMing() +
                       QStringLiteral("，举报患者对本院的处理结果非常满意，该事件得到平息。");
                GameDatas::RemovePlayerYiSheng(yiSheng);
                break;
            case 1:
                // The doctor's mood suffers in either outcome; only the complaint depends on the
                // draw below.
                yiSheng->AddQingXu(enYiShengQingXu::KangYaNengLiJiangDi);
                text = QStringLiteral("您对") + yiSheng->GetYiShengQuanMing() +
                       QStringLiteral("进行了批评教育，") + yiSheng->GetYiShengDuanMing() +
                       QStringLiteral("获得了<color=#ff0000>") +
                       CommonDefine::GetEnumDescription(enYiShengQingXu::KangYaNengLiJiangDi) +
                       QStringLiteral("</color>。");
                // The same constant drives the draw and the printed percentage, so 0.3 gives a
                // complaint in about 30 of 100 cases and prints as 30.
                if (CommonDefine::RandomHit(kTouSuGaiLv)) {
                    ShengWangJiangDi(enShiJianType::YiShengShouHongBao);
                    text +=
                        QStringLiteral(
                            "\r\n举报患者不满意本院的处理结果进而向本地卫生局进行了投诉<color=#ca8f43>（") +
                        BaiFenBi(kTouSuGaiLv) + QStringLiteral("%概率触发）</color>。") +
                        ShengWangJiangDiText(enShiJianType::YiShengShouHongBao);
                } else {
                    text += QStringLiteral("举报患者对本院的处理结果比较满意，该事件得到平息。");
                }
                break;
            // Takes the third answer, id 2: trusting the doctor costs reputation without a draw.
            default:
                ShengWangJiangDi(enShiJianType::YiShengShouHongBao);
                text = QStringLiteral("举报患者对本院的处理结果非常不满意进而向本地卫生局进行了投诉。") +
                       ShengWangJiangDiText(enShiJianType::YiShengShouHongBao);
                break;
        }
        Dialog().ShowPanel({kQueDing}, text);
    }
    // Outside the lookup on purpose: even when the doctor is no longer found and no result is
    // shown, the question is settled and will not be asked again.
    yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
    GameDatas::SaveYiYuanData();
}

}  // namespace jcyl
