// The SQLite preferences store on real files in a temporary folder: durability across reopen and a
// killed process, refused files, failed commits and their retry, and the checkpoints.
#include "platform/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
#include <csignal>
#include <functional>
#include <thread>

namespace jcyl::platform {
namespace {

using Sync = SqlitePrefsStore::Sync;

// Each test gets a fresh fixture with its own temporary folder. The stores are locals of the test
// bodies, so they are closed before dir_ goes and takes the database files with it.
class SqlitePrefsStoreTest : public ::testing::Test {
  protected:
    // The folder does not exist yet, so every test also sees the store create it.
    QString Path() const { return dir_.filePath(QStringLiteral("data/prefs.db")); }
    // A missing WAL and an empty one both read as 0, because QFileInfo gives size 0 for a file
    // that does not exist. The QFileInfo is built anew on each call, so no cached size is
    // returned.
    qint64 WalSize() const { return QFileInfo(Path() + QStringLiteral("-wal")).size(); }

    // A failed open is reported here with the store's own message, but a function that returns a
    // value cannot use ASSERT to stop the test. It returns null instead, so callers check the
    // result with ASSERT_NE before they use it.
    std::unique_ptr<SqlitePrefsStore> OpenStore(Sync sync = Sync::Normal) const {
        QString error;
        auto store = SqlitePrefsStore::Open(Path(), &error, sync);
        EXPECT_NE(store, nullptr) << error.toStdString();
        return store;
    }

    QTemporaryDir dir_;
};

// A value whose UTF-16 form is about the given number of bytes, Chinese text as the saves hold it.
QString ChineseText(int seed, int bytes) {
    // The seed makes the texts of different keys and versions differ, so a value that ends up
    // under the wrong key is noticed. With seed 7 a piece is 13 UTF-16 units, or 26 bytes.
    const QString piece = QStringLiteral("%1号医生,主任医师,内科,").arg(seed);
    QString text;
    // size() counts two-byte units. Whole pieces are added until the target is reached, so the
    // result may run over by less than one piece: seed 7 and 65536 bytes give 2521 pieces, 65546
    // bytes.
    while (text.size() * 2 < bytes)
        text += piece;
    return text;
}

TEST_F(SqlitePrefsStoreTest, RoundTripsStringsIntsPresenceAndDeletionAcrossReopen) {
    const QString strings[] = {
        QString(),
        QStringLiteral("True"),
        QStringLiteral("霁川第一医院,0,1000000,第1年1月11日"),
        QString(QChar(0xD83D)),  // a lone surrogate that a typed name may end with
        QString::fromUtf16(u"a\0b", 3),
        ChineseText(7, 64 * 1024),
    };
    const int ints[] = {0, -1, 15, INT_MAX, INT_MIN};

    for (const Sync sync : {Sync::Normal, Sync::Full}) {
        SCOPED_TRACE(sync == Sync::Normal ? "synchronous NORMAL" : "synchronous FULL");
        ASSERT_TRUE(QDir(dir_.path()).removeRecursively() && QDir().mkpath(dir_.path()));
        {
            auto store = OpenStore(sync);
            ASSERT_NE(store, nullptr);
            for (int i = 0; i < std::ssize(strings); ++i)
                store->SetString(QStringLiteral("s%1").arg(i), strings[i]);
            for (int i = 0; i < std::ssize(ints); ++i)
                store->SetInt(QStringLiteral("i%1").arg(i), ints[i]);
            store->SetString(QStringLiteral("SoundKey"), QString());
            store->SetString(QStringLiteral("kind"), QStringLiteral("text"));
            ASSERT_TRUE(store->Save());
        }
        {
            auto store = OpenStore(sync);
            ASSERT_NE(store, nullptr);
            for (int i = 0; i < std::ssize(strings); ++i) {
                const QString key = QStringLiteral("s%1").arg(i);
                EXPECT_TRUE(store->HasKey(key)) << key.toStdString();
                EXPECT_EQ(store->GetString(key), strings[i]) << key.toStdString();
            }
            for (int i = 0; i < std::ssize(ints); ++i)
                EXPECT_EQ(store->GetInt(QStringLiteral("i%1").arg(i)), ints[i]);
            EXPECT_TRUE(store->HasKey(QStringLiteral("SoundKey")));
            store->DeleteKey(QStringLiteral("SoundKey"));
            store->DeleteKey(QStringLiteral("neverStored"));
            store->SetInt(QStringLiteral("kind"), 5);
            ASSERT_TRUE(store->Save());
        }
        auto store = OpenStore(sync);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey(QStringLiteral("SoundKey")));
        EXPECT_FALSE(store->HasKey(QStringLiteral("neverStored")));
        EXPECT_EQ(store->GetInt(QStringLiteral("kind")), 5);
        EXPECT_EQ(store->GetString(QStringLiteral("s2")), strings[2]);
    }
}

// Looks at the raw table through a connection of its own, since reading through the store would
// hide which form a value was stored in.
TEST_F(SqlitePrefsStoreTest, KeepsMostTextAsUtf8AndReadsTheUtf16TextOfEarlierFiles) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetString(QStringLiteral("plain"), QStringLiteral("霁川医院,NeiKe"));
        store->SetString(QStringLiteral("lone"), QString(QChar(0xDC00)));
        ASSERT_TRUE(store->Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Path()).constData(), &db), SQLITE_OK);
    // Gives the kind column and SQLite's storage class of the value as one string, such as "2
    // blob", or an empty string when the key has no row. The text is copied before the statement
    // is finalized, as the column pointer dies with it; an open statement would also make
    // sqlite3_close refuse.
    auto kindOf = [&](const char* key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT kind, typeof(value) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        std::string kind;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            kind = std::to_string(sqlite3_column_int(stmt, 0)) + " " +
                   reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        sqlite3_finalize(stmt);
        return kind;
    };
    // Ordinary text is kept as UTF-8 bytes under kind 2.
    EXPECT_EQ(kindOf("plain"), "2 blob");
    // A lone surrogate has no valid UTF-8 form, so this value stays in the older kind 0, which
    // keeps its UTF-16 units unchanged.
    EXPECT_EQ(kindOf("lone"), "0 text");
    // A value as an earlier version wrote every text.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs (key, kind, value) VALUES ('old', 0, '旧医院,True')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The insert above ran outside a transaction and so committed by itself; the store opened next
    // finds all three rows.
    sqlite3_close(db);
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(QStringLiteral("plain")), QStringLiteral("霁川医院,NeiKe"));
    EXPECT_EQ(store->GetString(QStringLiteral("lone")), QString(QChar(0xDC00)));
    EXPECT_EQ(store->GetString(QStringLiteral("old")), QStringLiteral("旧医院,True"));
}

