#pragma once
// The screens of recruitment, interviews and personnel, made together by the program's composition: it
// hands them to GameManager, tells the main screen how its recruitment and personnel buttons open and puts
// the recruitment clock and the interview arrival into the day's dispatch. The views reach them as
// GameManager.staff.

#include <QtQmlIntegration/qqmlintegration.h>

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class ZhaoPinTypePanel;
class SelectKeShiPanel;
class MianShiPanel;
class RenYuanPanel;
class EditRenYuanNamePanel;

class StaffPanels : public jcyl::Composition {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("staff/ZhaoPinTypePanel.h")
    Q_MOC_INCLUDE("staff/SelectKeShiPanel.h")
    Q_MOC_INCLUDE("staff/MianShiPanel.h")
    Q_MOC_INCLUDE("staff/RenYuanPanel.h")
    Q_MOC_INCLUDE("staff/EditRenYuanNamePanel.h")
    Q_PROPERTY(jcyl::ZhaoPinTypePanel* zhaoPinTypePanel MEMBER zhaoPinTypePanel CONSTANT)
    Q_PROPERTY(jcyl::SelectKeShiPanel* selectKeShiPanel MEMBER selectKeShiPanel CONSTANT)
    Q_PROPERTY(jcyl::MianShiPanel* mianShiPanel MEMBER mianShiPanel CONSTANT)
    Q_PROPERTY(jcyl::RenYuanPanel* renYuanPanel MEMBER renYuanPanel CONSTANT)
    Q_PROPERTY(jcyl::EditRenYuanNamePanel* editRenYuanNamePanel MEMBER editRenYuanNamePanel CONSTANT)

  public:
    explicit StaffPanels(GameManager& gameManager);
    ~StaffPanels() override;

    // Owned as children, so they outlive what the composition undoes.
    ZhaoPinTypePanel* zhaoPinTypePanel;
    SelectKeShiPanel* selectKeShiPanel;
    MianShiPanel* mianShiPanel;
    RenYuanPanel* renYuanPanel;
    EditRenYuanNamePanel* editRenYuanNamePanel;
};

}  // namespace jcyl
