// One program per data folder: the lock beside the database, a second program refused with a message
// (in-process and as a second jcyl-cli), and a lock left by a dead process taken over.
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
