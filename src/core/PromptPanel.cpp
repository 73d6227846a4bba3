#include "core/PromptPanel.h"

namespace jcyl {

void PromptPanel::ShowPromptText(const QString& text, bool) { lastText = text; }

}  // namespace jcyl
