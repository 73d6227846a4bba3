/*
 * Builds a column of department tabs and keeps track of the selected one for the screen that owns
 * it. The screen first hands over the kind of count, a callback and the departments through
 * SetYeQianData, then calls RefreshKeShiYeQian, which creates the tabs and clicks the wanted one.
 * A click makes the tab current and runs the callback, which can ask CurrentKeShi for the
 * department. Label texts are worked out while the tabs are built, so a changed count shows after
 * the next rebuild.
 */
#include "screens/KeShiYeQianManager.h"

#include "core/CommonDefine.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/PreKeShiYeQianItem.h"

namespace jcyl {

// Static, so all tab bars share one answer about how the personnel screen is open.
std::function<enOpenRenYuanPanelType()> KeShiYeQianManager::renYuanPanelOpenType;

KeShiYeQianManager::KeShiYeQianManager(QObject* parent)
    : QObject(parent), yeQianGridLayout(new ui::Grid(this)), yeQianGridRectTransform(new ui::Group(this)) {
    yeQianGridLayout->setCellWidth(kCellWidth);
    yeQianGridLayout->setCellHeight(kCellHeight);
    yeQianGridLayout->setSpacingY(kSpacing);
    yeQianGridRectTransform->setWidth(kCellWidth);
}

KeShiYeQianManager::~KeShiYeQianManager() = default;

void KeShiYeQianManager::SetYeQianData(enKeShiYeQianType type, std::function<void()> onClick,
                                       std::vector<enKeShi> keShis) {
    yeQianType = type;
    doYeQianClick = std::move(onClick);
    keShiList = std::move(keShis);
}

enKeShi KeShiYeQianManager::CurrentKeShi() const {
    return currentSelectYeQian ? currentSelectYeQian->ekeShi : enKeShi::NULL_;
}

void KeShiYeQianManager::RefreshKeShiYeQian(enKeShi zhiDingKeShi) {
    // The department is read from the old tab now, because the selection is cleared further down.
    if (zhiDingKeShi == enKeShi::NULL_)
        zhiDingKeShi = currentSelectYeQian ? currentSelectYeQian->ekeShi : enKeShi::NeiKe;
    // The views may still be drawing the old tabs in this frame; they go once it is over.
    for (PreKeShiYeQianItem* tab : keShiYeQianGoList)
        tab->deleteLater();
    keShiYeQianGoList.clear();
    // Cleared so that it cannot point at a tab about to be deleted. It stays null if the wanted
    // department is not in the list, and then no tab is clicked.
    currentSelectYeQian = nullptr;
    for (enKeShi keShi : keShiList) {
        auto* tab = new PreKeShiYeQianItem(this, keShi, this);
        tab->keShiNameText->setText(CommonDefine::GetEnumDescription(keShi) + QStringLiteral("\r\n") +
                                    YeQianText(keShi));
        keShiYeQianGoList.append(tab);
        if (keShi == zhiDingKeShi) currentSelectYeQian = tab;
    }
    const double n = static_cast<double>(keShiList.size());
    // Three tabs give 130 + 142 * 2 = 414, with spacing between the tabs but not after the last.
    // No tabs would give 130 - 142 = -12, hence the separate 0.
    yeQianGridRectTransform->setHeight(n > 0 ? kCellHeight + (kCellHeight + kSpacing) * (n - 1) : 0);
    // Announced before the click, so the views already have the new tabs when the selection runs.
    emit yeQianChanged();
    if (currentSelectYeQian) currentSelectYeQian->OnYeQianClick();
}

void KeShiYeQianManager::OnYeQianClick(PreKeShiYeQianItem* tab) {
    // Set before the callback below, which may read the current department.
    currentSelectYeQian = tab;
    for (PreKeShiYeQianItem* t : keShiYeQianGoList)
        t->yeQianImageGo->setVisible(false);
    emit yeQianChanged();
    if (doYeQianClick) doYeQianClick();
}

QList<QObject*> KeShiYeQianManager::KeShiYeQianGoList() const {
    QList<QObject*> list;
    for (PreKeShiYeQianItem* tab : keShiYeQianGoList)
        list.append(tab);
    return list;
}

QString KeShiYeQianManager::YeQianText(enKeShi keShi) const {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return QString();
    const auto found = yiYuan->playerkeShis.find(keShi);
    const KeShi* ks = found != yiYuan->playerkeShis.end() ? found->second.get() : nullptr;
    const enOpenRenYuanPanelType openType =
        renYuanPanelOpenType ? renYuanPanelOpenType() : enOpenRenYuanPanelType::NULL_;

    switch (yeQianType) {
        case enKeShiYeQianType::JiShuYanJiu: {
            int count = 0;
            // Researchers count by their department here, on duty or not, unlike the personnel
            // count further down.
            for (const auto& [id, yiSheng] : yiYuan->playerYiShengs)
                if (yiSheng->ekeShi == keShi && yiSheng->isYanJiuYuan) ++count;
            return QString::number(count) + QStringLiteral("人");
        }
        case enKeShiYeQianType::ZhongJiYanFa:
            return QString::number(ks ? ks->keYanDengJi : 0) + QStringLiteral("级");
        case enKeShiYeQianType::CaiGou:
            return CommonDefine::GetEnumDescription(ks ? ks->keShiDengJi : enKeShiDengJi::NULL_);
        case enKeShiYeQianType::TongJi:
        case enKeShiYeQianType::RenYuan:
            break;
    }
    // Reached for the statistics and personnel bars; the other types have returned above.
    if (openType == enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng) {
        const std::shared_ptr<YiSheng> best = ks ? ks->GetMaxJiaoXueZhiChengYiSheng() : nullptr;
        return CommonDefine::GetEnumDescription(best ? best->jiaoXueZhiCheng : enJiaoXueZhiCheng::NULL_);
    }
    int count = 0;
    for (const auto& [id, yiSheng] : yiYuan->playerYiShengs) {
        // A doctor on duty belongs to his department's tab; one off duty only to the tab of the idle.
        const enKeShi tabOf = yiSheng->isZuoZhen ? yiSheng->ekeShi : enKeShi::NULL_;
        if (tabOf != keShi) continue;
        // While researchers are being appointed, the count leaves out doctors who already are
        // researchers and those whose education has no entry in the discount table.
        if (openType == enOpenRenYuanPanelType::RenMingYanJiuYuan &&
            (yiSheng->isYanJiuYuan || !GameDatas::xueLiKeYanHuaFeiZheKous.contains(yiSheng->xueLi)))
            continue;
        ++count;
    }
    return QString::number(count) + QStringLiteral("人");
}

}  // namespace jcyl
