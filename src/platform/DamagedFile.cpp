#include "platform/DamagedFile.h"

#include <QDir>
#include <QFileInfo>

#include "platform/StoreFailure.h"

namespace jcyl::platform {

namespace {

// What SQLite keeps beside a database, which is only whole with it.
const QString kCompanions[] = {QStringLiteral("-wal"), QStringLiteral("-shm")};

bool Taken(const QString& name) {
    if (QFileInfo::exists(name)) return true;
    for (const QString& companion : kCompanions)
        if (QFileInfo::exists(name + companion)) return true;
    return false;
}

bool Rename(const QString& from, const QString& to, QString* error) {
    if (QDir().rename(from, to)) return true;
    const StoreFailure why = ProbeFolder(QFileInfo(from).absolutePath());
    *error = QStringLiteral("%1 cannot be renamed: %2")
                 .arg(QDir::toNativeSeparators(from),
                      why == StoreFailure::None ? QStringLiteral("the system refused") : FailureReason(why));
    return false;
}

}  // namespace

QString KeepDamagedFile(const QString& path, const QDate& day, QString* error) {
    const QString base = path + QStringLiteral(".damaged-") + day.toString(Qt::ISODate);
    QString target = base;
    for (int n = 2; Taken(target); ++n) {
        if (n > 9999) {
            *error = QStringLiteral("no free name beside %1").arg(QDir::toNativeSeparators(path));
            return QString();
        }
        target = base + u'-' + QString::number(n);
    }
    // The companions go first: a WAL left behind without its database could be read into a new one.
    for (const QString& companion : kCompanions) {
        if (QFileInfo::exists(path + companion) && !Rename(path + companion, target + companion, error))
            return QString();
    }
    if (!Rename(path, target, error)) return QString();
    return target;
}

}  // namespace jcyl::platform
