#include "staff/MianShiPanel.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "screens/ZhiDaoPanel.h"
#include "staff/PreMianShiRenYuanItem.h"

namespace jcyl {

namespace {

// The order fixes the ids the callbacks get: 0 cancels and 1 confirms.
const QStringList kQueRen{QStringLiteral("取  消"), QStringLiteral("确  认")};

}  // namespace

MianShiPanel::MianShiPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      kongBaiText(new ui::Text(this)),
      scrollView(new ui::ScrollView(this)),
      xiangQingBk(new ui::Group(this)),
      jiBingDengJiText(new ui::Text(this)),
      zhiYuLvText(new ui::Text(this)),
      pinYongButton(new ui::Button(this)),
      xieJueButton(new ui::Button(this)),
      xieJueSuoYouButton(new ui::Button(this)),
      tiQianJieShuButton(new ui::Button(this)) {
    pinYongButton->setLabel(QStringLiteral("聘  用"));
    xieJueButton->setLabel(QStringLiteral("谢  绝"));
    xieJueSuoYouButton->setLabel(QStringLiteral("全部谢绝"));
    tiQianJieShuButton->setLabel(QStringLiteral("结束招聘"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    kongBaiText->setFontSize(40);
    kongBaiText->setColor(QColor(0xcb, 0xd5, 0xe1));
    kongBaiText->setText(QStringLiteral("暂无应聘人员\r\n请耐心等待面试人员前来应聘"));
    xiangQingBk->setVisible(false);
    xiangQingBk->setParentElement(panelGo);
    pinYongButton->setParentElement(xiangQingBk);
    // The handler is given by name as a string, so renaming the method means changing this text as
    // well.
    pinYongButton->onClick().SetHandler(this, "OnPinYongClick");
    QStringList dengJi;
    // One line per disease level. DoShowRenYuanXiangQing builds the rates with the same loop,
    // separator and font size, which keeps each rate beside its label.
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        dengJi << QString::number(level) + QStringLiteral("级疾病治愈率");
    jiBingDengJiText->setText(dengJi.join(GameDatas::lineChar));
    jiBingDengJiText->setFontSize(36);
    jiBingDengJiText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zhiYuLvText->setFontSize(36);
    zhiYuLvText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

MianShiPanel::~MianShiPanel() = default;

void MianShiPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // Kept for the whole showing: it names the title here and later decides whether a hire costs a
    // fee.
    zhaoPinType = GameDatas::GetZhaoPinType();
    titleText->setText(CommonDefine::GetEnumDescription(zhaoPinType) + QStringLiteral("面试"));
    // The detail state and the scroll position of an earlier showing are cleared first, because
    // RefreshPanel reads both.
    CloseXiangQing();
    showXiangQingPosition = 0;
    // True allows an empty list, so opening the panel with no candidates shows the waiting text
    // instead of closing at once.
    RefreshPanel(GameDatas::GetCurrentMianShiYiShengList(), true);
}

void MianShiPanel::RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& list, bool isShowKongBai) {
    // Reached after a removal or on leaving the detail view: with nobody left to interview, the
    // panel closes.
    if (!isShowKongBai && list.empty()) {
        OnBackButtonClick();
        return;
    }
    // A copy is sorted, so the order of the stored candidates does not change.
    std::vector<std::shared_ptr<YiSheng>> sorted = list;
    // Departments go in rising order, and within one the higher clinical title, then teaching
    // title, then education comes first. Candidates equal in all four keep their stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->ekeShi != b->ekeShi) return a->ekeShi < b->ekeShi;
        if (a->linChuangZhiCheng != b->linChuangZhiCheng) return a->linChuangZhiCheng > b->linChuangZhiCheng;
        if (a->jiaoXueZhiCheng != b->jiaoXueZhiCheng) return a->jiaoXueZhiCheng > b->jiaoXueZhiCheng;
        return a->xueLi > b->xueLi;
    });
    ShowItems(sorted);
    // Follows ShowItems, which sets the content height, and puts the list back where it was before
    // the detail view was opened.
    scrollView->setScrollPosition(showXiangQingPosition);
    // The guide points at the first row, and only while the full list is shown.
    if (!xiangQingBk->visible() && !mianShiRenYuanItemList.isEmpty())
        ZhiDaoPanel::SetTarget(enZhiDao::XuanZeMianShi, mianShiRenYuanItemList.front());
}

