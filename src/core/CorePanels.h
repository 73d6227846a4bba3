#pragma once
// The screens every subsystem shares: the decision dialog, the notice line, the sliding notice and the
// waiting panel. Made first by the program's composition; the views reach them as GameManager.selectPanel
// and so on.

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class SelectPanel;
class PromptPanel;
class MovePromptPanel;
class WaitPanel;

class CorePanels : public jcyl::Composition {
    Q_OBJECT

  public:
    explicit CorePanels(GameManager& gameManager);
    ~CorePanels() override;

    // Owned as children, so they outlive what the composition undoes.
    PromptPanel* promptPanel;
    SelectPanel* selectPanel;
    MovePromptPanel* movePromptPanel;
    WaitPanel* waitPanel;
};

}  // namespace jcyl