TEST_F(SqlitePrefsStoreTest, ReadsTextAsNumberAndNumberAsTextBeforeAndAfterReopen) {
    struct Case {
        QString text;
        int asInt;
    };
    // A number is read only when the whole text is one: "12abc" gives 0, not 12. 2147483648 is one
    // more than INT_MAX and gives 0 as well, neither wrapped to a negative number nor clamped.
    const Case textCases[] = {
        {QStringLiteral("42"), 42},        {QStringLiteral("-7"), -7},   {QStringLiteral("15"), 15},
        {QStringLiteral("abc"), 0},        {QStringLiteral("12abc"), 0}, {QString(), 0},
        {QStringLiteral("2147483648"), 0},  // beyond 32 bits
    };
    const int intCases[] = {123, -5, 0};

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < std::ssize(textCases); ++i)
        store->SetString(QStringLiteral("t%1").arg(i), textCases[i].text);
    for (int i = 0; i < std::ssize(intCases); ++i)
        store->SetInt(QStringLiteral("n%1").arg(i), intCases[i]);
    ASSERT_TRUE(store->Save());

    // The first round reads the values as set in the live store, the second as loaded from the
    // file. Both must convert alike, or a game would behave differently after a restart.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopen" : "in memory");
        if (reopened) {
            // The old store is closed before the new one opens; a plain assignment would open the
            // second while the first still held the file.
            store.reset();
            store = OpenStore();
            ASSERT_NE(store, nullptr);
        }
        for (int i = 0; i < std::ssize(textCases); ++i) {
            const QString key = QStringLiteral("t%1").arg(i);
            EXPECT_EQ(store->GetInt(key), textCases[i].asInt) << textCases[i].text.toStdString();
            EXPECT_EQ(store->GetString(key), textCases[i].text);
        }
        for (int i = 0; i < std::ssize(intCases); ++i) {
            EXPECT_EQ(store->GetString(QStringLiteral("n%1").arg(i)), QString::number(intCases[i]));
        }
        EXPECT_FALSE(store->HasKey(QStringLiteral("absent")));
        // A missing key reads the same as a stored empty string, so HasKey is the way to tell them
        // apart.
        EXPECT_EQ(store->GetString(QStringLiteral("absent")), QString());
        EXPECT_EQ(store->GetInt(QStringLiteral("absent")), 0);
    }
}

