#pragma once
// The platform services of the running program, set up once by the program's main (or a test fixture)
// and reached from everywhere, like the game's other static holders.

namespace jcyl::platform {

class PrefsStore;
class Scheduler;
class Device;
class Settings;
class Http;
class StoreLogin;
class AntiAddiction;
class UsageStatistics;
class ViewGeometry;

struct Platform {
    static PrefsStore* prefs;
    // The second store beside it (backup.db): each slot's last clean generation; null without one.
    static PrefsStore* backup;
    static Scheduler* scheduler;
    static Device* device;
    static Settings* settings;
    static Http* http;
    static StoreLogin* storeLogin;
    static AntiAddiction* antiAddiction;
    static UsageStatistics* usageStatistics;
    // Set by the window while it shows the game; null without one.
    static ViewGeometry* viewGeometry;
};

}  // namespace jcyl::platform
