/*
 * Shows one disease's care fund and carries a donation from the tap to the booking. SetZhongJiData
 * fills the texts from the disease record, its grade's configuration and the donation count kept
 * in GameDatas. A tap checks the ErKe department's research level and puts a question, whose
 * answer arrives in JuanXianSelect. That method checks the state again, because it may have
 * changed while the dialog was open, then takes the money, raises the count, saves and refreshes
 * the panel.
 */
#include "operations/PerErTongJiBingItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/GuanAiErTongPanel.h"
#include "operations/ZhongJiTexts.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

// Looks the configuration up by the disease's grade and returns a copy. A grade without an entry
// gives a default-made record, so callers need no test, and find leaves the table unextended.
ErTongGuanAiJiJinConfigData Config(const ZhongJiData& data) {
    auto it = GameDatas::erTongGuanAiJiJinConfigDatas.find(data.jiBingDengJi);
    return it != GameDatas::erTongGuanAiJiJinConfigDatas.end() ? it->second : ErTongGuanAiJiJinConfigData{};
}

// What a donation question hands to its answer: the fund, the amount, and the donations it had when
// asked, so that an answer given twice donates once.
struct JuanXian {
    // Shared ownership keeps the disease record alive until the answer, even if the row has been
    // given other data meanwhile.
    std::shared_ptr<ZhongJiData> zhongJiData;
    std::int64_t juanXianJinE = 0;
    int ciShu = 0;
};

}  // namespace

PerErTongJiBingItem::PerErTongJiBingItem(GuanAiErTongPanel* guanAiErTongPanel, QObject* parent)
    : QObject(parent),
      zhongJiNameText(new ui::Text(this)),
      zhongJiMiaoShuText(new ui::Text(this)),
      jiJingZhuangTaiText(new ui::Text(this)),
      guanAiErTongPanel_(guanAiErTongPanel) {
    InitZhongJiTexts(*zhongJiNameText, *zhongJiMiaoShuText, *jiJingZhuangTaiText, kTextWidth);
}

PerErTongJiBingItem::~PerErTongJiBingItem() = default;

// Null data drops the record, so that ZhongJiId gives -1 and a tap ends after its sound; the texts
// keep what they last showed.
void PerErTongJiBingItem::SetZhongJiData(const std::shared_ptr<ZhongJiData>& data) {
    zhongJiData = data;
    if (!data) return;
    zhongJiNameText->setText(data->zhongJiName + QStringLiteral("专项基金"));
    zhongJiMiaoShuText->setText(data->zhongJiMiaoShu);
    const ErTongGuanAiJiJinConfigData config = Config(*data);
    const int n = GuanAiErTongPanel::GetJuanXianCiShu(data->zhongJiId);
    const QString dengJi = QString::number(data->jiBingDengJi) + QStringLiteral("级，");
    const QString max =
        QStringLiteral("/") + QString::number(config.maxJuanXianCiShu) + QStringLiteral("）</color>");
    // The fund's size is computed, not stored: with 3 donations of 1000 and a maximum of 5, the
    // line is green and shows a size of 3000 and 3/5. With none it is red and shows 0/5. The
    // closing colour tag sits in max, so both branches end the colour they open.
    jiJingZhuangTaiText->setText(n > 0 ? GameDatas::GreenColor + QStringLiteral("基金规模: ") +
                                             CommonDefine::NumberToString(config.juanXianJinE * n) +
                                             QStringLiteral("元（") + dengJi + QString::number(n) + max
                                       : GameDatas::RedColor + QStringLiteral("基金未成立（") + dengJi +
                                             QStringLiteral("0") + max);
}

