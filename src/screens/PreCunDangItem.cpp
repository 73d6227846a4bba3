#include "screens/PreCunDangItem.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "screens/CunDangPanel.h"
#include "store/SaveKeys.h"

namespace jcyl {

PreCunDangItem::PreCunDangItem(CunDangPanel& cunDangPanel, int layoutIndex, QObject* parent)
    : QObject(parent),
      youCunDangGo(new ui::Group(this)),
      wuCunDangGo(new ui::Group(this)),
      sunHuaiCunDangGo(new ui::Group(this)),
      yiYuanNameText(new ui::Text(this)),
      yiYuanDengJiText(new ui::Text(this)),
      jingYingShiChangText(new ui::Text(this)),
      jiXianFlgGo(new ui::Image(this)),
      poChanFlgGo(new ui::Image(this)),
      wuCunDangText(new ui::Text(this)),
      sunHuaiText(new ui::Text(this)),
      huiFuBeiFenButton(new ui::Button(this)),
      cunDangPanel_(cunDangPanel) {
    setObjectName(QString::number(layoutIndex));
    yiYuanNameText->setFontSize(52);
    yiYuanNameText->setBold(true);
    yiYuanDengJiText->setFontSize(38);
    yiYuanDengJiText->setColor(QColor(0xca, 0x8f, 0x43));
    jingYingShiChangText->setFontSize(36);
    jingYingShiChangText->setColor(QColor(0xcb, 0xd5, 0xe1));
    jiXianFlgGo->setSource(QStringLiteral("cundang/jixian"));
    poChanFlgGo->setSource(QStringLiteral("cundang/pochan"));
    wuCunDangText->setFontSize(46);
    wuCunDangText->setColor(QColor(0xdf, 0xf5, 0xf0));
    wuCunDangText->setText(QStringLiteral("新建存档"));
    sunHuaiText->setFontSize(36);
    sunHuaiText->setAlignment(int(Qt::AlignLeft | Qt::AlignVCenter));
    huiFuBeiFenButton->setLabel(QStringLiteral("恢复备份"));
    huiFuBeiFenButton->setVisible(false);
    ShowLook(wuCunDangGo);
}

void PreCunDangItem::ShowLook(ui::Group* look) {
    for (ui::Group* g : {youCunDangGo, wuCunDangGo, sunHuaiCunDangGo})
        g->setVisible(g == look);
}

void PreCunDangItem::UseOwnCunDang() {
    const int index = objectName().toInt();
    if (index != cunDangIndex_) {
        cunDangIndex_ = index;
        emit cunDangIndexChanged();
    }
    GameDatas::currentCunDangIndex = cunDangIndex_;
    GameDatas::saveKeys = std::make_shared<SaveKeys>();
}

void PreCunDangItem::GetCunDangYiYuanData() {
    UseOwnCunDang();
    GameDatas::ReadYiYuanData();
}

bool PreCunDangItem::RefreshCunDangItem() {
    // A slot with a value that cannot be read is never opened; checking it reads every key but leaves the
    // open state as it was.
    const CunDangState state = GameDatas::CheckCunDang(objectName().toInt());
    if (state.IsDamaged()) {
        const bool youBeiFen = GameDatas::CheckBeiFen(objectName().toInt()).has_value();
        UseOwnCunDang();
        sunHuaiText->setText(
            QStringLiteral("<color=#ff0000>存档已损坏</color>\r\n<color=#cbd5e1>无法读取的数据：") +
            state.damagedKey +
            (youBeiFen ? QStringLiteral("\r\n可恢复备份或删除此存档</color>")
                       : QStringLiteral("\r\n只能删除此存档</color>")));
        huiFuBeiFenButton->setVisible(youBeiFen);
        ShowLook(sunHuaiCunDangGo);
        return true;
    }
    // An empty slot has a backup only when the store lost its hospital (a store file that did not read and
    // was started anew): deleting a slot deletes its backup, founding one deletes any left.
    huiFuBeiFenButton->setVisible(state.kind == CunDangState::Kind::Empty &&
                                  GameDatas::CheckBeiFen(objectName().toInt()).has_value());
    GetCunDangYiYuanData();
    // Reading the running time reads the record again and replaces GameDatas::yiYuan; this keeps it alive.
    const std::shared_ptr<YiYuan> yiYuan = GameDatas::yiYuan;
    if (!yiYuan) {
        isJiXianMoShi_ = false;
        ShowLook(wuCunDangGo);
        return false;
    }
    huiFuBeiFenButton->setVisible(false);
    isJiXianMoShi_ = yiYuan->isJiXianMoShi;
    jiXianFlgGo->setVisible(yiYuan->isJiXianMoShi);
    yiYuanNameText->setText(yiYuan->yiYuanName);
    yiYuanDengJiText->setText(CommonDefine::GetEnumDescription(yiYuan->yiYuanDengJi));
    jingYingShiChangText->setText(yiYuan->GetYiYuanCunHuoShiJian(cunDangIndex_).ShiJianToString());
    poChanFlgGo->setVisible(yiYuan->isPoChan);
    ShowLook(youCunDangGo);
    return true;
}

void PreCunDangItem::OnHuiFuBeiFenClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!cunDangPanel_.Shows(cunDangPanel_.cunDangGrid) || youCunDangGo->visible() ||
        !huiFuBeiFenButton->visible())
        return;
    cunDangPanel_.ShowHuiFuBeiFen(cunDangIndex_, IsSunHuai());
}

void PreCunDangItem::OnCunDangClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!cunDangPanel_.Shows(cunDangPanel_.cunDangGrid)) return;
    if (IsSunHuai())
        cunDangPanel_.ShowSunHuaiCunDang(cunDangIndex_, huiFuBeiFenButton->visible());
    else if (IsKong() && huiFuBeiFenButton->visible())
        cunDangPanel_.ShowXinJianShanChuBeiFen(cunDangIndex_);
    else if (IsKong())
        cunDangPanel_.ShowYiYuanNameShuRuPanel(cunDangIndex_);
    else
        cunDangPanel_.ShowCunDangXiangQing(cunDangIndex_, yiYuanNameText->text(), isJiXianMoShi_);
}

}  // namespace jcyl
