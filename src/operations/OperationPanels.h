#pragma once
// The screens of the hospital's operations, made together by the program's composition: the department
// screen and the purchasing screen. It hands them to GameManager and tells the main screen and the
// function menu how they open. The views reach them as GameManager.operations.

#include <QtQmlIntegration/qqmlintegration.h>

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class KeShiPanel;
class CaiGouPanel;

class OperationPanels : public jcyl::Composition {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("operations/KeShiPanel.h")
    Q_MOC_INCLUDE("operations/CaiGouPanel.h")
    Q_PROPERTY(jcyl::KeShiPanel* keShiPanel MEMBER keShiPanel CONSTANT)
    Q_PROPERTY(jcyl::CaiGouPanel* caiGouPanel MEMBER caiGouPanel CONSTANT)

  public:
    explicit OperationPanels(GameManager& gameManager);
    ~OperationPanels() override;

    // Owned as children, so they outlive what the composition undoes.
    KeShiPanel* keShiPanel;
    CaiGouPanel* caiGouPanel;
};

}  // namespace jcyl
