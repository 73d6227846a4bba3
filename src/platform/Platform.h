#pragma once
// The platform services of the running program, set up once by the program's main (or a test fixture)
// and reached from everywhere, like the game's other static holders.

namespace jcyl::platform {

class PrefsStore;
class Scheduler;
class Device;
class ViewGeometry;

struct Platform {
    static PrefsStore* prefs;
    static Scheduler* scheduler;
    static Device* device;
    // Set by the window while it shows the game; null without one.
    static ViewGeometry* viewGeometry;
};

}  // namespace jcyl::platform