// Replaces the rows with the given doctors. It serves both states: RefreshPanel passes the sorted
// list, the detail view a list of one.
void MianShiPanel::ShowItems(const std::vector<std::shared_ptr<YiSheng>>& list) {
    // The views may still be drawing the old rows in this frame; they go once it is over.
    for (PreMianShiRenYuanItem* item : mianShiRenYuanItemList)
        item->deleteLater();
    mianShiRenYuanItemList.clear();
    for (const auto& y : list) {
        auto* item = new PreMianShiRenYuanItem(this, this);
        item->SetYiShengData(y);
        mianShiRenYuanItemList.append(item);
    }
    const double n = static_cast<double>(list.size());
    // There is one gap fewer than rows: 3 rows need 3 heights and 2 gaps. The test for zero avoids
    // a negative height of minus one gap.
    scrollView->setContentHeight(n > 0 ? kItemHeight * n + kItemSpacing * (n - 1) : 0);
    kongBaiText->setVisible(list.empty());
    emit itemsChanged();
}

// Works as a switch: with the detail view open, a press closes it and restores the list, whichever
// doctor is passed; otherwise it opens the view for the given one.
void MianShiPanel::DoShowRenYuanXiangQing(const std::shared_ptr<YiSheng>& yiSheng) {
    if (xiangQingBk->visible()) {
        CloseXiangQing();
        RefreshPanel(GameDatas::GetCurrentMianShiYiShengList(), false);
        return;
    }
    if (!yiSheng) return;
    currentXiangQingYiSheng = yiSheng;
    xiangQingBk->setVisible(true);
    // Read before ShowItems cuts the list to one row and the view scrolls to the top, as the old
    // position would be lost after that.
    showXiangQingPosition = scrollView->scrollPosition();
    ShowItems({yiSheng});
    scrollView->ScrollToTop();
    QStringList lines;
    auto rates = GameDatas::jiBingZhiYuLvs.find(yiSheng->linChuangZhiCheng);
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level) {
        // A title or level missing from the table shows a rate of 0, so the number of lines still
        // matches the labels. A stored rate of 0.5 is shown as 50 percent.
        float rate = 0;
        if (rates != GameDatas::jiBingZhiYuLvs.end()) {
            auto r = rates->second.find(level);
            if (r != rates->second.end()) rate = r->second;
        }
        lines << CommonDefine::FloatToString(rate * 100.0f) + QStringLiteral("%");
    }
    zhiYuLvText->setText(lines.join(GameDatas::lineChar));
}

void MianShiPanel::CloseXiangQing() {
    xiangQingBk->setVisible(false);
    currentXiangQingYiSheng.reset();
}

void MianShiPanel::OnPinYongClick() {
    ui::ClickScope click(pinYongButton);
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    // An own pointer, because DoPinYong ends in CloseXiangQing, which clears the member, and
    // because the fee question is answered later.
    const std::shared_ptr<YiSheng> yiSheng = currentXiangQingYiSheng;
    if (!IsOpen() || !yiSheng) return;
    // Outside LieTouZhaoPin a hire has no fee and no question, so it is carried out at once.
    if (zhaoPinType != enZhaoPinType::LieTouZhaoPin) {
        GameDatas::SaveBatch batch;
        DoPinYong(yiSheng);
        return;
    }
    // The salary times the fee factor, with any fraction cut off: 1234.5 becomes 1234. The
    // callback captures this value, so the amount charged is the amount shown.
    const auto fee = static_cast<std::int64_t>(static_cast<float>(yiSheng->GetYiShengXinZi()) *
                                               GameDatas::LieTouZhaoPinHuaFei);
    gm->selectPanel->ShowPanel(
        kQueRen,
        QStringLiteral("需要支付<color=#ca8f43>") + CommonDefine::NumberToString(fee) +
            QStringLiteral("元</color>人民币作为猎头费用，是否确认聘用？"),
        [this, yiSheng, fee](const std::any&, int clickButtonId) {
            if (clickButtonId != 1) return;
            // Fee, hire and the candidate's removal are one save: never a fee paid for nobody, nor a
            // doctor hired and still waiting for his interview.
            GameDatas::SaveBatch batch;
            GameManager* g = GameManager::gameManagerInsta;
            // The payment comes first; if it is refused, the callback returns before DoPinYong and
            // the candidate stays on the list.
            if (!g->DoChangeYiYuanZiJin(-fee, enTongGuanTongJiZiJinType::zhaoPinFeiYong)) {
                g->selectPanel->ShowPanel({QStringLiteral("确  定")},
                                          QStringLiteral("资金不足以支付猎头费用，无法进行聘用！"));
                return;
            }
            DoPinYong(yiSheng);
        });
}

