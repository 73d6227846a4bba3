/*
 * Shows the researchers of the department chosen in the tabs, either as a list with an appointment
 * slot or as one researcher with his figures per level. The mode rests on two values that change
 * together, the visibility of xiangQingGo and selectYiSheng. RefreshPanel filters the doctors it
 * is given, rebuilds the entries and applies showXiangQingPosition, so callers set these values
 * before they call it. Appointing leaves for the personnel screen, while dismissing clears the
 * doctor's flag here and saves it.
 */
#include "operations/JiShuYanJiuPanel.h"

#include <algorithm>
#include <tuple>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/GongNengFanHui.h"
#include "operations/KeShiPanel.h"
#include "operations/PreYanJiuYuanItem.h"
#include "screens/KeShiYeQianManager.h"
#include "staff/RenYuanPanel.h"

namespace jcyl {

namespace {

// Without a hospital the result is empty, so callers can redraw without a check of their own.
std::vector<std::shared_ptr<YiSheng>> AllYiShengs() {
    std::vector<std::shared_ptr<YiSheng>> list;
    if (GameDatas::yiYuan)
        for (const auto& entry : GameDatas::yiYuan->playerYiShengs)
            list.push_back(entry.second);
    return list;
}

// One line per level: the researcher's value for it, "0" where his map stops.
QList<ui::CaptionedText::Line> DengJiLines(const OrderedMap<int, float>& values, const QString& sign) {
    // The map holds fractions keyed by level: 0.25 at level 3 with the sign "-" becomes a line for
    // level 3 that reads minus 25 percent.
    QList<ui::CaptionedText::Line> lines;
    for (int k = 1; k <= GameDatas::maxJiBingDengJi; ++k) {
        auto v = values.find(k);
        lines.append({QString::number(k) + QStringLiteral("级"),
                      sign + CommonDefine::FloatToString(v != values.end() ? v->second * 100.0f : 0.0f) +
                          QStringLiteral("%")});
    }
    return lines;
}

}  // namespace

JiShuYanJiuPanel::JiShuYanJiuPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      keShiYeQianManager(new KeShiYeQianManager(this)),
      scrollView(new ui::ScrollView(this)),
      gridLayoutGroup(new ui::Grid(this)),
      renMingYanJiuYuanText(new ui::Text(this)),
      yanJiuYuanShuLiangText(new ui::Text(this)),
      xiangQingGo(new ui::Group(this)),
      keYanZheKouBiaoTiText(new ui::Text(this)),
      zhiYuShouYiBiaoTiText(new ui::Text(this)),
      keYanZheKouValueText(new ui::CaptionedText(this)),
      zhiYuShouYiValueText(new ui::CaptionedText(this)),
      jieChuButton(new ui::Button(this)) {
    titleText->setText(QStringLiteral("技术研发中心"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    gridLayoutGroup->setCellHeight(kItemHeight);
    gridLayoutGroup->setSpacingY(kItemSpacing);
    renMingYanJiuYuanText->setFontSize(40);
    // Stays hidden until RefreshPanel has worked out whether the slot applies.
    renMingYanJiuYuanText->setVisible(false);
    yanJiuYuanShuLiangText->setFontSize(38);
    yanJiuYuanShuLiangText->setColor(QColor(0xf6, 0xdc, 0x9c));
    keYanZheKouBiaoTiText->setText(QStringLiteral("科研费用"));
    zhiYuShouYiBiaoTiText->setText(QStringLiteral("治愈收益"));
    for (ui::Text* t : {keYanZheKouBiaoTiText, zhiYuShouYiBiaoTiText}) {
        t->setFontSize(36);
        t->setBold(true);
        t->setColor(QColor(0xca, 0x8f, 0x43));
    }
    keYanZheKouValueText->setColor(QColor(0x93, 0xf2, 0x79));
    zhiYuShouYiValueText->setColor(QColor(0x93, 0xf2, 0x79));
    for (ui::CaptionedText* t : {keYanZheKouValueText, zhiYuShouYiValueText}) {
        t->setFontSize(32);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    jieChuButton->setLabel(QStringLiteral("解  除"));
    xiangQingGo->setVisible(false);
}

JiShuYanJiuPanel::~JiShuYanJiuPanel() = default;

QList<QObject*> JiShuYanJiuPanel::YanJiuYuanItemGoList() const {
    QList<QObject*> list;
    for (PreYanJiuYuanItem* item : yanJiuYuanItemGoList)
        list.append(item);
    return list;
}

void JiShuYanJiuPanel::ShowPanel() {
    // A second call while the screen is open changes nothing, so the current tab, selection and
    // scroll position survive it.
    if (IsOpen() || !GameDatas::yiYuan) return;
    BasePanel::ShowPanel();
    keShiYeQianManager->SetYeQianData(
        enKeShiYeQianType::JiShuYanJiu, [this] { DoKeShiYeQianClick(); }, KeShiPanel::AllKeShis());
    // Selecting the tab puts the list at the top, without a selection, for all doctors.
    keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_);
}

// The selection and the position are reset before the redraw because RefreshPanel reads both: a
// selection left over would suppress the slot, and an old position would be applied to the new
// department's list.
void JiShuYanJiuPanel::DoKeShiYeQianClick() {
    showXiangQingPosition = 0;
    selectYiSheng.reset();
    xiangQingGo->setVisible(false);
    RefreshPanel(AllYiShengs());
}

// The tuples are compared with "greater", so the id is negated to rank the lower one first: with
// equal titles, ids 3 and 7 compare as -3 > -7 and 3 leads.
void JiShuYanJiuPanel::SortYiShengList(std::vector<std::shared_ptr<YiSheng>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return std::tuple(a->xueLi, a->linChuangZhiCheng, a->jiaoXueZhiCheng, -a->ysId) >
               std::tuple(b->xueLi, b->linChuangZhiCheng, b->jiaoXueZhiCheng, -b->ysId);
    });
}

// Sets *isKeRenMing on every path, so the pointer must not be null. At a grade that allows 2
// researchers, 1 present gives the green invitation, while 2 present give the red text, which
// names the grade that allows a third. The number in the red text comes from the grade's allowance
// and not from shuLiang.
QString JiShuYanJiuPanel::RenMingText(int shuLiang, enYiYuanDengJi dengJi, bool* isKeRenMing) {
    const int keRenMing = GameDatas::GetKeShiYanJiuYuanShuLiang(dengJi);
    *isKeRenMing = shuLiang < keRenMing;
    if (*isKeRenMing) return GameDatas::GreenColor + QStringLiteral("<点击任命研究员></color>");
    const int next = keRenMing + 1;
    enYiYuanDengJi nextDengJi = enYiYuanDengJi::NULL_;
    // Takes the first grade in the table's order whose allowance is exactly one more than the
    // present one.
    for (const auto& [g, n] : GameDatas::keShiYanJiuYuanShuLiangs)
        if (n == next) {
            nextDengJi = g;
            break;
        }
    return GameDatas::RedColor + QStringLiteral("<") + CommonDefine::GetEnumDescription(nextDengJi) +
           QStringLiteral("后可任命第") + QString::number(next) + QStringLiteral("个研究员></color>");
}

// Draws just the researchers among the given doctors who belong to the current tab, so the detail
// view can pass a single doctor and the list view all of them. Callers settle selectYiSheng and
// showXiangQingPosition beforehand, as both are read here.
void JiShuYanJiuPanel::RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& playerYiShengs) {
    // The views may still be drawing the old entries in this frame; they go once it is over.
    for (PreYanJiuYuanItem* item : yanJiuYuanItemGoList)
        item->deleteLater();
    yanJiuYuanItemGoList.clear();
    const enKeShi keShi = keShiYeQianManager->CurrentKeShi();
    std::vector<std::shared_ptr<YiSheng>> list;
    for (const auto& y : playerYiShengs)
        if (y->isYanJiuYuan && y->ekeShi == keShi) list.push_back(y);
    SortYiShengList(list);
    for (const auto& y : list)
        yanJiuYuanItemGoList.append(new PreYanJiuYuanItem(this, y, this));

    const int n = static_cast<int>(yanJiuYuanItemGoList.size());
    // The slot needs a free place below the overall maximum, the list mode and a hospital, whose
    // grade RenMingText is given in the next lines.
    const bool slot = n <= GameDatas::YanJiuYuanMaxShuLiang - 1 && !selectYiSheng && GameDatas::yiYuan;
    // Cleared first so that no earlier answer stays in force while the slot is hidden.
    isKeRenMing = false;
    if (slot) renMingYanJiuYuanText->setText(RenMingText(n, GameDatas::yiYuan->yiYuanDengJi, &isKeRenMing));
    renMingYanJiuYuanText->setVisible(slot);

    // The slot takes up a row like a researcher: two researchers and the slot make three entries,
    // and so a height of 260 + 280 * 2 = 820.
    const double entries = n + (slot ? 1 : 0);
    scrollView->setContentHeight(entries > 0 ? kItemHeight + (kItemHeight + kItemSpacing) * (entries - 1)
                                             : 0);
    scrollView->setScrollPosition(showXiangQingPosition);

    // Counted over all doctors and not over the entries drawn, because in the detail view the list
    // holds one researcher while the text still gives the department's total.
    int count = 0;
    for (const auto& y : AllYiShengs())
        if (y->isYanJiuYuan && y->ekeShi == keShi) ++count;
    yanJiuYuanShuLiangText->setText(QStringLiteral("研究员数量 ") + QString::number(count) +
                                    QStringLiteral("/") + QString::number(GameDatas::YanJiuYuanMaxShuLiang));
    emit listChanged();
}

