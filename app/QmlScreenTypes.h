#pragma once
// The main screen's view-models as the views know them: foreign types of the QML module "Jcyl", made
// by the game and only read by the views.

#include <QtQml/qqmlregistration.h>

#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/PreKeShiYeQianItem.h"
#include "screens/PreZiJinChangeItem.h"

namespace jcyl::qml {

struct MainPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::MainPanel)
    QML_NAMED_ELEMENT(MainPanel)
    QML_UNCREATABLE("made by the game")
};
struct GongNengPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::GongNengPanel)
    QML_NAMED_ELEMENT(GongNengPanel)
    QML_UNCREATABLE("made by the game")
};
struct KeShiYeQianManagerForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::KeShiYeQianManager)
    QML_NAMED_ELEMENT(KeShiYeQianManager)
    QML_UNCREATABLE("made by the game")
};
struct PreKeShiYeQianItemForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PreKeShiYeQianItem)
    QML_NAMED_ELEMENT(PreKeShiYeQianItem)
    QML_UNCREATABLE("made by the game")
};
struct PreZiJinChangeItemForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PreZiJinChangeItem)
    QML_NAMED_ELEMENT(PreZiJinChangeItem)
    QML_UNCREATABLE("made by the game")
};

}  // namespace jcyl::qml
