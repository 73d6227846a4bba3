#pragma once
// The view-models of recruitment, interviews and the personnel screen as the views know them: foreign
// types of the QML module "Jcyl", made by the game and only read by the views.

#include <QtQml/qqmlregistration.h>

#include "staff/EditRenYuanNamePanel.h"
#include "staff/MianShiPanel.h"
#include "staff/PreMianShiRenYuanItem.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/ZhaoPinTypePanel.h"

namespace jcyl::qml {

struct ZhaoPinTypePanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::ZhaoPinTypePanel)
    QML_NAMED_ELEMENT(ZhaoPinTypePanel)
    QML_UNCREATABLE("made by the game")
};

struct SelectKeShiPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::SelectKeShiPanel)
    QML_NAMED_ELEMENT(SelectKeShiPanel)
    QML_UNCREATABLE("made by the game")
};

struct MianShiPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::MianShiPanel)
    QML_NAMED_ELEMENT(MianShiPanel)
    QML_UNCREATABLE("made by the game")
};

struct PreMianShiRenYuanItemForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PreMianShiRenYuanItem)
    QML_NAMED_ELEMENT(PreMianShiRenYuanItem)
    QML_UNCREATABLE("made by the game")
};

struct RenYuanPanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::RenYuanPanel)
    QML_NAMED_ELEMENT(RenYuanPanel)
    QML_UNCREATABLE("made by the game")
};

struct PreRenYuanItemForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::PreRenYuanItem)
    QML_NAMED_ELEMENT(PreRenYuanItem)
    QML_UNCREATABLE("made by the game")
};

struct EditRenYuanNamePanelForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::EditRenYuanNamePanel)
    QML_NAMED_ELEMENT(EditRenYuanNamePanel)
    QML_UNCREATABLE("made by the game")
};

}  // namespace jcyl::qml
