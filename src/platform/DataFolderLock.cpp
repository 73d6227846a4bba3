#include "platform/DataFolderLock.h"

#include <QDir>
#include <QFileInfo>

namespace jcyl::platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& dbPath, QString* error) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(dbPath).absolutePath());
    if (!QDir().mkpath(QFileInfo(dbPath).absolutePath())) {
        *error = QStringLiteral("The data folder %1 cannot be created").arg(folder);
        return nullptr;
    }
    auto lock = std::make_unique<DataFolderLock>(dbPath + QStringLiteral(".lock"));
    // A running game holds its lock for hours: only a lock whose process has gone is stale, never an old
    // one.
    lock->file_.setStaleLockTime(0);
    if (lock->file_.tryLock(0)) return lock;
    if (lock->file_.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        lock->file_.getLockInfo(&pid, &host, &program);
        *error = QStringLiteral(
                     "The data folder %1 is in use by another running program (%2, process %3 on %4); only "
                     "one program at a time may use a data folder")
                     .arg(folder, program.isEmpty() ? QStringLiteral("unknown") : program)
                     .arg(pid)
                     .arg(host.isEmpty() ? QStringLiteral("this machine") : host);
    } else {
        *error =
            QStringLiteral("The data folder %1 cannot be locked (no permission to write in it?)").arg(folder);
    }
    return nullptr;
}

}  // namespace jcyl::platform
