/*
 * Opens and closes modal screens, keeping game time stopped while one is open. Opening raises
 * basePanelCount, sets the pause flag and marks the main screen's date; closing lowers the count,
 * and the last close lifts the pause and restores the date. openPanels_ keeps the open screens in
 * opening order, which decides the topmost.
 */
#include "core/BasePanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "ui/Text.h"

namespace jcyl {

int BasePanel::basePanelCount = 0;
// A running serial, not the number of open screens: closing leaves it alone, so a reopened screen
// ranks above those opened before.
int BasePanel::openCount_ = 0;
std::vector<BasePanel*> BasePanel::openPanels_;

namespace {
const QString kFrozenLine = QStringLiteral("\r\n时间冻结中…");
}

BasePanel::BasePanel(QObject* parent)
    : QObject(parent), panelGo(new ui::Group(this)), backButton(new ui::Button(this)) {
    panelGo->setVisible(false);
    backButton->setParentElement(panelGo);
    backButton->onClick().SetHandler(this, "OnBackButtonClick");
    // Drawn as the frame's close icon, whose accessible name this is; a screen that draws it as a framed
    // button gives it its own label.
    backButton->setLabel(QStringLiteral("关闭"));
}

BasePanel::~BasePanel() {
    // A screen torn down while open (the program ending, a test's teardown) no longer counts as open.
    if (isOpen_) --basePanelCount;
    std::erase(openPanels_, this);
}

void BasePanel::ShowPanelNoHideMainPanel() {
    // A second call while open would count the screen twice, and its single close would leave time
    // stopped.
    if (isOpen_) return;
    ++basePanelCount;
    GameManager* gm = GameManager::gameManagerInsta;
    gm->yiYuanShiJianManager->isZanTingShiJian = true;
    MainPanelHooks& main = gm->MainPanel();
    ui::Text* date = main.ShiJianText();
    date->setColor(QColor::fromRgbF(1, 0, 0, 1));
    main.RefrshYiYuanShiJian();
    date->setText(date->text() + kFrozenLine);
    isOpen_ = true;
    openOrder_ = ++openCount_;
    openPanels_.push_back(this);
    panelGo->setVisible(true);
    emit openChanged();
}

void BasePanel::ShowPanel() {
    ShowPanelNoHideMainPanel();
    GameManager::gameManagerInsta->MainPanel().HidePanel();
}

void BasePanel::OnBackButtonClick() {
    ui::ClickScope click(backButton);
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    if (!isOpen_) return;
    // Compares the count before lowering it: with two screens open, the first close sees 2 and
    // time stays stopped, the second sees 1 and resumes it.
    if (basePanelCount-- == 1) {
        gm->yiYuanShiJianManager->isZanTingShiJian = false;
        gm->yiYuanShiJianManager->isYanChi = true;
        MainPanelHooks& main = gm->MainPanel();
        main.ShiJianText()->setColor(QColor::fromRgbF(1, 1, 1, 1));
        main.RefrshYiYuanShiJian();
        main.ShowPanel();
    }
    isOpen_ = false;
    std::erase(openPanels_, this);
    panelGo->setVisible(false);
    emit openChanged();
}

BasePanel* BasePanel::TopmostCovering() {
    // Walks from the newest, passing over screens that cover nothing.
    for (auto it = openPanels_.rbegin(); it != openPanels_.rend(); ++it)
        if ((*it)->CoversScreens()) return *it;
    return nullptr;
}

}  // namespace jcyl