void JiShuYanJiuPanel::DoRenMingClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    // A tap counts only while the slot shows and the last redraw found that the grade allows
    // another researcher.
    if (!IsOpen() || !renMingYanJiuYuanText->visible() || !isKeRenMing || !gm->renYuanPanel) return;
    const enKeShi keShi = keShiYeQianManager->CurrentKeShi();
    // Closed as a plain screen: the function menu stays shut, the chooser comes back here.
    BasePanel::OnBackButtonClick();
    gm->renYuanPanel->ShowPanel(enOpenRenYuanPanelType::RenMingYanJiuYuan, keShi);
}

// The selection is dropped before the redraw so that the slot can come back, and the redraw
// restores the scroll position kept in showXiangQingPosition.
void JiShuYanJiuPanel::CloseXiangQing() {
    xiangQingGo->setVisible(false);
    selectYiSheng.reset();
    RefreshPanel(AllYiShengs());
}

void JiShuYanJiuPanel::DoShowXiangQingBk(const std::shared_ptr<YiSheng>& yiSheng) {
    if (!IsOpen()) return;
    // With the details open, any call closes them, whichever doctor is passed, even null.
    if (xiangQingGo->visible()) {
        CloseXiangQing();
        return;
    }
    if (!yiSheng) return;
    selectYiSheng = yiSheng;
    xiangQingGo->setVisible(true);
    // The list's position is set aside because the single entry has to be drawn at 0. Opened from
    // position 540, the refresh uses 0, then the field takes 540 and CloseXiangQing returns the
    // list there.
    const double position = scrollView->scrollPosition();
    showXiangQingPosition = 0;
    RefreshPanel({yiSheng});
    showXiangQingPosition = position;
    keYanZheKouValueText->SetLines(DengJiLines(yiSheng->GetYanJiuYuanKeYanZheKou(), QStringLiteral("-")));
    zhiYuShouYiValueText->SetLines(DengJiLines(yiSheng->GetZhiYuShouYiJiaCheng(), QStringLiteral("+")));
}

void JiShuYanJiuPanel::OnJieChuClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const std::shared_ptr<YiSheng> yiSheng = selectYiSheng;
    if (!IsOpen() || !xiangQingGo->visible() || !yiSheng || !yiSheng->isYanJiuYuan) return;
    GameDatas::SaveBatch batch;
    // The flag goes before the redraw, as RefreshPanel filters on it: the dismissed doctor then
    // drops out of both the entries and the count, and the slot text is worked out for one
    // researcher fewer.
    yiSheng->isYanJiuYuan = false;
    GameDatas::SaveYanJiuYuan();
    CloseXiangQing();
    keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_);
}

void JiShuYanJiuPanel::OnBackButtonClick() {
    GongNengFanHui(*this);
}

}  // namespace jcyl
