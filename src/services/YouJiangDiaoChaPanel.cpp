/*
 * Runs a short survey with three options, each with its own text field, and pays a reward for it.
 * Showing the panel builds the options, and submitting checks that one is selected and filled in
 * before the answer is sent. The panel then closes and a thanks dialog takes over, whose button
 * pays the reward. Payment is thus separate from sending, and the saved done mark is what keeps it
 * from being made twice.
 */
#include "services/YouJiangDiaoChaPanel.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "screens/MainPanel.h"
#include "services/PreWenJuanXuanXiangItem.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

// Leaves the color tag open on purpose: the callers append the unit and then "</color>", so number
// and unit share the color. The amount comes from the same constant that DoLingQuJiangLi pays out,
// so the text and the payment agree.
QString JiangLi() {
    return QStringLiteral("<color=#ca8f43>") +
           CommonDefine::NumberToString(GameDatas::YouJiangDiaoChaJiangLi);
}

}  // namespace

YouJiangDiaoChaPanel::YouJiangDiaoChaPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      wenJuanTitleText(new ui::Text(this)),
      wenTiText(new ui::Text(this)),
      tiJiaoButton(new ui::Button(this)) {
    titleText->setFontSize(52);
    titleText->setText(QStringLiteral("有奖调查"));
    wenJuanTitleText->setFontSize(40);
    wenJuanTitleText->setWidth(860);
    wenJuanTitleText->setText(QStringLiteral("完成调查问卷可立即获得苦逼的程序员赠送的") + JiangLi() +
                              QStringLiteral("元</color>资金奖励"));
    wenTiText->setFontSize(40);
    wenTiText->setWidth(860);
    wenTiText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    wenTiText->setText(QStringLiteral("您是通过什么方式知道本游戏的？"));
    tiJiaoButton->setLabel(QStringLiteral("提  交"));
}

YouJiangDiaoChaPanel::~YouJiangDiaoChaPanel() = default;

// Copies the typed pointers into a list of QObject pointers, the type the QML property exposes.
// The items still belong to the panel.
QList<QObject*> YouJiangDiaoChaPanel::XuanXiangItemList() const {
    QList<QObject*> list;
    for (PreWenJuanXuanXiangItem* item : xuanXiangItemList)
        list.append(item);
    return list;
}

void YouJiangDiaoChaPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // The options are built once. A later showing returns here and keeps them, with no reset of
    // the selection.
    if (!xuanXiangItemList.isEmpty()) return;
    for (int i = 0; i < 3; ++i) {
        auto* item = new PreWenJuanXuanXiangItem(*this, this);
        // The index is what DoRefreshXuanXiang compares against, so the options carry 0, 1 and 2.
        item->SetIndex(i);
        xuanXiangItemList.append(item);
    }
    // Sent once, after the list is complete, so that views do not read it half built.
    emit xuanXiangItemListChanged();
    // No option has index -1, so this clears the mark on all three.
    DoRefreshXuanXiang(-1);
}

// Sets every option on each call, which keeps at most one selected: with 1, options 0 and 2 are
// cleared and option 1 is marked.
void YouJiangDiaoChaPanel::DoRefreshXuanXiang(int selectIndex) {
    for (PreWenJuanXuanXiangItem* item : xuanXiangItemList)
        item->SetSelected(item->Index() == selectIndex);
}

PreWenJuanXuanXiangItem* YouJiangDiaoChaPanel::SelectedXuanXiang() const {
    for (PreWenJuanXuanXiangItem* item : xuanXiangItemList)
        if (item->IsSelected()) return item;
    return nullptr;
}

void YouJiangDiaoChaPanel::OnTiJiaoButtonClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    PreWenJuanXuanXiangItem* selected = SelectedXuanXiang();
    // Both checks return with the panel still open, so the player can correct the answer and
    // submit again.
    if (!selected) {
        gm->selectPanel->ShowPanel(kQueDing,
                                   QStringLiteral("<color=#ff0000>必须选择一个知道本游戏的方式！</color>"));
        return;
    }
    // The message is built from the placeholder of the chosen option, so it names the detail that
    // is missing.
    if (selected->inputField->text().isEmpty()) {
        gm->selectPanel->ShowPanel(kQueDing, QStringLiteral("<color=#ff0000>") +
                                                 selected->placeholder->text() +
                                                 QStringLiteral("填写不能为空！</color>"));
        return;
    }
    // The item is passed on while its selection and text are still in place, before the panel is
    // closed.
    gm->SendDiaoChaWenJuan(*selected);
    BasePanel::OnBackButtonClick();
    // Nothing is paid at this point; the reward depends on the dialog's callback. That callback
    // captures nothing, so it does not rely on this panel still existing.
    gm->selectPanel->ShowPanel({QStringLiteral("领  取")},
                               QStringLiteral("苦逼的程序员非常感谢您的支持，特赠送") + JiangLi() +
                                   QStringLiteral("元</color>资金！"),
                               [](const std::any&, int) { DoLingQuJiangLi(); });
}

void YouJiangDiaoChaPanel::DoLingQuJiangLi() {
    GameManager* gm = GameManager::gameManagerInsta;
    // Without an open hospital there is nobody to pay. The done mark is tested again here, so a
    // second thanks dialog pays nothing.
    if (!GameDatas::yiYuan || GameDatas::IsWanChengDiaoChaWenJuan()) return;
    {
        // The inner braces end the batch before the screen is touched, so the mark and the money
        // are already handed over for saving when the survey's entry is hidden.
        GameDatas::SaveBatch batch;
        GameDatas::SetWanChengDiaoChaWenJuan();
        gm->DoChangeYiYuanZiJin(GameDatas::YouJiangDiaoChaJiangLi, enTongGuanTongJiZiJinType::kaiFaZheZiJin);
    }
    // The main panel may be absent, in which case only its entry is left untouched.
    if (gm->mainPanelView) gm->mainPanelView->youJiangDiaoChaBo->setVisible(false);
}

}  // namespace jcyl
