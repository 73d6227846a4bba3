#include "platform/DataFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace jcyl::platform {

namespace {

// Who holds a lock, as its holder wrote it: process id, program and host, one a line.
QString HolderOf(int fd, qint64* pid, QString* host) {
    QByteArray text(512, '\0');
    const ssize_t n = ::pread(fd, text.data(), static_cast<std::size_t>(text.size()), 0);
    const QStringList lines =
        QString::fromUtf8(text.left(n > 0 ? static_cast<qsizetype>(n) : 0)).split(u'\n');
    *pid = lines.value(0).toLongLong();
    *host = lines.value(2);
    return lines.value(1);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& dbPath, QString* error) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(dbPath).absolutePath());
    if (!QDir().mkpath(QFileInfo(dbPath).absolutePath())) {
        *error = QStringLiteral("The data folder %1 cannot be created").arg(folder);
        return nullptr;
    }
    const QByteArray path = QFile::encodeName(dbPath + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error =
            QStringLiteral("The data folder %1 cannot be locked (no permission to write in it?)").arg(folder);
        return nullptr;
    }
    // The system holds the lock for as long as the process that took it lives, and lets go when it ends,
    // killed or not: a lock left by a process that has gone is free, however old.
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
