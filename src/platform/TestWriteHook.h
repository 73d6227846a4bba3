#pragma once
// A test build's view of the store's disk writes (CMake option JCYL_TEST_HOOKS; in any other build these
// do nothing and count nothing). An SQLite VFS shim counts every page write of the database and of its
// WAL, and every committed transaction; with JCYL_KILL_AT_WRITE=N in the environment the process kills
// itself with SIGKILL just before its Nth page write, so a test can stop an action at each of its writes.

#include <cstdint>

namespace jcyl::platform {

class TestWriteHook {
  public:
    // Puts the shim in front of SQLite's default VFS; called before the store opens its file. Once per
    // process; later calls do nothing.
    static void Install();
    // Page writes (database and WAL) since the process started.
    static std::int64_t Writes();
    // Transactions committed to the WAL since the process started.
    static std::int64_t Commits();
    // Whether this build has the hook at all.
    static bool Enabled();
};

}  // namespace jcyl::platform
