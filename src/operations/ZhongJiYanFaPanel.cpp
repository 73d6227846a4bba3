#include "operations/ZhongJiYanFaPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "operations/GongNengFanHui.h"
#include "operations/KeShiPanel.h"
#include "operations/PreZhongJiItem.h"
#include "screens/KeShiYeQianManager.h"

namespace jcyl {

namespace {

bool YiWanCheng(const ZhongJiData& data) {
    if (!GameDatas::zhongJiYanJiuDatas) return false;
    auto record = GameDatas::zhongJiYanJiuDatas->find(data.zhongJiId);
    return record != GameDatas::zhongJiYanJiuDatas->end() &&
           record->second->shouQuanType != enZhongJiShouQuanType::NULL_;
}

}  // namespace

ZhongJiYanFaPanel::ZhongJiYanFaPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      keShiYeQianManager(new KeShiYeQianManager(this)),
      scrollView(new ui::ScrollView(this)),
      gridLayoutGroup(new ui::Grid(this)) {
    titleText->setText(QStringLiteral("重疾研究"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    gridLayoutGroup->setCellHeight(kItemHeight);
    gridLayoutGroup->setSpacingY(kItemSpacing);
}

ZhongJiYanFaPanel::~ZhongJiYanFaPanel() = default;

QList<QObject*> ZhongJiYanFaPanel::ZhongJiItemGoList() const {
    QList<QObject*> list;
    for (PreZhongJiItem* item : zhongJiItemGoList)
        list.append(item);
    return list;
}

void ZhongJiYanFaPanel::ShowPanel() {
    if (IsOpen() || !GameDatas::yiYuan) return;
    BasePanel::ShowPanel();
    keShiYeQianManager->SetYeQianData(
        enKeShiYeQianType::ZhongJiYanFa, [this] { DoKeShiYeQianClick(); }, KeShiPanel::AllKeShis());
    keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_);
}

void ZhongJiYanFaPanel::DoKeShiYeQianClick() {
    RefreshPanel();
    scrollView->ScrollToTop();
}

std::vector<std::shared_ptr<ZhongJiData>> ZhongJiYanFaPanel::GetZhongJiList(enKeShi eKeShi) {
    std::vector<std::shared_ptr<ZhongJiData>> list;
    auto projects = GameDatas::zhongJiDatas_KeShi.find(eKeShi);
    if (projects == GameDatas::zhongJiDatas_KeShi.end()) return list;
    for (const auto& z : projects->second)
        if (z->keYanDengJi >= GameDatas::ZhongJiYanFaKeYanDengJi) list.push_back(z);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const bool wanChengA = YiWanCheng(*a), wanChengB = YiWanCheng(*b);
        if (wanChengA != wanChengB) return wanChengB;
        return wanChengA ? a->zhongJiId > b->zhongJiId : a->zhongJiId < b->zhongJiId;
    });
    return list;
}

void ZhongJiYanFaPanel::RefreshPanel() {
    // The views may still be drawing the old entries in this frame; they go once it is over.
    for (PreZhongJiItem* item : zhongJiItemGoList)
        item->deleteLater();
    zhongJiItemGoList.clear();
    for (const auto& z : GetZhongJiList(keShiYeQianManager->CurrentKeShi())) {
        auto* item = new PreZhongJiItem(this, this);
        item->SetZhongJiData(z);
        zhongJiItemGoList.append(item);
    }
    const auto n = static_cast<double>(zhongJiItemGoList.size());
    scrollView->setContentHeight(n > 0 ? kItemHeight + (kItemHeight + kItemSpacing) * (n - 1) : 0);
    emit listChanged();
}

void ZhongJiYanFaPanel::OnBackButtonClick() {
    GongNengFanHui(*this);
}

}  // namespace jcyl
