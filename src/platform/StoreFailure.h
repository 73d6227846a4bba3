#pragma once
// Why the disk refused the game's files: what a failed commit, a store that cannot be opened or a lock that
// cannot be written tells the player, each in its own words. A read-only folder is not a full disk, and an
// I/O error is neither.

#include <QString>
#include <cstdint>

namespace jcyl::platform {

enum class StoreFailure : std::uint8_t {
    None,
    Damaged,       // the file is not a database of ours, or its pages do not read
    DiskFull,      // ENOSPC, EDQUOT, SQLITE_FULL
    ReadOnly,      // a read-only file system (EROFS)
    NoPermission,  // EACCES, EPERM
    IoError,       // EIO and the other errors of the disk itself
    Busy,          // another program holds the database
    Other,
};

// The failure an errno names; Other for one that names none of these.
StoreFailure FailureOfErrno(int error);
// The failure of an SQLite result (the extended code) and the errno of the system call that failed with it
// (sqlite3_system_errno): the errno decides what SQLite words vaguely (a write's I/O error that was a full
// disk, a file that could not be opened for want of permission).
StoreFailure FailureOfSqlite(int extendedCode, int systemErrno);
// The reason in a few English words, for stderr and the start-up error view ("the disk is full").
QString FailureReason(StoreFailure failure);
// Whether a file can be written in the folder: a small file is made, written, synced and removed. None when
// it can, else why not.
StoreFailure ProbeFolder(const QString& folder);

}  // namespace jcyl::platform
