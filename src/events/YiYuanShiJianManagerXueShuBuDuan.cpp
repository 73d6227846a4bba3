// A senior doctor reported for plagiarism: dismissed, or kept; kept, the hospital's name suffers when his
// cure rate at his own level is below what such a doctor is expected to reach.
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

// The disease level a doctor of the title is judged at, and the cure rate he must reach there.
struct XueShu {
    // The doctor is remembered by id and not by pointer, so the answer looks him up again and
    // notices if he has left meanwhile.
    int ysId = 0;
    int level = 0;
    float zhiYuLv = 0;
};

// A chief physician is judged at level 10 and must reach 0.4; the other title is judged at level 8
// and must reach 0.6. The second branch takes any other title, so it relies on the caller picking
// only from the two senior ones.
XueShu PingGu(const YiSheng& y) {
    return y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi ? XueShu{y.ysId, 10, 0.4f}
                                                                   : XueShu{y.ysId, 8, 0.6f};
}

}  // namespace

// Draws one doctor at random from the two senior titles and asks what to do with him. Without such
// a doctor no dialog opens and the result is false. The judging level and rate go into the
// question and travel with it, so the answer is measured by the terms the player read.
bool YiYuanShiJianManager::DoXueShuBuDuan() {
    std::vector<std::shared_ptr<YiSheng>> candidates;
    for (const auto& [ysId, yiSheng] : GameDatas::yiYuan->playerYiShengs)
        if (yiSheng->linChuangZhiCheng == enLinChuangZhiCheng::FuZhuRenYiShi ||
            yiSheng->linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi)
            candidates.push_back(yiSheng);
    if (candidates.empty()) return false;
    // The upper bound is the last index, so the list must not be empty here. The reference stays
    // good because the list holds a shared pointer to the doctor until the function ends.
    const YiSheng& y = *candidates[static_cast<std::size_t>(
        CommonDefine::RandomInt(0, static_cast<int>(candidates.size()) - 1))];
    const XueShu x = PingGu(y);
    Dialog().ShowPanel(
        {QStringLiteral(
             "1、医院绝对不允许本院医生有学术不端行为，这反映了一个医生品德的好坏，通知人事立即解雇") +
             y.renYuanName + QStringLiteral("医生。"),
         QStringLiteral("2、") + y.renYuanName +
             QStringLiteral("医生自入院以来，无论在工作还是学习上都非常认真刻苦，在医术上更是无可挑剔，不能因"
                            "为这一件事就"
                            "毁了他的一生。")},
        QStringLiteral("院长大人，我院") + y.GetYiShengQuanMing() +
            QStringLiteral(
                "被实名举报，称其在SCI上发表的某篇论文系<color=#ca8f43>抄袭</color>，证据确凿，请示该如何处理"
                "？\r\n<color=#ca8f43>特殊事件：选择挽留该名医生时，若该医生对") +
            QString::number(x.level) + QStringLiteral("级疾病的治愈率小于") + BaiFenBi(x.zhiYuLv) +
            QStringLiteral("%将给医院造成负面影响。</color>"),
        [this](const std::any& obj, int clickButtonId) { DoXueShuBuDuanSelect(obj, clickButtonId); }, x,
        kLie);
    return true;
}

void YiYuanShiJianManager::DoXueShuBuDuanSelect(const std::any& obj, int clickButtonId) {
    // This form of any_cast throws on any other type, so the question must always be opened with
    // an XueShu as its payload.
    const XueShu x = std::any_cast<XueShu>(obj);
    const auto& yiShengs = GameDatas::yiYuan->playerYiShengs;
    const auto found = yiShengs.find(x.ysId);
    if (found == yiShengs.end()) return;
    // A copy of the pointer, so that the doctor outlives his removal from the map it was found in.
    const std::shared_ptr<YiSheng> yiSheng = found->second;
    GameDatas::SaveBatch batch;
    if (clickButtonId == 0) {
        // The name is read before the removal, while he still belongs to the hospital.
        const QString text =
            QStringLiteral("成功解雇") + yiSheng->GetYiShengQuanMing() + QStringLiteral("。");
        GameDatas::RemovePlayerYiSheng(yiSheng);
        Dialog().ShowPanel({kQueDing}, text);
        return;
    }
    const QString duanMing = yiSheng->GetYiShengDuanMing();
    const QString p = QStringLiteral("您对") + yiSheng->GetYiShengQuanMing() +
                      QStringLiteral("进行了严肃的教育批评，") + duanMing +
                      QStringLiteral("也深刻认识到了自己的错误并表示以后绝对不会再犯。");
    // A doctor with no recorded rate at the level counts as 0 and so falls short under either
    // title. For a chief physician 0.35 at level 10 costs reputation, while exactly 0.4 does not,
    // since the comparison is strict.
    const auto rate = yiSheng->zhiYuLvs.find(x.level);
    if ((rate != yiSheng->zhiYuLvs.end() ? rate->second : 0.0f) < x.zhiYuLv) {
        // The penalty and the text that describes it are given the same event type; change one and
        // the other must follow.
        ShengWangJiangDi(enShiJianType::XueShuBuDuan);
        Dialog().ShowPanel(
            {kQueDing}, p + QStringLiteral("举报者收集了") + duanMing +
                            QStringLiteral("最近的医疗记录，其中显示") + duanMing +
                            QStringLiteral("最近对于自己本该擅长的疾病治愈率偏低，本记录被大肆传播，不少患者"
                                           "因此对医院议论纷纷。") +
                            ShengWangJiangDiText(enShiJianType::XueShuBuDuan));
        return;
    }
    Dialog().ShowPanel(
        {kQueDing}, p + QStringLiteral("很多患者听闻此事件，纷纷替") + duanMing +
                        QStringLiteral("求情，他们表示") + duanMing +
                        QStringLiteral("医术高超，经他手的患者治愈率非常的高，因此该次事件并未对医院造成负面"
                                       "影响。"));
}

}  // namespace jcyl
