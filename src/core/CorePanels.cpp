/*
 * Creates the four shared screens as children of this object, puts them into GameManager's
 * references and registers their driver names. The base destructor empties those references before
 * the children are deleted.
 */
#include "core/CorePanels.h"

#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"

namespace jcyl {

CorePanels::CorePanels(GameManager& gm)
    : promptPanel(new PromptPanel(this)),
      selectPanel(new SelectPanel(this)),
      movePromptPanel(new MovePromptPanel(this)),
      waitPanel(new WaitPanel(this)) {
    // Each Set keeps a reference to the slot in gm and writes to it again on teardown, so gm must
    // outlive this object.
    Set(gm.promptPanel, promptPanel);
    Set(gm.selectPanel, selectPanel);
    Set(gm.movePromptPanel, movePromptPanel);
    Set(gm.waitPanel, waitPanel);

    // The notices only show; nothing on them is pressed.
    auto readOnly = [] { return false; };
    RegisterObject(QStringLiteral("GameManager"), &gm, readOnly);
    RegisterObject(QStringLiteral("PromptPanel"), promptPanel, readOnly);
    RegisterObject(QStringLiteral("MovePromptPanel"), movePromptPanel, readOnly);
    RegisterPanel(QStringLiteral("SelectPanel"), selectPanel);
    // Needs only to be visible, not topmost as SelectPanel must be.
    RegisterObject(QStringLiteral("WaitPanel"), waitPanel, [p = waitPanel] { return p->visible(); });
}

CorePanels::~CorePanels() = default;

}  // namespace jcyl
