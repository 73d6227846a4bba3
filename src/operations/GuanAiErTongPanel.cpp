/*
 * Builds the list of childhood disease funds anew each time the screen opens or RefreshPanel is
 * called. GetErTongJiBingList picks and orders the projects from the shared game data, using
 * IsManJiJin, which compares the donations counted so far with the limit of the disease level.
 * RefreshPanel turns the result into entries and sizes the scroll area to fit them.
 */
#include "operations/GuanAiErTongPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "operations/GongNengFanHui.h"
#include "operations/PerErTongJiBingItem.h"

namespace jcyl {

GuanAiErTongPanel::GuanAiErTongPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      scrollView(new ui::ScrollView(this)),
      gridLayoutGroup(new ui::Grid(this)) {
    titleText->setText(QStringLiteral("关爱儿童"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    gridLayoutGroup->setCellHeight(kItemHeight);
    gridLayoutGroup->setSpacingY(kItemSpacing);
}

GuanAiErTongPanel::~GuanAiErTongPanel() = default;

QList<QObject*> GuanAiErTongPanel::ErTongJiBingItemGoList() const {
    QList<QObject*> list;
    for (PerErTongJiBingItem* item : erTongJiBingItemGoList)
        list.append(item);
    return list;
}

void GuanAiErTongPanel::ShowPanel() {
    if (IsOpen() || !GameDatas::yiYuan) return;
    BasePanel::ShowPanel();
    RefreshPanel();
    scrollView->ScrollToTop();
}

int GuanAiErTongPanel::GetJuanXianCiShu(int zhongJiId) {
    if (!GameDatas::erTongGuanAiJiJinDatas) return 0;
    auto it = GameDatas::erTongGuanAiJiJinDatas->find(zhongJiId);
    return it != GameDatas::erTongGuanAiJiJinDatas->end() ? it->second : 0;
}

// A disease level without a configuration entry never counts as full, however many donations were
// made.
bool GuanAiErTongPanel::IsManJiJin(const ZhongJiData& data) {
    auto config = GameDatas::erTongGuanAiJiJinConfigDatas.find(data.jiBingDengJi);
    return config != GameDatas::erTongGuanAiJiJinConfigDatas.end() &&
           GetJuanXianCiShu(data.zhongJiId) >= config->second.maxJuanXianCiShu;
}

std::vector<std::shared_ptr<ZhongJiData>> GuanAiErTongPanel::GetErTongJiBingList() {
    std::vector<std::shared_ptr<ZhongJiData>> list;
    auto projects = GameDatas::zhongJiDatas_KeShi.find(enKeShi::ErKe);
    if (projects == GameDatas::zhongJiDatas_KeShi.end()) return list;
    for (const auto& z : projects->second)
        if (z->keYanDengJi >= GameDatas::ZhongJiYanFaKeYanDengJi) list.push_back(z);
    // With ids 1 to 4, of which 1 and 3 are full, the order is 2, 4, 3, 1.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const bool manA = IsManJiJin(*a), manB = IsManJiJin(*b);
        // When the two differ, a goes first exactly if b is the full one.
        if (manA != manB) return manB;
        return manA ? a->zhongJiId > b->zhongJiId : a->zhongJiId < b->zhongJiId;
    });
    return list;
}

void GuanAiErTongPanel::RefreshPanel() {
    // The views may still be drawing the old entries in this frame; they go once it is over.
    for (PerErTongJiBingItem* item : erTongJiBingItemGoList)
        item->deleteLater();
    erTongJiBingItemGoList.clear();
    for (const auto& z : GetErTongJiBingList()) {
        auto* item = new PerErTongJiBingItem(this, this);
        item->SetZhongJiData(z);
        erTongJiBingItemGoList.append(item);
    }
    const auto n = static_cast<double>(erTongJiBingItemGoList.size());
    // There is one gap fewer than entries: three entries need 250 + 270 * 2 = 790, and an empty
    // list needs 0.
    scrollView->setContentHeight(n > 0 ? kItemHeight + (kItemHeight + kItemSpacing) * (n - 1) : 0);
    emit listChanged();
}

void GuanAiErTongPanel::OnBackButtonClick() {
    GongNengFanHui(*this);
}

}  // namespace jcyl