void MianShiPanel::DoPinYong(const std::shared_ptr<YiSheng>& yiSheng) {
    GameDatas::AddPlayerYiSheng(yiSheng->ysId, zhaoPinType);
    GameManager* gm = GameManager::gameManagerInsta;
    gm->MainPanel().RefreshRenWuJiangLi();
    gm->movePromptPanel->ShowQueRen(QStringLiteral("成功聘用") + yiSheng->renYuanName +
                                    QStringLiteral("医生"));
    DoXieJue(yiSheng);
}

void MianShiPanel::OnXieJueClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    // A copy: closing the detail box clears currentXiangQingYiSheng before the candidate is removed.
    const std::shared_ptr<YiSheng> yiSheng = currentXiangQingYiSheng;
    if (!IsOpen() || !yiSheng) return;
    GameDatas::SaveBatch batch;
    DoXieJue(yiSheng);
}

// The shared last step of hiring and refusing. Callers must pass their own pointer and not
// currentXiangQingYiSheng, since the first line clears that member.
void MianShiPanel::DoXieJue(const std::shared_ptr<YiSheng>& yiSheng) {
    CloseXiangQing();
    GameDatas::DoRemoveMianShiYiSheng(yiSheng);
    // With the detail view closed this rebuilds the full list at the remembered scroll position,
    // or closes the panel if this was the last candidate.
    RefreshPanel(GameDatas::GetCurrentMianShiYiShengList(), false);
    GameManager::gameManagerInsta->yiYuanShiJianManager->RefreshZhaoPinXinXi();
}

void MianShiPanel::OnXieJueSuoYouButtonClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    if (!IsOpen()) return;
    GameDatas::SaveBatch batch;
    // Empties the candidate list but leaves the recruitment itself running; ending it is the work
    // of OnTiQianJieShuZhaoPinClick.
    GameDatas::ClearCurrentMianShiYiShengList();
    gm->yiYuanShiJianManager->RefreshZhaoPinXinXi();
    OnBackButtonClick();
}

void MianShiPanel::OnTiQianJieShuZhaoPinClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    if (!IsOpen()) return;
    // The panel closes before the question is asked, so cancelling leaves the recruitment and its
    // candidates as they were, with the panel closed.
    OnBackButtonClick();
    gm->selectPanel->ShowPanel(kQueRen, QStringLiteral("确认提前结束本次招聘？"),
                               [](const std::any&, int id) {
                                   if (id != 1) return;
                                   GameDatas::SaveBatch batch;
                                   // Confirming drops the waiting candidates and ends the
                                   // recruitment in one batch; the recruitment display is
                                   // refreshed after both.
                                   GameDatas::ClearCurrentMianShiYiShengList();
                                   GameDatas::ZhaoPinOver();
                                   GameManager::gameManagerInsta->yiYuanShiJianManager->RefreshZhaoPinXinXi();
                               });
}

// Builds a list of plain QObject pointers from the typed rows. RefreshPanel replaces those rows,
// so the result is valid only until the next itemsChanged.
QList<QObject*> MianShiPanel::MianShiRenYuanItemList() const {
    QList<QObject*> list;
    for (PreMianShiRenYuanItem* item : mianShiRenYuanItemList)
        list.append(item);
    return list;
}

}  // namespace jcyl
