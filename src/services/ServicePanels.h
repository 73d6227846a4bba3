#pragma once
// The platform services of the running game, wired by the program's composition: the gift money that a
// pending claim asks for again after a restart.

#include "core/Composition.h"

namespace jcyl {

class GameManager;

class ServicePanels : public jcyl::Composition {
    Q_OBJECT

  public:
    explicit ServicePanels(GameManager& gameManager);
    ~ServicePanels() override;
};

}  // namespace jcyl
