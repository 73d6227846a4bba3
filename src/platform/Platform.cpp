#include "platform/Platform.h"

namespace jcyl::platform {

PrefsStore* Platform::prefs = nullptr;
Scheduler* Platform::scheduler = nullptr;
Device* Platform::device = nullptr;
ViewGeometry* Platform::viewGeometry = nullptr;

}  // namespace jcyl::platform