void PerErTongJiBingItem::OnZhongJiClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!zhongJiData || !guanAiErTongPanel_ || !guanAiErTongPanel_->IsOpen() || !GameDatas::yiYuan) return;
    const ZhongJiData& z = *zhongJiData;
    const KeShi* erKe = GameDatas::FindKeShi(enKeShi::ErKe);
    // A level equal to the required one is enough: where 3 is needed, 3 passes and 2 is refused. A
    // department that is not found counts as too low.
    if (!erKe || erKe->keYanDengJi < z.keYanDengJi) {
        Dialog().ShowPanel(
            kQueDing,
            QStringLiteral("需要") + GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(enKeShi::ErKe)) +
                QStringLiteral("的科研等级不小于") +
                GameDatas::TeShuXinXi(QString::number(z.keYanDengJi) + QStringLiteral("级")) +
                QStringLiteral("时才可以成立") +
                GameDatas::TeShuXinXi(z.zhongJiName + QStringLiteral("专项基金")) + QStringLiteral("。"));
        return;
    }
    const std::int64_t jinE = Config(z).juanXianJinE;
    // The count picks the wording only: 0 asks about founding the fund, a higher count about a
    // further donation. The price and the path of the answer are the same for both.
    const int ciShu = GuanAiErTongPanel::GetJuanXianCiShu(z.zhongJiId);
    const QString jiJin = GameDatas::TeShuXinXi(z.zhongJiName + QStringLiteral("专项基金"));
    const QString qian = GameDatas::TeShuXinXi(CommonDefine::NumberToString(jinE) + QStringLiteral("元"));
    // Asked also of a full fund: the refusal comes with the answer.
    const QString text =
        ciShu > 0 ? QStringLiteral("是否向") + jiJin + QStringLiteral("捐款") + qian +
                        QStringLiteral("用于贫困家庭儿童的") + GameDatas::TeShuXinXi(z.zhongJiName) +
                        QStringLiteral("专项治疗。")
                  : QStringLiteral("是否花费") + qian + QStringLiteral("用于成立") + jiJin +
                        QStringLiteral("，专项基金成立后，患") + GameDatas::TeShuXinXi(z.zhongJiName) +
                        QStringLiteral("的贫困家庭儿童可使用该笔基金") +
                        GameDatas::TeShuXinXi(QStringLiteral("进行及时有效的治疗")) + QStringLiteral("。");
    // If the row is destroyed before the answer comes, this guarded pointer is null and the answer
    // is dropped.
    QPointer<PerErTongJiBingItem> self(this);
    Dialog().ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("确  认")}, text,
        [self](const std::any& obj, int id) {
            if (self) self->JuanXianSelect(obj, id);
        },
        JuanXian{zhongJiData, jinE, ciShu});
}

void PerErTongJiBingItem::JuanXianSelect(const std::any& obj, int clickButtonId) {
    // The pointer form of any_cast gives null for a foreign payload instead of throwing. Button 1
    // is the second one, confirm; any other id ends here with nothing changed.
    const auto* juanXian = std::any_cast<JuanXian>(&obj);
    if (clickButtonId != 1 || !juanXian || !juanXian->zhongJiData || !guanAiErTongPanel_ ||
        !guanAiErTongPanel_->IsOpen() || !GameDatas::erTongGuanAiJiJinDatas)
        return;
    const ZhongJiData& z = *juanXian->zhongJiData;
    const QString jiJin = GameDatas::TeShuXinXi(z.zhongJiName + QStringLiteral("专项基金"));
    if (GuanAiErTongPanel::IsManJiJin(z)) {
        Dialog().ShowPanel(kQueDing, jiJin + QStringLiteral("已达最大规模，无法继续捐款！"));
        return;
    }
    const int ciShu = GuanAiErTongPanel::GetJuanXianCiShu(z.zhongJiId);
    // If the question was asked at 2 donations and a first answer made it 3, a second answer still
    // carries 2 and ends here silently.
    if (ciShu != juanXian->ciShu) return;
    // Lives until the method returns, so the change of money and the save of the new count fall
    // within one batch.
    GameDatas::SaveBatch batch;
    // The negative amount is a withdrawal, and it is the sum shown in the question. The count is
    // raised only after this succeeds, so a refusal leaves the fund as it was.
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-juanXian->juanXianJinE,
                                                            enTongGuanTongJiZiJinType::erTongGuanAiJiJin)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法向基金捐款！"));
        return;
    }
    (*GameDatas::erTongGuanAiJiJinDatas)[z.zhongJiId] = ciShu + 1;
    GameDatas::SaveErTongGuanAiJiJinData();
    // ciShu still holds the count from before this donation, so 0 means that the fund has just
    // been founded.
    const QString kaiTou = ciShu > 0 ? QStringLiteral("向") + jiJin + QStringLiteral("捐款成功，")
                                     : jiJin + QStringLiteral("正式成立，");
    // From here on the code uses only locals and the record held by the answer, no member of this
    // row.
    guanAiErTongPanel_->RefreshPanel();
    Dialog().ShowPanel(kQueDing, kaiTou + QStringLiteral("许多") + GameDatas::TeShuXinXi(z.zhongJiName) +
                                     QStringLiteral("患者慕名而来！"));
}

}  // namespace jcyl