TEST_F(SqlitePrefsStoreTest, ClosingDropsChangesThatWereNotSaved) {
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetString(QStringLiteral("0yiYuanDataKey"), QStringLiteral("saved"));
        store->SetString(QStringLiteral("MusicKey"), QString());
        ASSERT_TRUE(store->Save());
        store->SetString(QStringLiteral("0yiYuanDataKey"), QStringLiteral("unsaved"));
        store->SetInt(QStringLiteral("0PiZhunJiaXinCiShuKey"), 3);
        store->DeleteKey(QStringLiteral("MusicKey"));
        // An overwritten key, a new key and a deleted key count one each. The count drops to 0
        // only with a successful save or a discard, so closing now has something to lose.
        EXPECT_EQ(store->PendingCount(), 3);
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(QStringLiteral("0yiYuanDataKey")), QStringLiteral("saved"));
    EXPECT_FALSE(store->HasKey(QStringLiteral("0PiZhunJiaXinCiShuKey")));
    // The deletion was pending too, so it is dropped with the other changes and the key is back.
    EXPECT_TRUE(store->HasKey(QStringLiteral("MusicKey")));
}

// What a failed save left in memory, or what was never saved, goes: memory holds again what the disk holds.
TEST_F(SqlitePrefsStoreTest, DiscardPutsBackWhatTheDiskHolds) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetString(QStringLiteral("0yiYuanDataKey"), QStringLiteral("saved"));
    store->SetInt(QStringLiteral("0PiZhunJiaXinCiShuKey"), 2);
    store->SetString(QStringLiteral("MusicKey"), QString());
    ASSERT_TRUE(store->Save());
    // The second round starts from what the first Discard left, so anything it failed to put back
    // would show there too.
    for (const bool failedSave : {false, true}) {
        SCOPED_TRACE(failedSave ? "after a failed save" : "never saved");
        // 256 KiB of text needs new pages in the database, which makes the save under the page
        // limit below certain to fail.
        store->SetString(QStringLiteral("0yiYuanDataKey"), ChineseText(1, 256 * 1024));
        // Changes the kind of a stored number. Discard has to bring back the number itself, since
        // "x" would read as 0 and not 2.
        store->SetString(QStringLiteral("0PiZhunJiaXinCiShuKey"), QStringLiteral("x"));
        store->DeleteKey(QStringLiteral("MusicKey"));
        store->SetString(QStringLiteral("1yiYuanDataKey"), QStringLiteral("new"));
        if (failedSave) {
            store->SetMaxPageCount(1);
            EXPECT_FALSE(store->Save());
            // The limit is lifted before Discard, so the save after the loop is not held back by
            // it.
            store->SetMaxPageCount(0);
        }
        store->Discard();
        EXPECT_EQ(store->PendingCount(), 0);
        EXPECT_FALSE(store->SaveFailing());
        EXPECT_EQ(store->GetString(QStringLiteral("0yiYuanDataKey")), QStringLiteral("saved"));
        EXPECT_EQ(store->GetInt(QStringLiteral("0PiZhunJiaXinCiShuKey")), 2);
        EXPECT_TRUE(store->HasKey(QStringLiteral("MusicKey")));
        EXPECT_FALSE(store->HasKey(QStringLiteral("1yiYuanDataKey")));
    }
    // Nothing is left for the next save to write.
    EXPECT_TRUE(store->Save());
    // The checks so far read memory; reopening shows that the discarded values did not reach the
    // file either.
    store.reset();
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(QStringLiteral("0yiYuanDataKey")), QStringLiteral("saved"));
    EXPECT_FALSE(store->HasKey(QStringLiteral("1yiYuanDataKey")));
}

