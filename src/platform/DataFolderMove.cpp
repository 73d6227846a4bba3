#include "platform/DataFolderMove.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/DataFolderLock.h"

namespace jcyl::platform {

namespace {

const QString kStore = QStringLiteral("jcyl.db");

bool HasStore(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(kStore));
}

// Whether the folder holds nothing, or nothing but the entry `except`.
bool EmptyBut(const QString& folder, const QString& except) {
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return entries.isEmpty() || entries == QStringList{except};
}

// Puts the staged folder in the default folder's place: the default folder, empty, goes first.
bool FinishStaged(const QString& folder, const QString& staging, QString* problem) {
    QDir parent = QFileInfo(folder).dir();
    if (QFileInfo::exists(folder) && !parent.rmdir(QFileInfo(folder).fileName())) {
        *problem = QStringLiteral("cannot remove the empty folder ") + folder;
        return false;
    }
    if (!parent.rename(QFileInfo(staging).fileName(), QFileInfo(folder).fileName())) {
        *problem = QStringLiteral("cannot rename ") + staging + QStringLiteral(" to ") + folder;
        return false;
    }
    return true;
}

}  // namespace

QString DataFolderMove::OldFolder(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("jcyl"));
}

QString DataFolderMove::StagingFolder(const QString& folder) {
    return QDir::cleanPath(folder) + QStringLiteral(".moving");
}

bool DataFolderMove::MoveInto(const QString& folder, QString* problem) {
    const QString old = OldFolder(folder);
    const QString staging = StagingFolder(folder);
    if (HasStore(folder)) return true;
    // A move that a kill interrupted: the saves wait in the staging folder.
    if (HasStore(staging)) return FinishStaged(folder, staging, problem);
    if (!HasStore(old)) return true;
    if (!EmptyBut(folder, QStringLiteral("jcyl"))) {
        *problem = folder + QStringLiteral(" holds other files; the saves stay in ") + old;
        return false;
    }
    {
        // Never under a program that still runs on the old folder; its lock goes before the folder moves.
        QString held;
        const auto lock = DataFolderLock::Take(QDir(old).filePath(kStore), &held);
        if (!lock) {
            *problem =
                QStringLiteral("a program still runs on ") + old + QStringLiteral("; the saves stay there");
            return false;
        }
    }
    if (!QDir().rename(old, staging)) {
        *problem = QStringLiteral("cannot rename ") + old + QStringLiteral(" to ") + staging;
        return false;
    }
    return FinishStaged(folder, staging, problem);
}

QString DataFolderMove::DefaultFolder(QString* problem) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || MoveInto(folder, problem)) return folder;
    return HasStore(StagingFolder(folder)) ? StagingFolder(folder) : OldFolder(folder);
}

}  // namespace jcyl::platform
