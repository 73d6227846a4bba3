// The compensation demand after a medical accident or an unprovoked disturbance, and what paying or
// refusing it costs the hospital.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

bool IsYiLiaoShiGu() {
    return GameDatas::yiYuan->daiChuLiShiJian == enDaiChuLiShiJian::ZhiYuLvDiYiNao;
}

}  // namespace

bool YiYuanShiJianManager::ShowYiNaoPeiChang() {
    if (GameDatas::yiYuan->playerYiShengs.empty()) return false;
    GameManager::gameManagerInsta->PlayButtonAudio();
    const QString opening =
        IsYiLiaoShiGu() ? QStringLiteral(
                              "院长大人，由于本院<color=#ca8f43>医生工作压力过大导致一起医疗事故</color>，"
                              "事故病人家属大闹医院，要求医院支付<color=#ca8f43>")
                        : QStringLiteral("院长大人，一病人家属大闹医院，要求医院支付<color=#ca8f43>");
    const QString text =
        opening + CommonDefine::NumberToString(GameDatas::GetYiNaoPeiChangJinE()) +
        QStringLiteral(
            "元</"
            "color>人民币作为赔偿金，是否支付？\r\n<color=#ff0000>特殊事件：医闹是指受雇于医疗纠纷的患者方，"
            "与患者家属一起，采取各种途径以严重妨碍医疗秩序、扩大事态、给医院造成负面影响的形式给医院施加压力"
            "并从中牟利的行为，请区分医闹与医疗事故。</color>");
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral(
             "1、对于每个来闹赔偿金的医院都选择息事宁人，破产免灾，那医院岂不是要倒闭了？让保安把他们哄走！"),
         QStringLiteral("2、这个患者也是可怜，如果再这样闹下去也有损医院声望，让财务支付赔偿金吧。")},
        text, [this](const std::any& obj, int clickButtonId) { DoPeiChangSelect(obj, clickButtonId); }, {},
        2);
    return true;
}

void YiYuanShiJianManager::DoPeiChangSelect(const std::any& /*obj*/, int clickButtonId) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const bool shiGu = IsYiLiaoShiGu();
    const QString chiXu =
        QString::number(GameDatas::RandomShiJianDatas.at(enShiJianType::YiLiaoShiGu).zhuangTaiChiXuShiJian);
    QString text;
    bool shengWangJiangDi = false;
    GameDatas::SaveBatch batch;
    if (clickButtonId == 1) {
        const auto ziJinType =
            shiGu ? enTongGuanTongJiZiJinType::shiGuPeiChangJin : enTongGuanTongJiZiJinType::yiLaoPeiChangJin;
        if (GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-GameDatas::GetYiNaoPeiChangJinE(),
                                                               ziJinType)) {
            text = QStringLiteral("院长亲自出面安抚病人家属并支付了赔偿金，本次事件成功平息！");
        } else if (shiGu) {
            text = QStringLiteral("医院资金不足以支付赔偿金，医院声望大幅受损，持续<color=#ca8f43>") + chiXu +
                   QStringLiteral("天</color>！");
            shengWangJiangDi = true;
        } else {
            text = QStringLiteral(
                "医院资金不足以支付赔偿金，但由于医闹患者家属并无正当理由，因此本次事件未对医院造成负面影响"
                "！");
        }
    } else if (shiGu) {
        text = QStringLiteral(
                   "拒绝支付<color=#ca8f43>医疗事故</color>赔偿金，患者家属请来了媒体对医院本次的"
                   "<color=#ca8f43>医疗事故</color>进行了专题报道，医院声望大幅受损，持续<color=#ca8f43>") +
               chiXu + QStringLiteral("天</color>！");
        shengWangJiangDi = true;
    } else {
        text = QStringLiteral(
            "拒绝支付赔偿金，由于医闹患者家属并无正当理由，因此本次事件未对医院造成负面影响！");
    }
    GameManager::gameManagerInsta->selectPanel->ShowPanel({QStringLiteral("确  定")}, text);
    if (shengWangJiangDi)
        yiYuan.AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::YiLiaoShiGu,
                                  {QStringLiteral("0.5")});
    // Only the accident recorded a pending decision; an unprovoked disturbance leaves alone the one that
    // waits (a red envelope held back by the paid bonus).
    if (shiGu) yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
    GameDatas::SaveYiYuanData();
}

}  // namespace jcyl