// Named as a death test so that it runs before other tests start threads, which the fork must not inherit.
using SqlitePrefsStoreDeathTest = SqlitePrefsStoreTest;

// SIGKILL cannot be caught, so no destructor runs and the store gets no chance to close the
// database or empty its WAL.
TEST_F(SqlitePrefsStoreDeathTest, KilledAppKeepsEverySavedOperationAndNothingUnsaved) {
    const QString path = Path();
    // The block runs in a child process, and the test process opens the database only after the
    // child is dead. If the child cannot open the store it exits with code 1, which is not the
    // expected signal and fails the test.
    EXPECT_EXIT(
        {
            auto store = SqlitePrefsStore::Open(path, nullptr);
            if (!store) std::_Exit(1);
            for (int day = 0; day < 200; ++day) {
                // The counter and the day's text go into one save, so after recovery the last
                // counter and the texts up to it must agree.
                store->SetInt(QStringLiteral("day"), day);
                store->SetString(QStringLiteral("key%1").arg(day), ChineseText(day, 2048));
                store->Save();
            }
            store->SetInt(QStringLiteral("day"), -1);
            store->SetString(QStringLiteral("unsaved"), QStringLiteral("x"));
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The saved operations were left in the WAL only, so reopening has to recover them from it.
    EXPECT_GT(WalSize(), 0);
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Days run from 0 to 199, so 199 is the last one saved. A smaller number would mean a lost
    // save, and -1 would mean the unsaved change got to the disk.
    EXPECT_EQ(store->GetInt(QStringLiteral("day")), 199);
    for (int day = 0; day < 200; ++day) {
        EXPECT_EQ(store->GetString(QStringLiteral("key%1").arg(day)), ChineseText(day, 2048)) << day;
    }
    EXPECT_FALSE(store->HasKey(QStringLiteral("unsaved")));
}

TEST_F(SqlitePrefsStoreTest, RefusesFilesItCannotUseAndLeavesThemUnchanged) {
    auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    auto otherProgramsDatabase = [](const QString& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(
                db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    };
    QByteArray noise(8192, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 17) % 251);
    QByteArray damagedHeader = QByteArray("SQLite format 3", 16) + noise;

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"settings text", [&](const QString& p) { writeFile(p, "SoundKey=1\nMusicKey=0\n"); }},
        {"binary noise", [&](const QString& p) { writeFile(p, noise); }},
        {"damaged database header", [&](const QString& p) { writeFile(p, damagedHeader); }},
        {"another program's database", otherProgramsDatabase},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/inside"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            dir_.filePath(QString::fromUtf8(c.name).replace(u' ', u'_') + QStringLiteral(".db"));
        c.make(path);
        QFile before(path);
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();

        QString error;
        // Damaged, which the program answers by keeping the file aside and starting a new store.
        StoreFailure failure = StoreFailure::None;
        EXPECT_EQ(SqlitePrefsStore::Open(path, &error, SqlitePrefsStore::Sync::Normal, &failure), nullptr);
        EXPECT_EQ(failure, StoreFailure::Damaged);
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();

        QFile after(path);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), bytes);
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    }
}

// What makes a commit fail: the disk runs full in the middle of the transaction, or another program
// holds the database's write lock before it starts.
enum class Outage { DiskFull, LockedByOtherProgram };

