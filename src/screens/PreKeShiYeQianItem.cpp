#include "screens/PreKeShiYeQianItem.h"

#include "core/GameManager.h"
#include "screens/KeShiYeQianManager.h"

namespace jcyl {

PreKeShiYeQianItem::PreKeShiYeQianItem(KeShiYeQianManager* manager, enKeShi keShi, QObject* parent)
    : QObject(parent),
      keShiNameText(new ui::Text(this)),
      yeQianImageGo(new ui::Group(this)),
      ekeShi(keShi),
      keShiYeQianManager(manager) {
    keShiNameText->setFontSize(kFontSize);
    yeQianImageGo->setVisible(false);
}

void PreKeShiYeQianItem::OnYeQianClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    keShiYeQianManager->OnYeQianClick(this);
    yeQianImageGo->setVisible(true);
}

}  // namespace jcyl
