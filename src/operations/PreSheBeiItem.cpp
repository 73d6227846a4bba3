#include "operations/PreSheBeiItem.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"

namespace jcyl {

PreSheBeiItem::PreSheBeiItem(CaiGouPanel* caiGouPanel, QObject* parent)
    : QObject(parent),
      sheBeiFlgImage(new ui::Image(this)),
      yiPeiBeiFlg(new ui::Group(this)),
      yiPeiBeiText(new ui::Text(this)),
      sheBeiNameText(new ui::Text(this)),
      sheBeiJiaGeText(new ui::Text(this)),
      zhiYuLvTiShengText(new ui::Text(this)),
      caiGouPanel_(caiGouPanel) {
    sheBeiNameText->setFontSize(32);
    sheBeiJiaGeText->setFontSize(32);
    sheBeiJiaGeText->setColor(QColor(0xf6, 0xdc, 0x9c));
    // A narrow card wraps the price before its discount ("71,100元" / "（9折）"), never inside either.
    sheBeiJiaGeText->setKeepsWords(true);
    zhiYuLvTiShengText->setFontSize(26);
    zhiYuLvTiShengText->setColor(QColor(0x93, 0xf2, 0x79));
    for (ui::Text* t : {sheBeiNameText, zhiYuLvTiShengText}) {
        t->setWidth(CaiGouPanel::kCellWidth - 40);
        t->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    yiPeiBeiFlg->setVisible(false);
    yiPeiBeiText->setFontSize(26);
    yiPeiBeiText->setColor(QColor(0x93, 0xf2, 0x79));
    yiPeiBeiText->setVisible(false);
}

PreSheBeiItem::~PreSheBeiItem() = default;

void PreSheBeiItem::SetSheBeiData(const std::shared_ptr<SheBeiData>& data, bool buy) {
    sheBeiData = data;
    isBuy = buy;
    if (!data) return;
    const SheBeiJiBieConfigData& jiBie = GameDatas::sheBeiJiBieConfigDatas.at(data->sheBeiJiBie);
    sheBeiFlgImage->setSource(QStringLiteral("SheBeiFlg/") + QString::number(data->sheBeiId));
    sheBeiNameText->setText(data->GetSheBeiQuanMing());

    QString jiaGe = CommonDefine::NumberToString(data->sheBeiJiaGe) + QStringLiteral("元");
    if (caiGouPanel_ && caiGouPanel_->caiGouType == enCaiGouType::HeiShiCaiGou) {
        // The discount is counted against the catalogue's list price, not the offer's own.
        auto muBan = GameDatas::sheBeiDatas.find(data->sheBeiId);
        const float listPrice = muBan != GameDatas::sheBeiDatas.end()
                                    ? static_cast<float>(muBan->second->sheBeiJiaGe)
                                    : static_cast<float>(data->sheBeiJiaGe);
        const float zheKou =
            listPrice > 0 ? RoundHalfEvenF(static_cast<float>(data->sheBeiJiaGe) / listPrice, 1) * 10.0f
                          : 10.0f;
        jiaGe += QStringLiteral(" （") + CommonDefine::FloatToString(zheKou) + QStringLiteral("折）");
    }
    zhiYuLvTiShengText->setText(QStringLiteral("配备后提升对") + QString::number(jiBie.minJiBingDengJi) +
                                QStringLiteral("-") + QString::number(jiBie.maxJiBingDengJi) +
                                QStringLiteral("级疾病的治愈率"));

    if (isBuy) {
        const KeShi* keShi = GameDatas::FindKeShi(data->eKeShi);
        std::size_t count = 0;
        if (keShi)
            if (auto copies = keShi->keShiSheBeis.find(data->sheBeiId); copies != keShi->keShiSheBeis.end())
                count = copies->second.size();
        yiPeiBeiFlg->setVisible(count > 0);
        yiPeiBeiText->setText(QStringLiteral("已配备") + QString::number(count) + QStringLiteral("台"));
        yiPeiBeiText->setVisible(count > 0);
        sheBeiJiaGeText->setText(jiaGe);
        return;
    }
    yiPeiBeiFlg->setVisible(false);
    yiPeiBeiText->setVisible(false);
    const float baoFei = jiBie.baoFeiBingRenCount > 0
                             ? RoundHalfEvenF(static_cast<float>(data->zhiLiaoBingRenCount) /
                                                  static_cast<float>(jiBie.baoFeiBingRenCount),
                                              4)
                             : 0.0f;
    sheBeiJiaGeText->setText(QStringLiteral("报废进度: ") +
                             CommonDefine::FloatToString(std::min(baoFei, 1.0f) * 100.0f) +
                             QStringLiteral("%"));
}

void PreSheBeiItem::OnSheBeiClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    // On the department screen an item only sounds.
    if (!isBuy || !sheBeiData || !caiGouPanel_ || !caiGouPanel_->IsOpen()) return;
    const SheBeiData& s = *sheBeiData;
    QPointer<PreSheBeiItem> self(this);
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("确  认")},
        QStringLiteral("确认花费<color=#ca8f43>") + CommonDefine::NumberToString(s.sheBeiJiaGe) +
            QStringLiteral("元</color>人民币用于购买<color=#ca8f43>") +
            CommonDefine::GetEnumDescription(s.eKeShi) + QStringLiteral("</color>设备<color=#ca8f43>") +
            s.GetSheBeiQuanMing() + QStringLiteral("</color>？"),
        [self](const std::any& obj, int id) {
            if (self) self->DoBuySheBeiSelect(obj, id);
        },
        sheBeiData, 1);
}

void PreSheBeiItem::DoBuySheBeiSelect(const std::any& obj, int clickButtonId) {
    const auto* data = std::any_cast<std::shared_ptr<SheBeiData>>(&obj);
    if (clickButtonId != 1 || !data || !*data || !caiGouPanel_) return;
    caiGouPanel_->DoBuySheBei(*data);
}

}  // namespace jcyl
