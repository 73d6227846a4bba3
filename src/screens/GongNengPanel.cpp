#include "screens/GongNengPanel.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

// With no hospital loaded this answers false, so a gate counts as not reached instead of reading a
// null pointer. The grades are compared by their enum order.
bool DaoDa(enYiYuanDengJi dengJi) {
    return GameDatas::yiYuan && GameDatas::yiYuan->yiYuanDengJi >= dengJi;
}

// The refusal stands over the open menu, so closing it returns to the menu with time still frozen.
void ShowWeiKaiFang(const QString& what) {
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("确  定")},
        QStringLiteral("医院等级达到<color=#ca8f43>") +
            CommonDefine::GetEnumDescription(enYiYuanDengJi::YiJiYiDeng) + QStringLiteral("</color>后开放") +
            what,
        nullptr, {}, 1);
}

}  // namespace

GongNengPanel::GongNengPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      caiGouButton(new ui::Button(this)),
      heiShiButton(new ui::Button(this)),
      baoBiaoButton(new ui::Button(this)),
      guanAiErTongButton(new ui::Button(this)),
      zhongJiYanFaButton(new ui::Button(this)),
      jiShuYanJiuZhongXinButton(new ui::Button(this)) {
    titleText->setText(QStringLiteral("医院功能"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    caiGouButton->setLabel(QStringLiteral("设备采购"));
    heiShiButton->setLabel(QStringLiteral("黑市采购"));
    baoBiaoButton->setLabel(QStringLiteral("统计报表"));
    guanAiErTongButton->setLabel(QStringLiteral("关爱儿童"));
    zhongJiYanFaButton->setLabel(QStringLiteral("重疾研究"));
    jiShuYanJiuZhongXinButton->setLabel(QStringLiteral("技术研发中心"));
    // The screen functions are still empty here, so the buttons without a grade gate start
    // disabled.
    RefreshButtons();
}

GongNengPanel::~GongNengPanel() = default;

void GongNengPanel::ShowPanel() {
    RefreshButtons();
    BasePanel::ShowPanel();
}

void GongNengPanel::RefreshButtons() {
    caiGouButton->setEnabled(showCaiGouPanel || !DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi));
    heiShiButton->setEnabled(showCaiGouPanel || !DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi));
    baoBiaoButton->setEnabled(bool(showTongJiPanel));
    guanAiErTongButton->setEnabled(bool(showGuanAiErTongPanel));
    zhongJiYanFaButton->setEnabled(bool(showZhongJiYanFaPanel));
    jiShuYanJiuZhongXinButton->setEnabled(showJiShuYanJiuPanel ||
                                          !DaoDa(GameDatas::jiShuYanFaZhongXinStartYiYuanDengJi));
    // Below their grade the gated functions look locked; a press says when they open.
    caiGouButton->setLocked(!DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi));
    heiShiButton->setLocked(!DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi));
    jiShuYanJiuZhongXinButton->setLocked(!DaoDa(GameDatas::jiShuYanFaZhongXinStartYiYuanDengJi));
}

bool GongNengPanel::Open(const std::function<void()>& show) {
    if (!show) return false;
    // The menu closes first, so the new screen does not open on top of it. The empty check stands
    // before this, otherwise the menu would close with nothing to follow.
    OnBackButtonClick();
    show();
    return true;
}

void GongNengPanel::OnCaiGouButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    if (!DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi)) {
        ShowWeiKaiFang(QStringLiteral("设备采购功能。"));
        return;
    }
    // The lambda itself is never empty, so Open could not notice a missing screen through it. The
    // function is tested here instead, before it is wrapped with the purchase type.
    if (showCaiGouPanel) Open([this] { showCaiGouPanel(enCaiGouType::ZhengGuiCaiGou); });
}

void GongNengPanel::OnHeiShiButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    if (!DaoDa(GameDatas::sheBeiCaiGouYiYuanDengJi)) {
        ShowWeiKaiFang(QStringLiteral("黑市采购功能。"));
        return;
    }
    if (showCaiGouPanel) Open([this] { showCaiGouPanel(enCaiGouType::HeiShiCaiGou); });
}

void GongNengPanel::OnBaoBiaoButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    Open(showTongJiPanel);
}

void GongNengPanel::OnGuanAiErTongClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    Open(showGuanAiErTongPanel);
}

void GongNengPanel::OnZhongJiYanFaClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    Open(showZhongJiYanFaPanel);
}

void GongNengPanel::OnJiShuYanJiuZhongXinClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    if (!IsOpen()) return;
    // The gate comes before Open, so a grade that is too low gets the refusal whether or not the
    // screen exists.
    if (!DaoDa(GameDatas::jiShuYanFaZhongXinStartYiYuanDengJi)) {
        ShowWeiKaiFang(QStringLiteral("技术研发中心。"));
        return;
    }
    Open(showJiShuYanJiuPanel);
}

}  // namespace jcyl
