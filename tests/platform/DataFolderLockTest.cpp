// One program per data folder: the lock beside the database, a second program refused with a message
// (in-process and as a second jcyl-cli), and a lock file nobody holds taken over: one left by a dead
// process, one that names a process of another program or of an earlier boot, one that cannot be read.
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cstdlib>

#include "driver/GameApp.h"
#include "support/ProgramRun.h"

namespace jcyl::platform {
namespace {

class DataFolderLockTest : public ::testing::Test {
  protected:
    QString DbPath() const { return dir_.filePath(QStringLiteral("data/jcyl.db")); }
    QTemporaryDir dir_;
};

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    QString error;
    auto first = DataFolderLock::Take(DbPath(), &error);
    ASSERT_NE(first, nullptr) << error.toStdString();
    EXPECT_EQ(DataFolderLock::Take(DbPath(), &error), nullptr);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir_.filePath(QStringLiteral("data")))))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("in use by another running program"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::number(QCoreApplication::applicationPid()))) << error.toStdString();
    first.reset();
    EXPECT_NE(DataFolderLock::Take(DbPath(), &error), nullptr);
}

TEST_F(DataFolderLockTest, ASecondGameOnTheSameFolderDoesNotStart) {
    driver::GameOptions options;
    options.dataDir = dir_.path();
    QString error;
    driver::GameApp first;
    ASSERT_TRUE(first.Init(options, &error)) << error.toStdString();
    // Another program (a second jcyl-cli) refuses with the reason and exit status 1.
    const auto run =
        testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), {QStringLiteral("--data"), dir_.path()},
                            QStringLiteral("start\nquit\n"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.answers.isEmpty());
    EXPECT_TRUE(run.errors.contains(QStringLiteral("jcyl-cli: The data folder"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("in use by another running program")));
}

// What a power cut or a recycled process number leaves: no lock of a live game, so none that locks out.
TEST_F(DataFolderLockTest, ALockThatNamesNoLiveProcessOfItsProgramIsStale) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    struct Case {
        const char* what;
        QByteArray content;  // the lock file's bytes; "dir" and "dir with a file" make a folder instead
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x01\xff\xfe not a lock\n\n\n\n", 18)},
        {"process 0", "0\njcyl-cli\n" + host + "\n"},
        // This process is alive, but it is no jcyl-cli: the number has been given to another program.
        {"a number now another program's", self + "\njcyl-cli\n" + host + "\n"},
        // This program, but in an earlier boot of the machine.
        {"an earlier boot", self + '\n' +
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() +
                                '\n' + host + "\nmachine\nan-earlier-boot\n"},
        {"dir", QByteArray()},
        {"dir with a file", QByteArray()},
    };
    const QString lockPath = DbPath() + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockPath).absolutePath()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (QByteArray(c.what).startsWith("dir")) {
            // The lock's file stays when its holder lets go; a folder takes its place.
            QFile::remove(lockPath);
            ASSERT_TRUE(QDir().mkpath(lockPath));
            if (QByteArray(c.what) == "dir with a file") {
                QFile inside(lockPath + QStringLiteral("/inside"));
                ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
            }
        } else {
            QFile file(lockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        QString error;
        auto lock = DataFolderLock::Take(DbPath(), &error);
        EXPECT_NE(lock, nullptr) << error.toStdString();
        EXPECT_TRUE(QFileInfo(lockPath).isFile());
    }
    // A folder with something in it was kept aside, never emptied.
    const QStringList kept =
        QDir(QFileInfo(lockPath).absolutePath()).entryList({QStringLiteral("jcyl.db.lock.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(
        QFileInfo::exists(QFileInfo(lockPath).absolutePath() + u'/' + kept[0] + QStringLiteral("/inside")));
}

// Named as a death test so that it runs before other tests start threads, which the fork must not inherit.
using DataFolderLockDeathTest = DataFolderLockTest;

TEST_F(DataFolderLockDeathTest, ALockLeftByADeadProcessIsTakenOver) {
    const QString path = DbPath();
    EXPECT_EXIT(
        {
            QString error;
            auto lock = DataFolderLock::Take(path, &error);
            // Ends without letting go, as a killed program does.
            std::_Exit(lock ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
    QString error;
    EXPECT_NE(DataFolderLock::Take(path, &error), nullptr) << error.toStdString();
}

}  // namespace
}  // namespace jcyl::platform
