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
    const YiYuanShiJian t = GameDatas::yiYuan->GetYiYuanCunHuoShiJian();
    return !(t.year == 1 && (t.month == 1 || (t.month == 2 && t.day < GameDatas::TongJiRi)));
}

QString LeftCaptions() {
    return QStringList{QStringLiteral("科室工资"), QStringLiteral("维护费用"), QStringLiteral("上月收入"),
                       QStringLiteral("上月利润"), QStringLiteral("科研等级")}
        .join(GameDatas::lineChar);
}

QString RightCaptions() {
    QStringList lines;
    for (int t = ToInt(enLinChuangZhiCheng::ZhuYuanYiShi); t <= ToInt(enLinChuangZhiCheng::ZhuRenYiShi); ++t)
        lines << CommonDefine::GetEnumDescription(static_cast<enLinChuangZhiCheng>(t));
    lines << QStringLiteral("繁忙度");
    return lines.join(GameDatas::lineChar);
}

}  // namespace

PreKeShiItem::PreKeShiItem(KeShiPanel* keShiPanel, const KeShi& k, QObject* parent)
    : QObject(parent),
      keShi(k.eKeShi),
      keShiNameText(new ui::Text(this)),
      keShiFlgImage(new ui::Image(this)),
      keShiDengJiImage(new ui::Image(this)),
      leftCaptionText(new ui::Text(this)),
      leftValueText(new ui::Text(this)),
      rightCaptionText(new ui::Text(this)),
      rightValueText(new ui::Text(this)),
      ceLueFlg(new ui::Group(this)),
      keYanFlg(new ui::Group(this)),
      keShiFanMangDuZhiDao(new ui::Group(this)),
      keShiPanel_(keShiPanel) {
    keShiNameText->setFontSize(44);
    keShiNameText->setColor(QColor(0xf6, 0xdc, 0x9c));
    for (ui::Text* t : {leftCaptionText, leftValueText, rightCaptionText, rightValueText}) {
        t->setFontSize(kFontSize);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (ui::Text* t : {leftCaptionText, rightCaptionText})
        t->setColor(QColor(0xca, 0x8f, 0x43));
    leftCaptionText->setText(LeftCaptions());
    rightCaptionText->setText(RightCaptions());
    keShiFanMangDuZhiDao->setVisible(false);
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
    QStringList left{Money(gongZi), Money(weiHu)};
    if (YouShangYueShouYi()) {
        const std::int64_t shouYi = GameDatas::tongJi ? GameDatas::tongJi->GetShangYueShouYi(k.eKeShi) : 0;
        left << Money(shouYi) << Money(shouYi - gongZi - weiHu);
    } else {
        left << QStringLiteral("-") + kYuanMeiYue << QStringLiteral("-") + kYuanMeiYue;
    }
    QString keYan =
        QString::number(k.keYanDengJi) + QStringLiteral("/") + QString::number(GameDatas::maxKeYanDengJi);
    keYan += k.keYanDengJi >= GameDatas::maxKeYanDengJi
                 ? QStringLiteral(" （-）")
                 : QStringLiteral(" （") + CommonDefine::DoubleToString(k.GetKeYanChengGongLv() * 100) +
                       QStringLiteral("%）");
    left << keYan;
    leftValueText->setText(left.join(GameDatas::lineChar));

    const auto all = k.GetKeShiYiShengs();
    QStringList right;
    for (int t = ToInt(enLinChuangZhiCheng::ZhuYuanYiShi); t <= ToInt(enLinChuangZhiCheng::ZhuRenYiShi);
         ++t) {
        int zuoZhen = 0, quanBu = 0;
        for (const auto& y : all) {
            if (ToInt(y->linChuangZhiCheng) != t) continue;
            ++quanBu;
            if (y->isZuoZhen) ++zuoZhen;
        }
        right << QString::number(zuoZhen) + QStringLiteral("/") + QString::number(quanBu) +
                     QStringLiteral("人");
    }
    right << k.GetKeShiFanMangDu();
    rightValueText->setText(right.join(GameDatas::lineChar));

    ceLueFlg->setVisible(k.isCeLue);
    keYanFlg->setVisible(k.IsKeYan());
}

void PreKeShiItem::OnKeShiButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (keShiPanel_) keShiPanel_->DoShowXiangQingBk(keShi);
}

}  // namespace jcyl
