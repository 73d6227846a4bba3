#pragma once
// The save slot screen's view-models as foreign types of the QML module "Jcyl"; the views reach the
// screen through GameManager.cunDangPanel.

#include <QtQml/qqml.h>

#include "screens/CunDangPanel.h"
#include "screens/PreCunDangItem.h"

namespace jcyl::qml {

struct CunDangPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::CunDangPanel)
    QML_NAMED_ELEMENT(CunDangPanel)
    QML_UNCREATABLE("made by the game")
};
struct PreCunDangItemForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PreCunDangItem)
    QML_NAMED_ELEMENT(PreCunDangItem)
    QML_UNCREATABLE("made by the game")
};

}  // namespace jcyl::qml
