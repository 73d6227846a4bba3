#pragma once
// The preferences store on one SQLite database file: every value is held in memory, Save() commits the
// changes since the last Save as one WAL transaction, and a background thread checkpoints the WAL.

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
    // preferences database, or that cannot be opened, gives nullptr and a message naming the file in
    // *error; such a file is only read, never changed.
    static std::unique_ptr<SqlitePrefsStore> Open(const QString& filePath, QString* error,
                                                  Sync sync = Sync::Normal);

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
    void FullSync() override;

    const QString& FilePath() const { return filePath_; }
    // What went wrong in the last failed Save or FullSync.
    QString LastError() const { return lastError_; }
    // True from a failed Save until a Save succeeds, so the game can tell the player once per outage.
    bool SaveFailing() const { return saveFailing_; }
    // Keys changed or deleted since the last successful Save.
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Successful FullSync calls; after each one the WAL file is empty.
    int FullSyncCount() const { return fullSyncCount_; }
    // Checkpoints run by the background thread.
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

    bool Load(QString* error);
    bool Prepare(QString* error);
    void StartCheckpointer();
    void StopCheckpointer();
    void CheckpointLoop();
    static int OnWalCommit(void* self, sqlite3* db, const char* dbName, int walFrames);

    bool Step(sqlite3_stmt* stmt);
    bool WriteRow(const QString& key, const std::optional<Value>& value);
    bool FailSave();
    QString DbError(sqlite3* db, const QString& doing) const;

    QString filePath_;
    DbPtr db_;            // the game thread's connection
    DbPtr checkpointDb_;  // the background thread's connection
    StmtPtr begin_, commit_, rollback_, upsert_, delete_;

    QHash<QString, Value> values_;
    // nullopt marks a deleted key.
    QHash<QString, std::optional<Value>> pending_;
    QString lastError_;
    bool saveFailing_ = false;
    int fullSyncCount_ = 0;
    qint64 uncappedPageCount_ = 0;

    // FullSync and the background thread never checkpoint at the same time, so a TRUNCATE checkpoint
    // always finds the WAL free.
    std::mutex checkpointMutex_;
    std::mutex signalMutex_;
    std::condition_variable signal_;
    bool walGrown_ = false;
    bool stopping_ = false;
    std::atomic<bool> committedSinceCheckpoint_ = false;
    std::atomic<int> backgroundCheckpoints_ = 0;
    std::thread checkpointer_;
};

}  // namespace jcyl::platform