// Runs each test once per kind of outage. Begin and End hide how the outage is made, so the test
// body is the same for both.
class SqlitePrefsStoreOutageTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<Outage> {
  protected:
    void Begin(SqlitePrefsStore& store) {
        if (GetParam() == Outage::DiskFull) {
            store.SetMaxPageCount(1);  // clamps to the current size: nothing may grow
            return;
        }
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Path()).constData(), &other_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, not at the first write. In WAL mode
        // readers are not blocked by it, which lets the test open a second store to look at the
        // file during the outage.
        ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void End(SqlitePrefsStore& store) {
        if (GetParam() == Outage::DiskFull) {
            store.SetMaxPageCount(0);
            return;
        }
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other_);
        // Cleared so that TearDown does not close the same connection again.
        other_ = nullptr;
    }
    // Closes the connection when a failed assertion left the test before End. Closing a null
    // pointer does nothing in SQLite, so this also fits the disk-full case.
    void TearDown() override { sqlite3_close(other_); }

    sqlite3* other_ = nullptr;
};

TEST_P(SqlitePrefsStoreOutageTest, FailedSaveKeepsChangesInMemoryLosesNothingAndRetries) {
    const QString hospital = QStringLiteral("1yiYuanDataKey");
    const QString counter = QStringLiteral("1PiZhunJiaXinCiShuKey");
    const QString sound = QStringLiteral("SoundKey");
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetString(hospital, QStringLiteral("旧医院"));
    store->SetInt(counter, 2);
    store->SetString(sound, QString());
    ASSERT_TRUE(store->Save());

    // The outage starts after the first save, so the file already holds older values that a failed
    // commit could damage.
    Begin(*store);
    store->SetString(hospital, QStringLiteral("新医院"));
    store->SetInt(counter, 3);
    store->DeleteKey(sound);
    // About 320 KiB of new text, far more than the small database can take without growing, so the
    // disk-full save fails partway through its writes.
    for (int i = 0; i < 40; ++i)
        store->SetString(QStringLiteral("big%1").arg(i), ChineseText(i, 8192));

    // The second attempt shows that a failure leaves the pending changes as they were: none is
    // dropped and none is counted twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->SaveFailing());
        EXPECT_TRUE(store->LastError().contains(QDir::toNativeSeparators(Path())))
            << store->LastError().toStdString();
        // The hospital text, the counter and the deleted sound key, plus the 40 big values.
        EXPECT_EQ(store->PendingCount(), 43);
    }
    EXPECT_EQ(store->GetString(hospital), QStringLiteral("新医院"));
    EXPECT_EQ(store->GetInt(counter), 3);
    EXPECT_FALSE(store->HasKey(sound));
    EXPECT_EQ(store->GetString(QStringLiteral("big39")), ChineseText(39, 8192));
    {
        // Meanwhile the file holds exactly what was saved before, none of the half-written transaction.
        auto onDisk = OpenStore();
        ASSERT_NE(onDisk, nullptr);
        EXPECT_EQ(onDisk->GetString(hospital), QStringLiteral("旧医院"));
        EXPECT_EQ(onDisk->GetInt(counter), 2);
        EXPECT_TRUE(onDisk->HasKey(sound));
        EXPECT_FALSE(onDisk->HasKey(QStringLiteral("big0")));
    }

    End(*store);
    // Nothing is set again before this save, so what it writes can come only from the changes kept
    // in memory.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->SaveFailing());
    EXPECT_EQ(store->PendingCount(), 0);
    store.reset();

    store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(hospital), QStringLiteral("新医院"));
    EXPECT_EQ(store->GetInt(counter), 3);
    EXPECT_FALSE(store->HasKey(sound));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(store->GetString(QStringLiteral("big%1").arg(i)), ChineseText(i, 8192));
}

INSTANTIATE_TEST_SUITE_P(Outages, SqlitePrefsStoreOutageTest,
                         ::testing::Values(Outage::DiskFull, Outage::LockedByOtherProgram),
                         [](const auto& outage) {
                             // Gives the tests readable names that end in the kind of outage
                             // instead of an index.
                             return outage.param == Outage::DiskFull ? "DiskFull" : "LockedByOtherProgram";
                         });

