// What the programs say when the disk refuses them, at start and during play, each failure in its own words:
// a read-only folder, a full disk and an input/output error, made real for jcyl-cli where the machine lets a
// test do it: a read-only bind mount or a small full tmpfs in a namespace of its own (unshare), and failing
// writes injected into the running program (strace). A test that the machine does not allow is skipped.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <tuple>

#include "platform/StoreFailure.h"
#include "store/CunDangValue.h"
#include "support/Consent.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

const QString kToday = QStringLiteral("2027-03-01");

// Whether a command of the machine runs and succeeds.
bool Works(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool CanUnshare() {
    static const bool can = Works(QStringLiteral("unshare"),
                                  {QStringLiteral("-rm"), QStringLiteral("mount"), QStringLiteral("-t"),
                                   QStringLiteral("tmpfs"), QStringLiteral("none"), QStringLiteral("/tmp")});
    return can;
}

bool CanStrace() {
    static const bool can =
        Works(QStringLiteral("strace"),
              {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
    return can;
}

QString Quoted(const QString& s) {
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// jcyl-cli on `data`, started by a shell in its own user and mount namespace after `prepare`.
testing::ProgramRun RunInNamespace(const QString& prepare, const QString& data) {
    const QString cli = QStringLiteral("exec ") + Quoted(QStringLiteral(JCYL_CLI_PATH)) +
                        QStringLiteral(" --data ") + Quoted(data) + QStringLiteral(" --today ") + kToday;
    return testing::RunProgram(
        QStringLiteral("unshare"),
        {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-ec"), prepare + u'\n' + cli},
        QStringLiteral(JCYL_START_AGREEING "quit\n"));
}

// strace's arguments that make every pwrite64 of the program fail with the given errno.
QStringList FailingWrites(const char* errorName) {
    return {QStringLiteral("-f"),
            QStringLiteral("-o"),
            QStringLiteral("/dev/null"),
            QStringLiteral("-e"),
            QStringLiteral("trace=pwrite64"),
            QStringLiteral("-e"),
            QStringLiteral("inject=pwrite64:error=") + QLatin1String(errorName)};
}

class DiskFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        data_ = testing::WriteFixtureFolder(
            dir_.path(), QJsonObject{{QStringLiteral("name"), QStringLiteral("仁心")}}, kToday);
    }
    QString ReadOnly() const {
        return QStringLiteral("mount --bind %1 %1\nmount -o remount,bind,ro %1").arg(Quoted(data_));
    }
    QTemporaryDir dir_;
    QString data_;
};

TEST_F(DiskFailureTest, AReadOnlyFolderIsToldAsOneAndAStaleLockInItBlamesNoLiveProgram) {
    if (!CanUnshare()) GTEST_SKIP() << "unshare -rm with mounts is not allowed on this machine";
    for (const bool staleLock : {false, true}) {
        SCOPED_TRACE(staleLock ? "with a stale lock" : "without a lock");
        if (staleLock) {
            QFile lock(data_ + QStringLiteral("/jcyl.db.lock"));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));  // empty, as a power cut can leave it
        }
        const testing::ProgramRun run = RunInNamespace(ReadOnly(), data_);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("read-only file system"))) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot be locked"))) << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains(QStringLiteral("in use by another running program")));
        EXPECT_FALSE(run.errors.contains(QStringLiteral("space")));
    }
    // Once the folder can be written again, the stale lock is taken over.
    const testing::ProgramRun run = testing::RunProgram(
        QStringLiteral(JCYL_CLI_PATH), {QStringLiteral("--data"), data_, QStringLiteral("--today"), kToday},
        QStringLiteral(JCYL_START_AGREEING "quit\n"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

TEST_F(DiskFailureTest, AFullDiskAtStartIsToldAsOne) {
    if (!CanUnshare()) GTEST_SKIP() << "unshare -rm with mounts is not allowed on this machine";
    // A new folder on a disk that is full: the lock cannot be written.
    const QString full = dir_.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkpath(full));
    const testing::ProgramRun run = RunInNamespace(
        QStringLiteral(
            "mount -t tmpfs -o size=256k none %1\ndd if=/dev/zero of=%1/filler bs=4k 2>/dev/null || true")
            .arg(Quoted(full)),
        full + QStringLiteral("/data"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("the disk is full"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("permission")));
}

TEST_F(DiskFailureTest, TheStoreRefusedAtStartSaysWhy) {
    if (!CanStrace()) GTEST_SKIP() << "strace cannot run programs on this machine";
    const std::pair<const char*, const char*> cases[] = {
        {"EIO", "the disk reports an input/output error"},
        {"ENOSPC", "the disk is full"},
        {"EROFS", "the folder is on a read-only file system"},
    };
    for (const auto& [errorName, told] : cases) {
        SCOPED_TRACE(errorName);
        const testing::ProgramRun run = testing::RunProgram(
            QStringLiteral("strace"),
            FailingWrites(errorName) << QStringLiteral(JCYL_CLI_PATH) << QStringLiteral("--data") << data_
                                     << QStringLiteral("--today") << kToday,
            QStringLiteral(JCYL_START_AGREEING "quit\n"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("jcyl.db cannot be used")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(told))) << run.errors.toStdString();
    }
}

// A running game whose writes start failing tells the player what the disk said, on the toast.
TEST_F(DiskFailureTest, ACommitThatFailsDuringPlayIsToldInItsOwnWords) {
    if (!CanStrace()) GTEST_SKIP() << "strace cannot run programs on this machine";
    const std::pair<const char*, const char*> cases[] = {
        {"EIO", "存档失败，磁盘读写出错，稍后自动重试"},
        {"EROFS", "存档失败，存档文件夹无法写入，稍后自动重试"},
        {"EACCES", "存档失败，存档文件夹无法写入，稍后自动重试"},
        {"ENOSPC", "存档失败，磁盘空间不足，稍后自动重试"},
    };
    for (const auto& [errorName, told] : cases) {
        SCOPED_TRACE(errorName);
        QProcess cli;
        cli.start(QStringLiteral(JCYL_CLI_PATH),
                  {QStringLiteral("--data"), data_, QStringLiteral("--today"), kToday});
        ASSERT_TRUE(cli.waitForStarted());
        auto ask = [&cli](const QString& command) {
            cli.write((command + u'\n').toUtf8());
            while (!cli.canReadLine())
                if (!cli.waitForReadyRead(20000)) return QJsonObject();
            return QJsonDocument::fromJson(cli.readLine()).object();
        };
        ASSERT_TRUE(ask(QStringLiteral(JCYL_START_AGREEING_COMMAND))[QStringLiteral("ok")].toBool());
        ask(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
        ASSERT_TRUE(
            ask(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"))[QStringLiteral("ok")].toBool());

        QProcess strace;
        strace.start(QStringLiteral("strace"),
                     FailingWrites(errorName) << QStringLiteral("-p") << QString::number(cli.processId()));
        ASSERT_TRUE(strace.waitForStarted());
        // Attached once the program names its tracer.
        QFile status(QStringLiteral("/proc/%1/status").arg(cli.processId()));
        bool traced = false;
        for (int i = 0; i < 500 && !traced; ++i) {
            if (status.open(QIODevice::ReadOnly)) {
                traced = !status.readAll().contains("TracerPid:\t0\n");
                status.close();
            }
            if (!traced) QThread::msleep(10);
        }
        ASSERT_TRUE(traced);
        ask(QStringLiteral("days 2"));
        EXPECT_EQ(
            ask(QStringLiteral("get MovePromptPanel.promptText.text"))[QStringLiteral("value")].toString(),
            QStringLiteral("<color=#ff0000>") + QString::fromUtf8(told) + QStringLiteral("</color>"));
        strace.terminate();
        strace.waitForFinished(10000);
        // The disk is back: leaving saves what waited.
        ASSERT_TRUE(ask(QStringLiteral("quit"))[QStringLiteral("ok")].toBool());
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished(20000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
}

// What SQLite and the system report, named: the errno decides what SQLite words vaguely.
TEST(DiskFailureTextTest, EachFailureIsNamedAndHasItsWords) {
    using platform::StoreFailure;
    const std::tuple<int, int, StoreFailure> named[] = {
        {SQLITE_FULL, 0, StoreFailure::DiskFull},
        {SQLITE_IOERR_WRITE, ENOSPC, StoreFailure::DiskFull},
        {SQLITE_IOERR_FSYNC, EDQUOT, StoreFailure::DiskFull},
        {SQLITE_IOERR_WRITE, EROFS, StoreFailure::ReadOnly},
        {SQLITE_READONLY, 0, StoreFailure::ReadOnly},
        {SQLITE_READONLY_DBMOVED, EACCES, StoreFailure::NoPermission},
        {SQLITE_CANTOPEN, EACCES, StoreFailure::NoPermission},
        {SQLITE_IOERR_WRITE, EIO, StoreFailure::IoError},
        {SQLITE_IOERR_READ, 0, StoreFailure::IoError},
        {SQLITE_NOTADB, 0, StoreFailure::Damaged},
        {SQLITE_CORRUPT, EIO, StoreFailure::Damaged},
        {SQLITE_BUSY, 0, StoreFailure::Busy},
        {SQLITE_CANTOPEN, ENOENT, StoreFailure::Other},
    };
    for (const auto& [code, error, failure] : named)
        EXPECT_EQ(platform::FailureOfSqlite(code, error), failure) << code << " " << error;

    const std::pair<StoreFailure, const char*> cases[] = {
        {StoreFailure::DiskFull, "存档失败，磁盘空间不足，稍后自动重试"},
        {StoreFailure::ReadOnly, "存档失败，存档文件夹无法写入，稍后自动重试"},
        {StoreFailure::NoPermission, "存档失败，存档文件夹无法写入，稍后自动重试"},
        {StoreFailure::IoError, "存档失败，磁盘读写出错，稍后自动重试"},
        {StoreFailure::Busy, "存档失败，存档文件被其他程序占用，稍后自动重试"},
        {StoreFailure::Damaged, "存档失败，存档文件已损坏，稍后自动重试"},
        {StoreFailure::Other, "存档失败，稍后自动重试"},
    };
    for (const auto& [failure, text] : cases)
        EXPECT_EQ(cundang::SaveFailedText(failure), QString::fromUtf8(text));
    EXPECT_EQ(cundang::TuiChuWeiCunDangText(StoreFailure::IoError),
              QStringLiteral("存档失败，磁盘读写出错，退出将丢失最近的进度，是否仍要退出？"));
}

}  // namespace
}  // namespace jcyl
