#include "staff/PreRenYuanItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/EditRenYuanNamePanel.h"
#include "staff/RenYuanPanel.h"

namespace jcyl {

PreRenYuanItem::PreRenYuanItem(RenYuanPanel* renYuanPanel, QObject* parent)
    : QObject(parent),
      renYuanBkGo(new ui::Group(this)),
      renYuanNameText(new ui::Text(this)),
      leftValueText(new ui::CaptionedText(this)),
      rightValueText(new ui::CaptionedText(this)),
      beiKaoFlgGo(new ui::Group(this)),
      daiDingFlgGo(new ui::Group(this)),
      peiYangFlgGo(new ui::Group(this)),
      yanJiuFlgGo(new ui::Group(this)),
      jiaoXueFlgGo(new ui::Group(this)),
      renYuanPanel_(renYuanPanel) {
    if (renYuanPanel) renYuanBkGo->setParentElement(renYuanPanel->panelGo);
    renYuanBkGo->onClick().SetHandler(this, "OnButtonClick");
    renYuanNameText->setFontSize(42);
    renYuanNameText->setBold(true);
    leftValueText->setFontSize(32);
    leftValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightValueText->setFontSize(32);
    rightValueText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Appending in ascending order is what lets SetYiShengData and QML find mood n at index n - 1.
    // The icons stay hidden until a doctor is set.
    for (int n = 1; n <= kQingXuShu; ++n) {
        auto* icon = new ui::Image(this);
        icon->setSource(QStringLiteral("staff/QingXu") + QString::number(n));
        icon->setVisible(false);
        rightFlgList.append(icon);
    }
}

PreRenYuanItem::~PreRenYuanItem() = default;

QStringList PreRenYuanItem::FlagNames() {
    return {QStringLiteral("备考"), QStringLiteral("待定"), QStringLiteral("培养"), QStringLiteral("研究员"),
            QStringLiteral("教学")};
}

QStringList PreRenYuanItem::QingXuNames() {
    QStringList names;
    for (int n = 1; n <= kQingXuShu; ++n)
        names.append(CommonDefine::GetEnumDescription(static_cast<enYiShengQingXu>(n)));
    return names;
}

int PreRenYuanItem::YsId() const {
    return yiSheng ? yiSheng->ysId : 0;
}

void PreRenYuanItem::SetYiShengData(const std::shared_ptr<YiSheng>& y) {
    yiSheng = y;
    emit yiShengChanged();
    if (!y) return;
    y->RefreshZhiYuLvs();
    RefreshYiShengName();

    leftValueText->SetLines({
        {QStringLiteral("临床职称"), CommonDefine::GetEnumDescription(y->linChuangZhiCheng)},
        {QStringLiteral("学历"), CommonDefine::GetEnumDescription(y->xueLi)},
        {QStringLiteral("教学职称"), CommonDefine::GetEnumDescription(y->jiaoXueZhiCheng)},
        {QStringLiteral("月薪"),
         CommonDefine::NumberToString(y->GetYiShengXinZi()) + QStringLiteral("元/月")},
        {QStringLiteral("培养次数"), QString::number(y->peiYangCiShu) + QStringLiteral("/") +
                                         QString::number(GameDatas::maxPeiYangCiShu) + QStringLiteral("次")},
    });

    const bool isZhuRen = y->linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi;
    const XueLiLinChuangData* kaoShi = y->GetXueLiLinChuangData();
    const QString nianXian =
        isZhuRen || !kaoShi ? QStringLiteral("-") : QString::number(kaoShi->zhiWuNianXian);
    const int man = y->GetManGongZuoQiangDu();
    const QString qiangDu =
        y->addGongZuoQiangDu > 0
            ? QString::number(y->gongZuoQiangDu - y->addGongZuoQiangDu) + QStringLiteral("<color=#ff0000>+") +
                  QString::number(y->addGongZuoQiangDu) + QStringLiteral("</color>/") + QString::number(man)
            : QString::number(y->gongZuoQiangDu) + QStringLiteral("/") + QString::number(man);
    // Over his capacity, the whole figure warns (28/20).
    const QString qiangDuText = y->gongZuoQiangDu > man ? CommonDefine::JingGao(qiangDu) : qiangDu;
    const QString kaoShiZhiShu =
        isZhuRen || !kaoShi
            ? QStringLiteral("-")
            : QString::number(RoundToInt64(kaoShi->GetShengJiGaiLv(*y, true) * 100)) + QStringLiteral("%");
    rightValueText->SetLines({
        {QStringLiteral("科室"), CommonDefine::GetEnumDescription(y->ekeShi)},
        {QStringLiteral("工龄"), QString::number(y->GetGongZuoNianXian()) + QStringLiteral("年")},
        {QStringLiteral("任职年限"), QString::number(y->GetZhiWuNianXian()) + QStringLiteral("/") + nianXian},
        {QStringLiteral("工作强度"), qiangDuText},
        {QStringLiteral("考试指数"), kaoShiZhiShu},
    });

    beiKaoFlgGo->setVisible(false);
    daiDingFlgGo->setVisible(false);
    if (y->isBaoMing && GameDatas::yiYuan) {
        const QDate today = GameDatas::yiYuan->yiYuanDateTimeNow;
        const QDate kaoShiRi = QDate::fromString(GameDatas::ZhiChengKaoShiRi, QStringLiteral("M/d"));
        const bool beiKao = today.month() < kaoShiRi.month() ||
                            (today.month() == kaoShiRi.month() && today.day() <= kaoShiRi.day());
        (beiKao ? beiKaoFlgGo : daiDingFlgGo)->setVisible(true);
    }
    peiYangFlgGo->setVisible(y->IsPeiYang());
    yanJiuFlgGo->setVisible(y->isYanJiuYuan);
    jiaoXueFlgGo->setVisible(y->IsJiaoXue());
    for (int n = 1; n <= kQingXuShu; ++n)
        rightFlgList[n - 1]->setVisible(y->HasQingXu(static_cast<enYiShengQingXu>(n)));
}

void PreRenYuanItem::RefreshYiShengName() {
    if (!yiSheng) return;
    renYuanNameText->setText(yiSheng->renYuanName + QStringLiteral("-") + QString::number(yiSheng->GetAge()) +
                             QStringLiteral("岁"));
}

void PreRenYuanItem::OnButtonClick() {
    ui::ClickScope click(renYuanBkGo);
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (yiSheng) renYuanPanel_->DoRenYuanClick(yiSheng);
}

// Explains a mood in a dialog with a single button and no callback. Values outside 1 to 9 are
// dropped before the cast; moods 1 to 4 appear in red, 5 to 9 in green.
void PreRenYuanItem::OnQingXuClick(int p) {
    GameManager* gm = GameManager::gameManagerInsta;
    if (p < 1 || p > kQingXuShu) return;
    const auto qingXu = static_cast<enYiShengQingXu>(p);
    gm->selectPanel->ShowPanel(
        {QStringLiteral("确  定")},
        (p > 4 ? QStringLiteral("<color=#00aa00>") : QStringLiteral("<color=#ff0000>")) +
            CommonDefine::GetEnumDescription(qingXu) + QStringLiteral("</color>"));
}

void PreRenYuanItem::OnRenYuanNameClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    // The editor receives the row rather than the doctor, and opens only while the list itself is
    // open.
    if (yiSheng && renYuanPanel_->IsOpen()) gm->editRenYuanNamePanel->ShowPanel(this);
}

QList<QObject*> PreRenYuanItem::RightFlgList() const {
    QList<QObject*> list;
    for (ui::Image* icon : rightFlgList)
        list.append(icon);
    return list;
}

}  // namespace jcyl