TEST_F(SqlitePrefsStoreTest, FullSyncCopiesTheWalIntoTheDatabaseFileAndIsCounted) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FullSyncCount(), 0);
    qint64 walSize = 0;
    // Rounds 1 and 3 sync in the foreground and round 2 in the background; each must raise the
    // count by one.
    for (int round = 1; round <= 3; ++round) {
        for (int i = 0; i < 8; ++i) {
            // The same eight keys are rewritten each round with texts of equal length, as all
            // seeds from 10 to 37 have two digits. Rounds 1 and 2 therefore put the same amount
            // into the WAL, which the size comparison below needs.
            store->SetString(QStringLiteral("day%1").arg(i), ChineseText(round * 10 + i, 2048));
            ASSERT_TRUE(store->Save());
        }
        // The WAL emptied by the sync before is used again from its start, so it does not grow.
        if (round == 2) {
            EXPECT_EQ(WalSize(), walSize);
        }
        walSize = WalSize();
        EXPECT_GT(walSize, 0);
        if (round == 2) {
            // Asked for in the background, as at month start: the commits right after it go on.
            store->RequestFullSync();
            store->SetString(QStringLiteral("after"), QStringLiteral("x"));
            ASSERT_TRUE(store->Save());
            // The request returns before the work is done, so the count and the report can be read
            // only after this wait.
            EXPECT_TRUE(store->WaitForFullSyncs());
        } else {
            EXPECT_TRUE(store->FullSync());
        }
        EXPECT_EQ(store->FullSyncCount(), round);
        const auto report = store->LastSync();
        EXPECT_GT(report.walFrames, 0);
        if (round != 2) {
            // Left out for round 2, where the commit made during the background sync may add
            // frames that the checkpoint does not copy.
            EXPECT_EQ(report.checkpointedFrames, report.walFrames);
        }
    }
    store.reset();
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The last text for day7 came from round 3 with i = 7, hence seed 3 * 10 + 7 = 37.
    EXPECT_EQ(store->GetString(QStringLiteral("day7")), ChineseText(37, 2048));
    EXPECT_EQ(store->GetString(QStringLiteral("after")), QStringLiteral("x"));
}

TEST_F(SqlitePrefsStoreTest, BackgroundThreadCheckpointsAGrowingWalIntoTheDatabaseFile) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Taken before any value is written, as the base for the growth measured at the end.
    const qint64 emptySize = QFileInfo(Path()).size();
    // Well past the growth signal, so the checkpoint does not wait for the timer.
    for (int i = 0; i < 1200; ++i)
        store->SetString(QStringLiteral("k%1").arg(i), ChineseText(i, 4096));
    ASSERT_TRUE(store->Save());

    // The checkpoint runs on another thread, so the test polls for it. The loop ends at the first
    // checkpoint, and the deadline keeps a missing one from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (store->BackgroundCheckpointCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(store->BackgroundCheckpointCount(), 1);
    // Background checkpoints are counted apart from full syncs, and none was asked for here.
    EXPECT_EQ(store->FullSyncCount(), 0);
    // In WAL mode a commit alone does not grow the database file, so this growth proves the copy
    // was made. The bound is met because UTF-8 needs more room than UTF-16 for this text: with
    // seed 1000, 4096 bytes become 4352.
    EXPECT_GT(QFileInfo(Path()).size(), emptySize + 1200 * 4096);
}

TEST_F(SqlitePrefsStoreTest, FiveHundredChineseValuesRoundTripThroughChangesAndDeletions) {
    auto keyOf = [](int i) { return QStringLiteral("%1医生自定义名字Key%2").arg(i % 4).arg(i); };
    auto valueOf = [](int i, int version) { return ChineseText(i * 7 + version, 16 + (i % 64) * 32); };
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 500; ++i)
            store->SetString(keyOf(i), valueOf(i, 0));
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(store->GetString(keyOf(i)), valueOf(i, 0)) << keyOf(i).toStdString();
        for (int i = 0; i < 500; ++i) {
            if (i % 2 == 0) {
                store->DeleteKey(keyOf(i));
            } else {
                store->SetString(keyOf(i), valueOf(i, 1));
            }
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(store->HasKey(keyOf(i)), i % 2 == 1) << keyOf(i).toStdString();
        if (i % 2 == 1) {
            EXPECT_EQ(store->GetString(keyOf(i)), valueOf(i, 1)) << keyOf(i).toStdString();
        }
    }
}

}  // namespace
}  // namespace jcyl::platform
