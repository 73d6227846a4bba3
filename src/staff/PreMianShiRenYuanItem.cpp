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
    : QObject(parent),
      renYuanNameText(new ui::Text(this)),
      leftValueText(new ui::Text(this)),
      rightValueText(new ui::Text(this)),
      mianShiPanel_(mianShiPanel) {
    renYuanNameText->setFontSize(42);
    leftValueText->setFontSize(34);
    leftValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightValueText->setFontSize(34);
    rightValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

PreMianShiRenYuanItem::~PreMianShiRenYuanItem() = default;

int PreMianShiRenYuanItem::YsId() const {
    return yiSheng ? yiSheng->ysId : 0;
}

void PreMianShiRenYuanItem::SetYiShengData(const std::shared_ptr<YiSheng>& y) {
    yiSheng = y;
    if (!y) return;
    const KeShi* keShi = nullptr;
    if (GameDatas::yiYuan) {
        auto it = GameDatas::yiYuan->playerkeShis.find(y->ekeShi);
        if (it != GameDatas::yiYuan->playerkeShis.end()) keShi = it->second.get();
    }
    const bool youYiSheng = keShi && !keShi->GetKeShiYiShengs().empty();
    auto gao = [&](auto best, auto field) {
        return youYiSheng && best && (*best).*field < (*y).*field ? kGao : QString();
    };

    renYuanNameText->setText(y->renYuanName + QStringLiteral("-") + QString::number(y->renYuanAge) +
                             QStringLiteral("岁"));
    leftValueText->setText(
        CommonDefine::GetEnumDescription(y->linChuangZhiCheng) +
        gao(youYiSheng ? keShi->GetMaxLinChuangZhiChengYiSheng() : nullptr, &YiSheng::linChuangZhiCheng) +
        QStringLiteral("\r\n") + CommonDefine::GetEnumDescription(y->jiaoXueZhiCheng) +
        gao(youYiSheng ? keShi->GetMaxJiaoXueZhiChengYiSheng() : nullptr, &YiSheng::jiaoXueZhiCheng) +
        QStringLiteral("\r\n") + CommonDefine::NumberToString(y->GetYiShengXinZi()) +
        QStringLiteral("元/月"));
    rightValueText->setText(CommonDefine::GetEnumDescription(y->xueLi) +
                            gao(youYiSheng ? keShi->GetMaxXueLiYiSheng() : nullptr, &YiSheng::xueLi) +
                            QStringLiteral("\r\n") + CommonDefine::GetEnumDescription(y->ekeShi));
}

void PreMianShiRenYuanItem::OnItemClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (yiSheng) mianShiPanel_->DoShowRenYuanXiangQing(yiSheng);
}

}  // namespace jcyl
