// The data folder of earlier versions (~/.local/share/jcyl/jcyl) moved once into the default one
// (~/.local/share/jcyl) before anything opens it: whole, resumed after a kill, and left alone where it
// cannot move.
#include "platform/DataFolderMove.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "support/ProgramRun.h"

namespace jcyl::platform {
namespace {

const QStringList kFiles{QStringLiteral("jcyl.db"), QStringLiteral("jcyl.db-wal"),
                         QStringLiteral("backup.db"), QStringLiteral("jcyl-device-id"),
                         QStringLiteral("jcyl.ini")};

class DataFolderMoveTest : public ::testing::Test {
  protected:
    void Write(const QString& where, const QStringList& files) {
        ASSERT_TRUE(QDir().mkpath(where));
        for (const QString& name : files) {
            QFile f(QDir(where).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
        }
    }
    // Every file where it is expected, with its own content.
    void ExpectFiles(const QString& where, const QStringList& files) {
        for (const QString& name : files) {
            QFile f(QDir(where).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            EXPECT_EQ(f.readAll(), name.toUtf8());
        }
    }

    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("jcyl"));
    const QString old = DataFolderMove::OldFolder(folder);
    const QString staging = DataFolderMove::StagingFolder(folder);
    QString problem;
};

TEST_F(DataFolderMoveTest, TheOldFolderMovesUpWholeAndOnlyOnce) {
    Write(old, kFiles);
    ASSERT_TRUE(DataFolderMove::MoveInto(folder, &problem)) << problem.toStdString();
    ExpectFiles(folder, kFiles);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(staging));
    // A hospital's later folder named jcyl/jcyl (however it came there) is never moved again.
    Write(old, {QStringLiteral("jcyl.db")});
    EXPECT_TRUE(DataFolderMove::MoveInto(folder, &problem));
    ExpectFiles(folder, kFiles);
    EXPECT_TRUE(QFileInfo::exists(old));
}

TEST_F(DataFolderMoveTest, AMoveKilledHalfwayIsFinishedByTheNextStart) {
    // Killed after the old folder became the staging one; then after the empty default folder went.
    for (const bool defaultFolderLeft : {true, false}) {
        SCOPED_TRACE(defaultFolderLeft ? "the empty default folder is left" : "the default folder is gone");
        QDir(folder).removeRecursively();
        Write(staging, kFiles);
        if (defaultFolderLeft) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        ASSERT_TRUE(DataFolderMove::MoveInto(folder, &problem)) << problem.toStdString();
        ExpectFiles(folder, kFiles);
        EXPECT_FALSE(QFileInfo::exists(staging));
    }
}

TEST_F(DataFolderMoveTest, TheOldFolderStaysWhereItCannotMove) {
    // The default folder holds files of its own.
    Write(old, kFiles);
    Write(folder, {QStringLiteral("notes.txt")});
    EXPECT_FALSE(DataFolderMove::MoveInto(folder, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("holds other files"))) << problem.toStdString();
    ExpectFiles(old, kFiles);

    // A program still runs on the old folder.
    QFile::remove(QDir(folder).filePath(QStringLiteral("notes.txt")));
    QLockFile running(QDir(old).filePath(QStringLiteral("jcyl.db.lock")));
    ASSERT_TRUE(running.tryLock(0));
    problem.clear();
    EXPECT_FALSE(DataFolderMove::MoveInto(folder, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("still runs"))) << problem.toStdString();
    ExpectFiles(old, kFiles);
}

// The programs' default folder: a hospital founded by an earlier version's layout opens after the move.
TEST(DataFolderMoveProgramTest, JcylCliFindsTheSavesOfTheOldFolder) {
    QTemporaryDir home;
    const QString oldFolder = home.filePath(QStringLiteral("jcyl/jcyl"));
    const auto founded = testing::RunProgram(
        QStringLiteral(JCYL_CLI_PATH),
        {QStringLiteral("--data"), oldFolder, QStringLiteral("--today"), QStringLiteral("2027-03-01")},
        QStringLiteral("start agree\ncall PreCunDangItem[0].OnCunDangClick\nset "
                       "CunDangPanel.yiYuanNameInputField.text 仁和\n"
                       "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\nquit\n"));
    ASSERT_EQ(founded.exitCode, 0) << founded.errors.toStdString();

    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const auto reopened =
        testing::RunProgram(QStringLiteral(JCYL_CLI_PATH), {},
                            QStringLiteral("start\nget PreCunDangItem[0].yiYuanNameText.text\nquit\n"));
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_EQ(reopened.exitCode, 0) << reopened.errors.toStdString();
    ASSERT_EQ(reopened.answers.size(), 3);
    EXPECT_TRUE(reopened.answers[1][QStringLiteral("value")].toString().contains(QStringLiteral("仁和医院")))
        << reopened.answers[1][QStringLiteral("value")].toString().toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("jcyl/jcyl.db"))));
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
}

}  // namespace
}  // namespace jcyl::platform
