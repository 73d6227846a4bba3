/*
 * Fills one row of the interview list from a candidate and reports taps on it to the panel.
 * SetYiShengData looks up the candidate's department and compares his clinical title, teaching
 * title and education with the best doctor there in that one respect. OnItemClick then hands the
 * stored candidate to MianShiPanel.
 */
#include "staff/PreMianShiRenYuanItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/MianShiPanel.h"

namespace jcyl {

namespace {
const QString kGao = QStringLiteral("<color=#00ff00>(高)</color>");
}

PreMianShiRenYuanItem::PreMianShiRenYuanItem(MianShiPanel* mianShiPanel, QObject* parent)
    : Element(parent),
      renYuanNameText(new ui::Text(this)),
      leftValueText(new ui::CaptionedText(this)),
      rightValueText(new ui::CaptionedText(this)),
      mianShiPanel_(mianShiPanel) {
    if (mianShiPanel) setParentElement(mianShiPanel->panelGo);
    onClick().SetHandler(this, "OnItemClick");
    renYuanNameText->setFontSize(42);
    renYuanNameText->setBold(true);
    leftValueText->setFontSize(34);
    leftValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightValueText->setFontSize(34);
    rightValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

PreMianShiRenYuanItem::~PreMianShiRenYuanItem() = default;

int PreMianShiRenYuanItem::YsId() const {
    return yiSheng ? yiSheng->ysId : 0;
}

// With null the row drops its candidate and YsId returns 0, but the texts stay as they were.
void PreMianShiRenYuanItem::SetYiShengData(const std::shared_ptr<YiSheng>& y) {
    yiSheng = y;
    if (!y) return;
    const KeShi* keShi = GameDatas::FindKeShi(y->ekeShi);
    const bool youYiSheng = keShi && !keShi->GetKeShiYiShengs().empty();
    // Takes the department's best doctor and the member to compare. The mark needs a strictly
    // higher value: an equal title gets none, and neither does a candidate whose department has no
    // doctors to compare with.
    auto gao = [&](auto best, auto field) {
        return youYiSheng && best && (*best).*field < (*y).*field ? kGao : QString();
    };

    renYuanNameText->setText(y->renYuanName + QStringLiteral("-") + QString::number(y->renYuanAge) +
                             QStringLiteral("岁"));
    // The best doctors are looked up only when youYiSheng holds, because keShi may be null
    // otherwise; gao then receives nullptr and adds nothing.
    leftValueText->SetLines({
        {QStringLiteral("临床职称"), CommonDefine::GetEnumDescription(y->linChuangZhiCheng) +
                                         gao(youYiSheng ? keShi->GetMaxLinChuangZhiChengYiSheng() : nullptr,
                                             &YiSheng::linChuangZhiCheng)},
        {QStringLiteral("教学职称"),
         CommonDefine::GetEnumDescription(y->jiaoXueZhiCheng) +
             gao(youYiSheng ? keShi->GetMaxJiaoXueZhiChengYiSheng() : nullptr, &YiSheng::jiaoXueZhiCheng)},
        {QStringLiteral("月薪"),
         CommonDefine::NumberToString(y->GetYiShengXinZi()) + QStringLiteral("元/月")},
    });
    rightValueText->SetLines({
        {QStringLiteral("学历"),
         CommonDefine::GetEnumDescription(y->xueLi) +
             gao(youYiSheng ? keShi->GetMaxXueLiYiSheng() : nullptr, &YiSheng::xueLi)},
        {QStringLiteral("科室"), CommonDefine::GetEnumDescription(y->ekeShi)},
    });
}

void PreMianShiRenYuanItem::OnItemClick() {
    ui::ClickScope click(this);
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (yiSheng) mianShiPanel_->DoShowRenYuanXiangQing(yiSheng);
}

}  // namespace jcyl
