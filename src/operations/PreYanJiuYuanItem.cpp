#include "operations/PreYanJiuYuanItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "operations/JiShuYanJiuPanel.h"

namespace jcyl {

PreYanJiuYuanItem::PreYanJiuYuanItem(JiShuYanJiuPanel* jiShuYanJiuPanel, const std::shared_ptr<YiSheng>& y,
                                     QObject* parent)
    : QObject(parent),
      renYuanNameText(new ui::Text(this)),
      leftValueText(new ui::CaptionedText(this)),
      rightValueText(new ui::CaptionedText(this)),
      jiShuYanJiuPanel_(jiShuYanJiuPanel) {
    renYuanNameText->setFontSize(42);
    renYuanNameText->setBold(true);
    renYuanNameText->setColor(QColor(0xf6, 0xdc, 0x9c));
    for (ui::CaptionedText* t : {leftValueText, rightValueText}) {
        t->setFontSize(32);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    SetYiShengData(y);
}

PreYanJiuYuanItem::~PreYanJiuYuanItem() = default;

int PreYanJiuYuanItem::YsId() const {
    return yiSheng ? yiSheng->ysId : 0;
}

void PreYanJiuYuanItem::SetYiShengData(const std::shared_ptr<YiSheng>& y) {
    yiSheng = y;
    if (!y) return;
    y->RefreshZhiYuLvs();
    RefreshYiShengName();
    leftValueText->SetLines({
        {QStringLiteral("临床职称"), CommonDefine::GetEnumDescription(y->linChuangZhiCheng)},
        {QStringLiteral("学历"), CommonDefine::GetEnumDescription(y->xueLi)},
        {QStringLiteral("月薪"),
         CommonDefine::NumberToString(y->GetYiShengXinZi()) + QStringLiteral("元/月")},
    });
    const XueLiLinChuangData* kaoShi = y->GetXueLiLinChuangData();
    const QString nianXian = y->linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi || !kaoShi
                                 ? QStringLiteral("-")
                                 : QString::number(kaoShi->zhiWuNianXian);
    rightValueText->SetLines({
        {QStringLiteral("工龄"), QString::number(y->GetGongZuoNianXian()) + QStringLiteral("年")},
        {QStringLiteral("任职年限"), QString::number(y->GetZhiWuNianXian()) + QStringLiteral("/") + nianXian},
        {QStringLiteral("教学职称"), CommonDefine::GetEnumDescription(y->jiaoXueZhiCheng)},
    });
}

void PreYanJiuYuanItem::RefreshYiShengName() {
    if (!yiSheng) return;
    renYuanNameText->setText(yiSheng->renYuanName + QStringLiteral("-") + QString::number(yiSheng->GetAge()) +
                             QStringLiteral("岁"));
}

void PreYanJiuYuanItem::OnYiShengClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (yiSheng && jiShuYanJiuPanel_) jiShuYanJiuPanel_->DoShowXiangQingBk(yiSheng);
}

}  // namespace jcyl
