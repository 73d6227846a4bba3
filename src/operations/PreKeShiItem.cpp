#include "operations/PreKeShiItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "operations/KeShiPanel.h"

namespace jcyl {

namespace {

const QString kYuanMeiYue = QStringLiteral("元/月");

QString Money(std::int64_t value) {
    return CommonDefine::NumberToString(value) + kYuanMeiYue;
}

// Last month's figures exist from the first monthly report on, the 15th of the hospital's first February.
bool YouShangYueShouYi() {
    // With TongJiRi at 15, 14 February of year 1 gives false, while 15 February, March and January
    // of year 2 give true. The hospital must be loaded, as yiYuan is used without a test.
    const YiYuanShiJian t = GameDatas::yiYuan->GetYiYuanCunHuoShiJian();
    return !(t.year == 1 && (t.month == 1 || (t.month == 2 && t.day < GameDatas::TongJiRi)));
}

}  // namespace

PreKeShiItem::PreKeShiItem(KeShiPanel* keShiPanel, const KeShi& k, QObject* parent)
    : Element(parent),
      keShi(k.eKeShi),
      keShiNameText(new ui::Text(this)),
      keShiFlgImage(new ui::Image(this)),
      keShiDengJiImage(new ui::Image(this)),
      leftValueText(new ui::CaptionedText(this)),
      rightValueText(new ui::CaptionedText(this)),
      ceLueFlg(new ui::Group(this)),
      keYanFlg(new ui::Group(this)),
      keShiFanMangDuZhiDao(new ui::Group(this)),
      keShiPanel_(keShiPanel) {
    keShiNameText->setFontSize(44);
    keShiNameText->setColor(QColor(0xf6, 0xdc, 0x9c));
    for (ui::Text* t : {leftValueText, rightValueText}) {
        t->setFontSize(kFontSize);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The element tree is set apart from the QObject parent, which decides ownership. Without a
    // panel the row stays outside the panel's tree.
    if (keShiPanel) setParentElement(keShiPanel->panelGo);
    keShiFanMangDuZhiDao->setParentElement(this);
    // The handler is given by name, so the string has to follow any renaming of the method.
    onClick().SetHandler(this, "OnKeShiButtonClick");
    SetKeShi(k);
}

PreKeShiItem::~PreKeShiItem() = default;

QStringList PreKeShiItem::FlagNames() {
    return {QStringLiteral("策略"), QStringLiteral("科研中")};
}

void PreKeShiItem::SetKeShi(const KeShi& k) {
    keShiNameText->setText(CommonDefine::GetEnumDescription(k.eKeShi));
    keShiFlgImage->setSource(QStringLiteral("KeShiFlg/") + QString::number(ToInt(k.eKeShi)));
    keShiDengJiImage->setSource(QStringLiteral("KeShiDengJiImage/") + QString::number(ToInt(k.keShiDengJi)));

    const std::int64_t gongZi = k.GetKeShiGongZi();
    const std::int64_t weiHu = k.GetWeiHuFeiYong();
    QString shouYi = QStringLiteral("-") + kYuanMeiYue;
    QString liRun = shouYi;
    if (YouShangYueShouYi()) {
        const std::int64_t shangYue = GameDatas::tongJi ? GameDatas::tongJi->GetShangYueShouYi(k.eKeShi) : 0;
        shouYi = Money(shangYue);
        liRun = Money(shangYue - gongZi - weiHu);
    }
    QString keYan =
        QString::number(k.keYanDengJi) + QStringLiteral("/") + QString::number(GameDatas::maxKeYanDengJi);
    keYan += k.keYanDengJi >= GameDatas::maxKeYanDengJi
                 ? QStringLiteral(" （-）")
                 : QStringLiteral(" （") + CommonDefine::DoubleToString(k.GetKeYanChengGongLv() * 100) +
                       QStringLiteral("%）");
    leftValueText->SetLines({
        {QStringLiteral("科室工资"), Money(gongZi)},
        {QStringLiteral("维护费用"), Money(weiHu)},
        {QStringLiteral("上月收入"), shouYi},
        {QStringLiteral("上月利润"), liRun},
        {QStringLiteral("科研等级"), keYan},
    });

    const auto all = k.GetKeShiYiShengs();
    QList<ui::CaptionedText::Line> right;
    for (int t = ToInt(enLinChuangZhiCheng::ZhuYuanYiShi); t <= ToInt(enLinChuangZhiCheng::ZhuRenYiShi);
         ++t) {
        int zuoZhen = 0, quanBu = 0;
        for (const auto& y : all) {
            if (ToInt(y->linChuangZhiCheng) != t) continue;
            ++quanBu;
            if (y->isZuoZhen) ++zuoZhen;
        }
        right.append({CommonDefine::GetEnumDescription(static_cast<enLinChuangZhiCheng>(t)),
                      QString::number(zuoZhen) + QStringLiteral("/") + QString::number(quanBu) +
                          QStringLiteral("人")});
    }
    right.append({QStringLiteral("繁忙度"),
                  k.IsChaoFuHe() ? CommonDefine::JingGao(k.GetKeShiFanMangDu()) : k.GetKeShiFanMangDu()});
    rightValueText->SetLines(right);

    ceLueFlg->setVisible(k.isCeLue);
    keYanFlg->setVisible(k.IsKeYan());
}

void PreKeShiItem::OnKeShiButtonClick() {
    ui::ClickScope click(this);
    GameManager::gameManagerInsta->PlayButtonAudio();
    // A row made without a panel plays the sound and opens nothing.
    if (keShiPanel_) keShiPanel_->DoShowXiangQingBk(keShi);
}

}  // namespace jcyl
