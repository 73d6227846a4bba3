#include "BackKeyFilter.h"

#include <QKeyEvent>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "screens/MainPanel.h"

namespace jcyl::qml {

bool BackKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Back || key == Qt::Key_Escape) {
            // The decision dialog lies above every screen, whenever it opened.
            SelectPanel* dialog = GameManager::gameManagerInsta->selectPanel;
            if (dialog && dialog->IsOpen()) {
                dialog->OnBackKey();
                return true;
            }
            if (!BasePanel::OpenPanels().empty()) {
                BasePanel::OpenPanels().back()->OnBackKey();
                return true;
            }
            // On the running hospital it opens the record screen, whose "返回存档" leaves for the slots.
            MainPanel* main = GameManager::gameManagerInsta->mainPanelView;
            if (main && main->IsActive() && main->showTongGuanPanel) {
                main->showTongGuanPanel();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace jcyl::qml
