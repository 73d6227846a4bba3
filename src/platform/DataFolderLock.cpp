#include "platform/DataFolderLock.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>

#include "platform/DamagedFile.h"
#include "platform/StoreFailure.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace jcyl::platform {

namespace {

// A lock file is a few short lines; anything longer is not one.
constexpr qint64 kMaxLockSize = 4096;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// What a lock file says of its holder, as QLockFile writes it: the process id, the program's name, the
// host, the machine's id and the id of the boot it ran in (the last two since Qt 5.x, on Linux).
struct Holder {
    bool readable = false;
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray bootId;
    QByteArray content;  // the file as it was read
};

Holder ReadHolder(const QString& path) {
    Holder holder;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return holder;
    holder.content = file.read(kMaxLockSize + 1);
    if (holder.content.size() > kMaxLockSize) return holder;
    const QList<QByteArray> lines = holder.content.split('\n');
    if (lines.size() < 3) return holder;
    bool ok = false;
    holder.pid = lines[0].toLongLong(&ok);
    holder.program = QString::fromUtf8(lines[1]);
    holder.host = QString::fromUtf8(lines[2]);
    if (lines.size() > 4) holder.bootId = lines[4];
    holder.readable = ok && holder.pid > 0 && !holder.program.isEmpty();
    return holder;
}

#ifdef Q_OS_LINUX
// The name of the program a running process runs, from its executable or else its command line; empty when
// neither can be read.
QString ProgramOf(qint64 pid) {
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QString exe = QFileInfo(proc + QStringLiteral("exe")).symLinkTarget();
    // A program rebuilt or updated while it runs still is that program.
    exe.remove(QStringLiteral(" (deleted)"));
    if (!exe.isEmpty()) return QFileInfo(exe).fileName();
    QFile cmdline(proc + QStringLiteral("cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly)) return QString();
    const QByteArray argv0 = cmdline.readAll().split('\0').value(0);
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}
#endif

// Whether the holder the lock names still runs. A lock of another machine cannot be checked, so it counts
// as held; one that cannot be read names nobody.
bool Live(const Holder& holder) {
    if (!holder.readable) return false;
    if (!holder.host.isEmpty() && holder.host != QSysInfo::machineHostName()) return true;
    if (!holder.bootId.isEmpty() && holder.bootId != QSysInfo::bootUniqueId()) return false;
#ifdef Q_OS_UNIX
    if (holder.pid > 0x7fffffff) return false;
    if (::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH) return false;
#endif
#ifdef Q_OS_LINUX
    // The number of a process that has gone may be another program's by now.
    const QString running = ProgramOf(holder.pid);
    if (!running.isEmpty() && running != QFileInfo(holder.program).fileName()) return false;
#endif
    return true;
}

enum class Removal { Removed, Held, Changed, Failed };

// Removes a stale lock, unless its file changed since it was read or a holder has it locked after all (a
// program that has just made it holds its lock before it writes the lines).
Removal RemoveStale(const QString& path, const Holder& holder, QString* why) {
    if (QFileInfo(path).isDir()) {
        if (QDir().rmdir(path)) return Removal::Removed;
        // A folder with something in it is kept, aside.
        return KeepDamagedFile(path, QDate::currentDate(), why).isNull() ? Removal::Failed : Removal::Removed;
    }
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Removal::Changed;
        *why = FailureReason(FailureOfErrno(errno));
        return Removal::Failed;
    }
    Removal result = Removal::Removed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        result = Removal::Held;
    } else {
        QByteArray now(static_cast<int>(kMaxLockSize) + 1, '\0');
        const ssize_t size = ::pread(fd, now.data(), now.size(), 0);
        now.resize(size < 0 ? 0 : size);
        if (now != holder.content) {
            result = Removal::Changed;
        } else if (::unlink(name.constData()) != 0) {
            const int unlinkError = errno;
            *why = FailureReason(FailureOfErrno(unlinkError));
            result = unlinkError == ENOENT ? Removal::Changed : Removal::Failed;
        }
    }
    ::close(fd);
    return result;
#else
    if (QFile::remove(path)) return Removal::Removed;
    *why = FailureReason(ProbeFolder(QFileInfo(path).absolutePath()));
    return Removal::Failed;
#endif
}

QString InUse(const QString& folder, const Holder& holder) {
    return QStringLiteral(
               "The data folder %1 is in use by another running program (%2, process %3 on %4); only one "
               "program at a time may use a data folder")
        .arg(folder, holder.program.isEmpty() ? QStringLiteral("unknown") : holder.program)
        .arg(holder.pid)
        .arg(holder.host.isEmpty() ? QStringLiteral("this machine") : holder.host);
}

// Why nothing can be written in the folder, in words; a fallback when the probe finds it writable.
QString WriteProblem(const QString& folder) {
    const StoreFailure failure = ProbeFolder(folder);
    return failure == StoreFailure::None ? QStringLiteral("the lock file cannot be written")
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
        *error = QStringLiteral("The data folder %1 cannot be created: %2").arg(folder, WriteProblem(parent));
        return nullptr;
    }
    const QString lockPath = dbPath + QStringLiteral(".lock");
    auto lock = std::make_unique<DataFolderLock>(lockPath);
    // A running game holds its lock for hours: a lock is stale by its holder, never by its age.
    lock->file_.setStaleLockTime(0);
    Holder holder;
    // A stale lock removed may be taken by another program starting at the same moment; then it is held.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (lock->file_.tryLock(0)) return lock;
        if (lock->file_.error() != QLockFile::LockFailedError) {
            *error = QStringLiteral("The data folder %1 cannot be locked: %2")
                         .arg(folder, WriteProblem(folderPath));
            return nullptr;
        }
        holder = ReadHolder(lockPath);
        if (Live(holder)) break;
        QString why;
        switch (RemoveStale(lockPath, holder, &why)) {
            case Removal::Removed:
            case Removal::Changed:
                continue;
            case Removal::Held:
                break;
            case Removal::Failed:
                *error =
                    QStringLiteral(
                        "The data folder %1 cannot be used: the lock %2 left by a program that has ended "
                        "cannot be removed (%3)")
                        .arg(folder, Shown(lockPath), why);
                return nullptr;
        }
        break;
    }
    *error = InUse(folder, holder);
    return nullptr;
}

}  // namespace jcyl::platform
