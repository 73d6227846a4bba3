#pragma once
// A store file that does not read is never deleted: it is put aside under a name of its own, beside it, so
// that the game can start with a new one and nothing of the old is lost.

#include <QDate>
#include <QString>

namespace jcyl::platform {

// Renames the file at path (and its -wal and -shm, which belong to it) to path + ".damaged-YYYY-MM-DD" of
// the given day, or with "-2", "-3" … after it when that name is taken: an earlier damaged file is never
// overwritten. Returns the new name of the file; a null string, with the reason in *error, when it cannot be
// renamed (then nothing of it was moved but perhaps its -wal/-shm, which are kept under the new name).
QString KeepDamagedFile(const QString& path, const QDate& day, QString* error);

}  // namespace jcyl::platform
