#include "platform/StoreFailure.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace jcyl::platform {

StoreFailure FailureOfErrno(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return StoreFailure::DiskFull;
        case EROFS:
            return StoreFailure::ReadOnly;
        case EACCES:
        case EPERM:
            return StoreFailure::NoPermission;
        case EIO:
            return StoreFailure::IoError;
        default:
            return StoreFailure::Other;
    }
}

StoreFailure FailureOfSqlite(int extendedCode, int systemErrno) {
    switch (extendedCode & 0xff) {
        case SQLITE_OK:
            return StoreFailure::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return StoreFailure::Damaged;
        case SQLITE_FULL:
            return StoreFailure::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFailure::Busy;
        default:
            break;
    }
    if (const StoreFailure byErrno = FailureOfErrno(systemErrno); byErrno != StoreFailure::Other)
        return byErrno;
    switch (extendedCode & 0xff) {
        case SQLITE_READONLY:
            return StoreFailure::ReadOnly;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreFailure::NoPermission;
        case SQLITE_IOERR:
            return StoreFailure::IoError;
        default:
            return StoreFailure::Other;
    }
}

QString FailureReason(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::None:
            return QString();
        case StoreFailure::Damaged:
            return QStringLiteral("the file is damaged");
        case StoreFailure::DiskFull:
            return QStringLiteral("the disk is full");
        case StoreFailure::ReadOnly:
            return QStringLiteral("the folder is on a read-only file system");
        case StoreFailure::NoPermission:
            return QStringLiteral("there is no permission to write in the folder");
        case StoreFailure::IoError:
            return QStringLiteral("the disk reports an input/output error");
        case StoreFailure::Busy:
            return QStringLiteral("another program holds the file");
        case StoreFailure::Other:
            break;
    }
    return QStringLiteral("the disk refused it");
}

StoreFailure ProbeFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    // A name of this process alone; it never stays behind unless the process dies in between.
    const QByteArray path =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral(".jcyl-probe-%1").arg(::getpid())));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return FailureOfErrno(errno);
    // A few bytes and a sync: a full disk may take the name and refuse the data.
    const char probe[512] = {};
    int error = 0;
    if (::write(fd, probe, sizeof probe) != static_cast<ssize_t>(sizeof probe))
        error = errno == 0 ? ENOSPC : errno;
    else if (::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(path.constData());
    return error == 0 ? StoreFailure::None : FailureOfErrno(error);
#else
    QFile probe(QDir(folder).filePath(QStringLiteral(".jcyl-probe")));
    const bool ok =
        probe.open(QIODevice::WriteOnly) && probe.write(QByteArray(512, '\0')) == 512 && probe.flush();
    probe.remove();
    return ok ? StoreFailure::None : StoreFailure::Other;
#endif
}

}  // namespace jcyl::platform
