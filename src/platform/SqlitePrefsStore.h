#pragma once
// The preferences store on one SQLite database file (table prefs: key, kind 0 UTF-16 text, 1 integer,
// 2 UTF-8 text as bytes; value): every value is held in memory, Save() commits the
// changes since the last Save as one WAL transaction, and a background thread checkpoints the WAL and
// does every full sync, so the game thread never waits for the disk.

#include "platform/PrefsStore.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace jcyl::platform {

class SqlitePrefsStore : public PrefsStore {
  public:
    // How a commit reaches the disk. Normal writes the WAL without fsync (the game's choice: a killed app
    // loses nothing, a power loss at most the seconds since the last checkpoint); Full syncs every commit.
    enum class Sync { Normal, Full };

    // Opens the store at filePath, creating the file and its folder when missing. A file that is not a
    // preferences database, or that cannot be opened or written, gives nullptr, a message naming the file
    // in *error and why in *failure (Damaged: the file is not ours or does not read whole); such a file is
    // only read, never changed.
    static std::unique_ptr<SqlitePrefsStore> Open(const QString& filePath, QString* error,
                                                  Sync sync = Sync::Normal, StoreFailure* failure = nullptr);

    // Changes not yet saved are dropped: every game operation saves explicitly, so an unsaved change
    // belongs to an operation that never finished.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(const QString& key) const override;
    // A key stored as an integer reads as its decimal text.
    QString GetString(const QString& key) const override;
    void SetString(const QString& key, const QString& value) override;
    // A key stored as text reads as the integer it spells, else 0.
    int GetInt(const QString& key) const override;
    void SetInt(const QString& key, int value) override;
    void DeleteKey(const QString& key) override;
    bool Save() override;
    void Discard() override;
    bool FullSync() override;
    void RequestFullSync() override;

    const QString& FilePath() const { return filePath_; }
    // What went wrong in the last failed Save or FullSync.
    QString LastError() const { return lastError_; }
    StoreFailure LastFailure() const override { return lastFailure_; }
    // True from a failed Save until a Save succeeds, so the game can tell the player once per outage.
    bool SaveFailing() const { return saveFailing_; }
    // Keys changed or deleted since the last successful Save.
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Full syncs done (asked for by FullSync or RequestFullSync).
    int FullSyncCount() const { return fullSyncCount_.load(); }
    // What the last full sync found: the WAL's frames and how many of them were in the database file
    // when it synced. Equal counts mean the WAL was emptied into the synced database file.
    struct SyncReport {
        int walFrames = 0;
        int checkpointedFrames = 0;
    };
    SyncReport LastSync() const;
    // Waits until every full sync asked for so far has been done; false when one of them failed.
    bool WaitForFullSyncs();
    // Checkpoints run by the background thread on its timer or because the WAL grew, syncs not counted.
    int BackgroundCheckpointCount() const { return backgroundCheckpoints_.load(); }
    // Caps the database at maxPages pages (never below its current size; 0 lifts the cap), so tests can
    // run out of space on purpose.
    void SetMaxPageCount(int maxPages);

  private:
    struct Value {
        bool isInt = false;
        int number = 0;
        QString text;
    };
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    SqlitePrefsStore(QString filePath, DbPtr db, DbPtr checkpointDb);

    static Value ColumnValue(sqlite3_stmt* stmt, int kindColumn);
    bool Load(QString* error);
    // The value stored on disk under key, nullopt when none (or when it cannot be read).
    std::optional<Value> ReadRow(const QString& key);
    bool Prepare(QString* error);
    void StartCheckpointer();
    void StopCheckpointer();
    void CheckpointLoop();
    static int OnWalCommit(void* self, sqlite3* db, const char* dbName, int walFrames);
    // On the background thread: a passive checkpoint, then, for a full sync, an fsync of the WAL and of
    // the database file; returns the SQLite result.
    int Checkpoint(bool fullSync, SyncReport* report);

    bool Step(sqlite3_stmt* stmt);
    bool WriteRow(const QString& key, const std::optional<Value>& value);
    bool FailSave();
    QString DbError(sqlite3* db, const QString& doing) const;

    QString filePath_;
    DbPtr db_;            // the game thread's connection
    DbPtr checkpointDb_;  // the background thread's connection
    StmtPtr begin_, commit_, rollback_, upsert_, delete_, select_;

    QHash<QString, Value> values_;
    // nullopt marks a deleted key.
    QHash<QString, std::optional<Value>> pending_;
    QString lastError_;
    StoreFailure lastFailure_ = StoreFailure::None;
    bool saveFailing_ = false;
    qint64 uncappedPageCount_ = 0;

    // Everything below is shared with the background thread; signalMutex_ guards the plain fields.
    mutable std::mutex signalMutex_;
    std::condition_variable signal_;
    std::condition_variable syncDone_;
    bool walGrown_ = false;
    bool stopping_ = false;
    int syncsRequested_ = 0;
    int syncsDone_ = 0;
    bool syncFailed_ = false;  // since the last WaitForFullSyncs
    QString syncError_;
    SyncReport lastSync_;
    std::atomic<int> fullSyncCount_ = 0;
    std::atomic<bool> committedSinceCheckpoint_ = false;
    std::atomic<int> backgroundCheckpoints_ = 0;
    std::thread checkpointer_;
};

}  // namespace jcyl::platform
