#include "platform/DataFolderLock.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "platform/DamagedFile.h"
#include "platform/StoreFailure.h"

namespace jcyl::platform {

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Who holds a lock, as its holder wrote it: process id, program and host, one a line. Only for the message
// of a second program: what the file says never decides whether the lock is held.
QString HolderOf(int fd, qint64* pid, QString* host) {
    QByteArray text(512, '\0');
    const ssize_t n = ::pread(fd, text.data(), static_cast<std::size_t>(text.size()), 0);
    const QStringList lines =
        QString::fromUtf8(text.left(n > 0 ? static_cast<qsizetype>(n) : 0)).split(u'\n');
    *pid = lines.value(0).toLongLong();
    *host = lines.value(2);
    return lines.value(1);
}

// Why nothing can be written in the folder, in words; a fallback when the probe finds it writable.
QString WriteProblem(const QString& folder, int openError) {
    StoreFailure failure = FailureOfErrno(openError);
    if (failure == StoreFailure::Other) failure = ProbeFolder(folder);
    return failure == StoreFailure::None || failure == StoreFailure::Other
               ? QStringLiteral("the lock file cannot be written")
               : FailureReason(failure);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& dbPath, QString* error) {
    const QString folderPath = QFileInfo(dbPath).absolutePath();
    const QString folder = Shown(folderPath);
    if (!QDir().mkpath(folderPath)) {
        // The reason is the nearest folder that exists.
        QString parent = folderPath;
        while (!QFileInfo(parent).isDir() && QFileInfo(parent).absolutePath() != parent)
            parent = QFileInfo(parent).absolutePath();
        *error =
            QStringLiteral("The data folder %1 cannot be created: %2").arg(folder, WriteProblem(parent, 0));
        return nullptr;
    }
    const QString lockPath = dbPath + QStringLiteral(".lock");
    // A folder in the lock's place (what a broken file system or a stray mkdir leaves) holds no lock: an
    // empty one goes, one with something in it is kept aside.
    if (QFileInfo(lockPath).isDir() && !QDir().rmdir(lockPath)) {
        QString why;
        if (KeepDamagedFile(lockPath, QDate::currentDate(), &why).isNull()) {
            *error = QStringLiteral(
                         "The data folder %1 cannot be used: the folder %2 stands where its lock "
                         "belongs and cannot be moved aside (%3)")
                         .arg(folder, Shown(lockPath), why);
            return nullptr;
        }
    }
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = QStringLiteral("The data folder %1 cannot be locked: %2")
                     .arg(folder, WriteProblem(folderPath, errno));
        return nullptr;
    }
    // The system holds the lock for as long as the process that took it lives, and lets go when it ends,
    // killed or not: a lock file left by a process that has gone is free, however old, and so is one that is
    // empty or garbage (what a power cut right after making it leaves).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        qint64 pid = 0;
        QString host;
        const QString program = HolderOf(fd, &pid, &host);
        ::close(fd);
        *error = QStringLiteral(
                     "The data folder %1 is in use by another running program (%2, process %3 on %4); only "
                     "one program at a time may use a data folder")
                     .arg(folder, program.isEmpty() ? QStringLiteral("unknown") : program)
                     .arg(pid)
                     .arg(host.isEmpty() ? QStringLiteral("this machine") : host);
        return nullptr;
    }
    // The holder's name is only for the message a second program shows: it needs no sync to the disk.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QCoreApplication::applicationName().toUtf8() + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, holder.constData(), static_cast<std::size_t>(holder.size()), 0) != holder.size()) {
        // The lock holds all the same; a second program then names no holder.
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    // Closing lets go of the lock; the file stays, for the next holder to take.
    ::close(fd_);
}

}  // namespace jcyl::platform
