#include "platform/Platform.h"

namespace jcyl::platform {

PrefsStore* Platform::prefs = nullptr;
Scheduler* Platform::scheduler = nullptr;
Device* Platform::device = nullptr;

}  // namespace jcyl::platform
