/*
 * Puts a shim VFS in front of SQLite's default one. Open places a ShimFile before the real VFS's
 * own file structure, and later calls on that file go through the methods table to the real file.
 * Write is where behaviour is added: it counts, may kill the process, and recognises commits from
 * the shape of the WAL writes. Install must run before the databases are opened, on the thread
 * whose writes are to be counted, because it records that thread's id. Without JCYL_TEST_HOOKS the
 * same functions compile to empty bodies and zeros.
 */
#include "platform/TestWriteHook.h"

#ifdef JCYL_TEST_HOOKS

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace jcyl::platform {

namespace {

// Raised in Write only after the file and thread tests have passed.
std::atomic<std::int64_t> writes{0};
// The game's store, and the backup.
std::atomic<std::int64_t> commits[2] = {0, 0};
// 0 means no kill: Write compares after incrementing, so the count it sees starts at 1. Write
// reads this plain field only on the game thread, so Mark belongs on that thread too.
std::int64_t killAt = 0;
std::int64_t killAfterMark = 0;
bool marked = false;
// Only the game thread's writes are counted: the background checkpoints come when timing lets them, so
// counting them would number an action's writes differently from one run to the next.
std::thread::id gameThread;
sqlite3_vfs* real = nullptr;
// Static because SQLite keeps the pointer it is given at registration, as each open file keeps its
// pointer to methods.
sqlite3_vfs shim;
sqlite3_io_methods methods;

// Our part of an open file; SQLite's own file of the real VFS follows it in the same block.
struct ShimFile {
    // Must stay the first member: SQLite hands back a sqlite3_file*, and Shim casts it straight to
    // ShimFile*.
    sqlite3_file base;
    bool counted;  // the database or its WAL, not a temporary file
    bool wal;
    int store;           // 1 for the backup file and its WAL, 0 for any other
    bool commitPending;  // the last write was the header of a transaction's last frame
    // The byte after this struct is where the real file begins; the szOsFile set in InstallOnce
    // reserves the room.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Shim(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
    return Shim(f)->Real();
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    ShimFile* s = Shim(f);
    // The order of the tests matters: the increment comes last, so uncounted files and other
    // threads leave the number alone. The kill comes before the real write: with killAt 3, two
    // counted writes reach the file and the third never starts.
    if (s->counted && std::this_thread::get_id() == gameThread && ++writes == killAt) {
        ::kill(::getpid(), SIGKILL);
        ::_exit(128 + SIGKILL);
    }
    // A failed write returns before the WAL bookkeeping, so commitPending keeps its value until a
    // write succeeds.
    const int rc = s->Real()->pMethods->xWrite(s->Real(), data, amount, offset);
    if (!s->wal || rc != SQLITE_OK) return rc;
    // A WAL frame is written as its 24-byte header, then the page; the header of a transaction's last
    // frame holds the database size after the commit (bytes 4-7), every other header holds 0 there.
    if (s->commitPending) {
        // This write is the page belonging to the commit header, so the frame is complete only now
        // and the commit is counted here, not at the header. No thread test applies, unlike for
        // writes.
        s->commitPending = false;
        ++commits[s->store];
    } else if (amount == 24) {
        // Length alone identifies a frame header: the WAL file's own header is 32 bytes and a page
        // is at least 512.
        const auto* header = static_cast<const unsigned char*>(data);
        // A commit that leaves a database of 5 pages holds 0, 0, 0, 5 here, so the OR is 5 and the
        // flag is set.
        s->commitPending = (header[4] | header[5] | header[6] | header[7]) != 0;
    }
    return rc;
}

// Closes the real file only; the block that holds both structures belongs to SQLite.
int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The four Shm methods carry the WAL index shared between connections, so WAL mode depends on them
// being forwarded.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = Shim(f);
    s->base.pMethods = nullptr;
    // Rollback journals and temporary files are opened with other flags and stay uncounted.
    s->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) != 0;
    s->wal = (flags & SQLITE_OPEN_WAL) != 0;
    // SQLite passes a null name for some temporary files, hence the null tests before each use.
    const char* base = name != nullptr ? std::strrchr(name, '/') : nullptr;
    base = base != nullptr ? base + 1 : name;
    // Comparing nine characters makes this a prefix test: "backup.db-wal" gives 1 as "backup.db"
    // does, while "jcyl.db-wal" gives 0.
    s->store = base != nullptr && std::strncmp(base, "backup.db", 9) == 0 ? 1 : 0;
    s->commitPending = false;
    const int rc = real->xOpen(real, name, s->Real(), flags, outFlags);
    // SQLite closes a file whose methods are set even when opening failed, so ours mirror the real ones.
    if (s->Real()->pMethods != nullptr) {
        // Our table announces version 3, so SQLite may call xFetch on the file; a real table of a
        // lower version has no such entry to forward to.
        if (s->Real()->pMethods->iVersion < methods.iVersion) std::abort();
        s->base.pMethods = &methods;
    }
    return rc;
}

