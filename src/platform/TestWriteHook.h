#pragma once
// A test build's view of the stores' disk writes (CMake option JCYL_TEST_HOOKS; in any other build these
// do nothing and count nothing). An SQLite VFS shim counts every page write that the game thread makes to
// a database or its WAL (the background thread's checkpoints, whose moment depends on timing, are not
// counted), and every committed transaction, the game's store (jcyl.db) and the backup (backup.db) apart;
// with JCYL_KILL_AT_WRITE=N in the environment the process kills itself with SIGKILL just before its Nth
// counted page write, so a test can stop an action at each of its writes. JCYL_KILL_AFTER_MARK=K kills
// just before the Kth counted write after the first Mark(), so that the writes before it (a start-up whose
// checkpoints came early or late) do not move the kill.

#include <cstdint>

namespace jcyl::platform {

class TestWriteHook {
  public:
    // Puts the shim in front of SQLite's default VFS; called on the game thread before the store opens its
    // file. Once per process; later calls do nothing.
    static void Install();
    // The game thread's page writes (databases and WALs, both stores) since the process started.
    static std::int64_t Writes();
    // Transactions committed to the game store's WAL since the process started.
    static std::int64_t Commits();
    // The same for the backup file.
    static std::int64_t BackupCommits();
    // Tells the hook that a test's marker came; the first one places JCYL_KILL_AFTER_MARK's kill.
    static void Mark();
    // Whether this build has the hook at all.
    static bool Enabled();
};

}  // namespace jcyl::platform
