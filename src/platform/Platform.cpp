#include "platform/Platform.h"

namespace jcyl::platform {

PrefsStore* Platform::prefs = nullptr;
PrefsStore* Platform::backup = nullptr;
Scheduler* Platform::scheduler = nullptr;
Device* Platform::device = nullptr;
Settings* Platform::settings = nullptr;
Http* Platform::http = nullptr;
StoreLogin* Platform::storeLogin = nullptr;
AntiAddiction* Platform::antiAddiction = nullptr;
UsageStatistics* Platform::usageStatistics = nullptr;
ViewGeometry* Platform::viewGeometry = nullptr;

}  // namespace jcyl::platform