// The rest of the VFS is the real one's, called with the real VFS.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
// Declares a function that returns a pointer to a void(void) function, the type xDlSym has to
// return.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

void InstallOnce() {
    // Text that is not a number parses as 0, which leaves the kill off.
    if (const char* n = std::getenv("JCYL_KILL_AT_WRITE")) killAt = std::strtoll(n, nullptr, 10);
    if (const char* n = std::getenv("JCYL_KILL_AFTER_MARK")) killAfterMark = std::strtoll(n, nullptr, 10);
    gameThread = std::this_thread::get_id();
    // Has to come before the registration below: afterwards the default is the shim, and every
    // forwarded call would call itself.
    real = sqlite3_vfs_find(nullptr);
    methods = sqlite3_io_methods{3,
                                 &Close,
                                 &Read,
                                 &Write,
                                 &Truncate,
                                 &Sync,
                                 &FileSize,
                                 &Lock,
                                 &Unlock,
                                 &CheckReservedLock,
                                 &FileControl,
                                 &SectorSize,
                                 &DeviceCharacteristics,
                                 &ShmMap,
                                 &ShmLock,
                                 &ShmBarrier,
                                 &ShmUnmap,
                                 &Fetch,
                                 &Unfetch};
    shim = sqlite3_vfs{};
    // Version 2 covers xCurrentTimeInt64; the system call members of version 3 stay null from the
    // reset above.
    shim.iVersion = 2;
    // SQLite allocates this many bytes for each file, enough for our part and the real one behind
    // it.
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    shim.mxPathname = real->mxPathname;
    shim.zName = "jcyl-test-write-hook";
    shim.xOpen = &Open;
    shim.xDelete = &Delete;
    shim.xAccess = &Access;
    shim.xFullPathname = &FullPathname;
    shim.xDlOpen = &DlOpen;
    shim.xDlError = &DlError;
    shim.xDlSym = &DlSym;
    shim.xDlClose = &DlClose;
    shim.xRandomness = &Randomness;
    shim.xSleep = &Sleep;
    shim.xCurrentTime = &CurrentTime;
    shim.xGetLastError = &GetLastError;
    shim.xCurrentTimeInt64 = &CurrentTimeInt64;
    // The 1 makes the shim the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&shim, 1);
}

}  // namespace

void TestWriteHook::Install() {
    static std::once_flag once;
    std::call_once(once, InstallOnce);
}

std::int64_t TestWriteHook::Writes() {
    return writes.load();
}

std::int64_t TestWriteHook::Commits() {
    return commits[0].load();
}

std::int64_t TestWriteHook::BackupCommits() {
    return commits[1].load();
}

// With 10 writes counted and killAfterMark 3, killAt becomes 13, replacing any value from
// JCYL_KILL_AT_WRITE. Later marks return early, so the kill does not move.
void TestWriteHook::Mark() {
    if (marked) return;
    marked = true;
    if (killAfterMark > 0) killAt = writes.load() + killAfterMark;
}

bool TestWriteHook::Enabled() {
    return true;
}

}  // namespace jcyl::platform

#else

namespace jcyl::platform {

void TestWriteHook::Install() {}
std::int64_t TestWriteHook::Writes() {
    return 0;
}
std::int64_t TestWriteHook::Commits() {
    return 0;
}
std::int64_t TestWriteHook::BackupCommits() {
    return 0;
}
void TestWriteHook::Mark() {}
bool TestWriteHook::Enabled() {
    return false;
}

}  // namespace jcyl::platform

#endif
