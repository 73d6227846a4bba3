#include "platform/SqlitePrefsStore.h"

#include "platform/TestWriteHook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace jcyl::platform {

namespace {

// A quiet game writes little, so the timer keeps the WAL short; a busy one (speed-up, big slot saves) is
// caught earlier by its growth. 1000 frames is SQLite's own automatic checkpoint size.
constexpr auto kCheckpointInterval = std::chrono::seconds(3);
constexpr int kWalGrowthFrames = 1000;
// Only another process could hold the database, so a short wait is enough; a Save that still finds it
// busy fails and is retried by the next one.
constexpr int kBusyTimeoutMs = 100;
// A sync asked for and found busy tries again for about the same time.
constexpr int kSyncBusyTries = 50;
constexpr auto kSyncBusyPause = std::chrono::milliseconds(2);

constexpr int kKindString = 0;
constexpr int kKindInt = 1;
// Text stored as UTF-8 bytes: the saves are mostly ASCII, so half the bytes of the database's UTF-16 text,
// and half the WAL written per day. A text that is not valid UTF-16 (a lone surrogate) stays kKindString.
constexpr int kKindUtf8 = 2;

QString Shown(const QString& filePath) {
    return QDir::toNativeSeparators(filePath);
}

QString ErrorOf(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row, or a null QString when the query fails or yields nothing.
QString QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return result;
}

QString ColumnText(sqlite3_stmt* stmt, int column) {
    const void* text = sqlite3_column_text16(stmt, column);
    if (text == nullptr) return QString();
    return QString(static_cast<const QChar*>(text),
                   static_cast<qsizetype>(sqlite3_column_bytes16(stmt, column) / sizeof(char16_t)));
}

int BindText(sqlite3_stmt* stmt, int index, const QString& text) {
    // The QString outlives the statement's step, which is all SQLITE_STATIC asks for.
    return sqlite3_bind_text16(stmt, index, text.utf16(), static_cast<int>(text.size() * sizeof(char16_t)),
                               SQLITE_STATIC);
}

// Reads the file with a read-only connection and no pragma, so that a file of another kind is left
// exactly as it was found. An existing database must be empty or already hold the preferences table.
bool Probe(const QByteArray& path, QString* why) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool ok = false;
    if (rc != SQLITE_OK) {
        *why = db != nullptr ? ErrorOf(db) : QString::fromUtf8(sqlite3_errstr(rc));
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt,
                               nullptr) != SQLITE_OK) {
            *why = ErrorOf(db);
        } else {
            bool anyTable = false;
            bool prefsTable = false;
            int step;
            while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
                anyTable = true;
                if (sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "prefs") ==
                    0) {
                    prefsTable = true;
                }
            }
            if (step != SQLITE_DONE) {
                *why = ErrorOf(db);
            } else if (anyTable && !prefsTable) {
                *why = QStringLiteral("it is a database of some other program");
            } else {
                ok = true;
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return ok;
}

}  // namespace

void SqlitePrefsStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePrefsStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const QString& filePath, QString* error, Sync sync) {
    TestWriteHook::Install();
    auto fail = [&](const QString& why) -> std::unique_ptr<SqlitePrefsStore> {
        if (error != nullptr) {
            *error = QStringLiteral("The preferences file %1 cannot be used: %2").arg(Shown(filePath), why);
        }
        return nullptr;
    };
    const QByteArray path = QFile::encodeName(filePath);
    const QFileInfo info(filePath);
    QString why;
    if (info.exists()) {
        if (!Probe(path, &why)) return fail(why);
    } else if (!QDir().mkpath(info.absolutePath())) {
        return fail(QStringLiteral("its folder cannot be created"));
    }

    auto connect = [&](int flags) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.constData(), &raw, flags, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            why = raw != nullptr ? ErrorOf(raw) : QString::fromUtf8(sqlite3_errstr(rc));
            db.reset();
        } else {
            sqlite3_extended_result_codes(raw, 1);
            sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        }
        return db;
    };

    DbPtr db = connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db) return fail(why);
    // UTF-16 keeps every QString exactly as the game wrote it, lone surrogates of a cut-off name included,
    // and binds it without conversion. It only takes effect while the file is still empty.
    Exec(db.get(), "PRAGMA encoding = 'UTF-16le'");
#ifdef JCYL_WEB
    // In the browser the file lives in memory and reaches IndexedDB through the web layer's flushes, which
    // run between commits (platform/web/WebStorage): the journal stays in memory for rollbacks, and there is
    // no WAL (no shared memory in a page), no second connection and no thread.
    (void)sync;
    if (QueryText(db.get(), "PRAGMA journal_mode = MEMORY") != QLatin1String("memory") ||
        !Exec(db.get(), "PRAGMA synchronous = OFF") ||
        !Exec(db.get(),
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
              " WITHOUT ROWID")) {
        return fail(ErrorOf(db.get()));
    }
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(filePath, std::move(db), nullptr));
    if (!store->Load(&why) || !store->Prepare(&why)) return fail(why);
    return store;
#else
    if (QueryText(db.get(), "PRAGMA journal_mode = WAL") != QLatin1String("wal")) {
        return fail(QStringLiteral("the WAL journal cannot be switched on (%1)").arg(ErrorOf(db.get())));
    }
    // wal_autocheckpoint is itself a WAL hook, so it is switched off before ours is installed.
    // A WAL that the checkpoints have emptied is reused from its start; the size limit gives back the
    // space of one that a big save made long.
    const char* setup = sync == Sync::Full ? "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0;"
                                             " PRAGMA journal_size_limit = 1048576;"
                                           : "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
                                             " PRAGMA journal_size_limit = 1048576;";
    if (!Exec(db.get(), setup) ||
        !Exec(db.get(),
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
              " WITHOUT ROWID")) {
        return fail(ErrorOf(db.get()));
    }

    DbPtr checkpointDb = connect(SQLITE_OPEN_READWRITE);
    if (!checkpointDb) return fail(why);
    if (!Exec(checkpointDb.get(), "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;")) {
        return fail(ErrorOf(checkpointDb.get()));
    }

    // The WAL stays when the program closes, emptied: deleting it would sync the folder as well, which
    // costs leaving more than everything else together.
    int persistWal = 1;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    std::unique_ptr<SqlitePrefsStore> store(
        new SqlitePrefsStore(filePath, std::move(db), std::move(checkpointDb)));
    if (!store->Load(&why) || !store->Prepare(&why)) return fail(why);
    sqlite3_wal_hook(store->db_.get(), &SqlitePrefsStore::OnWalCommit, store.get());
    store->StartCheckpointer();
    return store;
#endif
}

SqlitePrefsStore::SqlitePrefsStore(QString filePath, DbPtr db, DbPtr checkpointDb)
    : filePath_(std::move(filePath)), db_(std::move(db)), checkpointDb_(std::move(checkpointDb)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // The background thread does the syncs still asked for before it stops.
    StopCheckpointer();
    // The game connection closes last; as the last one it checkpoints and syncs what is left in the WAL.
    checkpointDb_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    delete_.reset();
    select_.reset();
    db_.reset();
}

SqlitePrefsStore::Value SqlitePrefsStore::ColumnValue(sqlite3_stmt* stmt, int kindColumn) {
    Value value;
    const int kind = sqlite3_column_int(stmt, kindColumn);
    if (kind == kKindInt) {
        value.isInt = true;
        value.number = sqlite3_column_int(stmt, kindColumn + 1);
    } else if (kind == kKindUtf8) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, kindColumn + 1));
        value.text = QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, kindColumn + 1));
    } else {
        value.text = ColumnText(stmt, kindColumn + 1);
    }
    return value;
}

bool SqlitePrefsStore::Load(QString* error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            values_.insert(ColumnText(stmt, 0), ColumnValue(stmt, 1));
    }
    if (rc != SQLITE_DONE) *error = ErrorOf(db_.get());
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool SqlitePrefsStore::Prepare(QString* error) {
    auto prepare = [&](StmtPtr& target, const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        target.reset(stmt);
        return rc == SQLITE_OK;
    };
    const bool ok =
        prepare(begin_, "BEGIN IMMEDIATE") && prepare(commit_, "COMMIT") && prepare(rollback_, "ROLLBACK") &&
        prepare(upsert_,
                "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value") &&
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1") &&
        prepare(select_, "SELECT kind, value FROM prefs WHERE key = ?1");
    if (!ok) *error = ErrorOf(db_.get());
    return ok;
}

bool SqlitePrefsStore::HasKey(const QString& key) const {
    return values_.contains(key);
}

QString SqlitePrefsStore::GetString(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.cend()) return QString();
    return it->isInt ? QString::number(it->number) : it->text;
}

void SqlitePrefsStore::SetString(const QString& key, const QString& value) {
    // Memory already holds what the disk will hold, so an unchanged value costs the next commit nothing.
    const auto it = values_.constFind(key);
    if (it != values_.cend() && !it->isInt && it->text == value) return;
    Value stored{.isInt = false, .number = 0, .text = value};
    values_.insert(key, stored);
    pending_.insert(key, std::move(stored));
}

int SqlitePrefsStore::GetInt(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.cend()) return 0;
    return it->isInt ? it->number : it->text.toInt();
}

void SqlitePrefsStore::SetInt(const QString& key, int value) {
    const auto it = values_.constFind(key);
    if (it != values_.cend() && it->isInt && it->number == value) return;
    Value stored{.isInt = true, .number = value, .text = QString()};
    values_.insert(key, stored);
    pending_.insert(key, std::move(stored));
}

void SqlitePrefsStore::DeleteKey(const QString& key) {
    // Memory is the disk plus the pending changes, so a key missing here is missing there too, or its
    // deletion is pending already.
    if (values_.remove(key)) pending_.insert(key, std::nullopt);
}

bool SqlitePrefsStore::Save() {
    if (pending_.isEmpty()) return true;
    if (!Step(begin_.get())) return FailSave();
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        if (!WriteRow(it.key(), it.value())) return FailSave();
    }
    if (!Step(commit_.get())) return FailSave();
    pending_.clear();
    saveFailing_ = false;
    return true;
}

void SqlitePrefsStore::Discard() {
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        if (std::optional<Value> stored = ReadRow(it.key()))
            values_.insert(it.key(), std::move(*stored));
        else
            values_.remove(it.key());
    }
    pending_.clear();
    saveFailing_ = false;
}

std::optional<SqlitePrefsStore::Value> SqlitePrefsStore::ReadRow(const QString& key) {
    std::optional<Value> value;
    if (BindText(select_.get(), 1, key) == SQLITE_OK && sqlite3_step(select_.get()) == SQLITE_ROW)
        value = ColumnValue(select_.get(), 0);
    sqlite3_reset(select_.get());
    sqlite3_clear_bindings(select_.get());
    return value;
}

bool SqlitePrefsStore::WriteRow(const QString& key, const std::optional<Value>& value) {
    sqlite3_stmt* stmt = value ? upsert_.get() : delete_.get();
    int rc = BindText(stmt, 1, key);
    QByteArray utf8;  // bound as static: alive until the row is written below
    if (rc == SQLITE_OK && value) {
        if (value->isInt) {
            rc = sqlite3_bind_int(stmt, 2, kKindInt);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, value->number);
        } else if (value->text.isValidUtf16()) {
            utf8 = value->text.toUtf8();
            rc = sqlite3_bind_int(stmt, 2, kKindUtf8);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_blob(stmt, 3, utf8.constData(), static_cast<int>(utf8.size()),
                                       SQLITE_STATIC);
        } else {
            rc = sqlite3_bind_int(stmt, 2, kKindString);
            if (rc == SQLITE_OK) rc = BindText(stmt, 3, value->text);
        }
    }
    if (rc != SQLITE_OK) {
        lastError_ = DbError(db_.get(), QStringLiteral("Saving"));
        sqlite3_clear_bindings(stmt);
        return false;
    }
    return Step(stmt);
}

bool SqlitePrefsStore::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) lastError_ = DbError(db_.get(), QStringLiteral("Saving"));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

bool SqlitePrefsStore::FailSave() {
    // SQLite may have rolled the transaction back itself (a full disk, an I/O error); the pending changes
    // stay in memory either way, so the next Save writes all of them again.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    saveFailing_ = true;
    return false;
}

QString SqlitePrefsStore::DbError(sqlite3* db, const QString& doing) const {
    return QStringLiteral("%1 %2 failed: %3 (SQLite code %4)")
        .arg(doing, Shown(filePath_), ErrorOf(db))
        .arg(sqlite3_extended_errcode(db));
}

bool SqlitePrefsStore::FullSync() {
    RequestFullSync();
    if (WaitForFullSyncs()) return true;
    std::lock_guard lock(signalMutex_);
    lastError_ = syncError_;
    return false;
}

void SqlitePrefsStore::RequestFullSync() {
#ifdef JCYL_WEB
    // The web layer's flush is the browser's sync.
    ++fullSyncCount_;
    return;
#endif
    {
        std::lock_guard lock(signalMutex_);
        ++syncsRequested_;
    }
    signal_.notify_one();
}

bool SqlitePrefsStore::WaitForFullSyncs() {
#ifdef JCYL_WEB
    return true;
#endif
    std::unique_lock lock(signalMutex_);
    const int wanted = syncsRequested_;
    syncDone_.wait(lock, [&] { return syncsDone_ >= wanted; });
    const bool ok = !syncFailed_;
    syncFailed_ = false;
    return ok;
}

SqlitePrefsStore::SyncReport SqlitePrefsStore::LastSync() const {
    std::lock_guard lock(signalMutex_);
    return lastSync_;
}

void SqlitePrefsStore::SetMaxPageCount(int maxPages) {
    if (uncappedPageCount_ == 0)
        uncappedPageCount_ = QueryText(db_.get(), "PRAGMA max_page_count").toLongLong();
    const qint64 pages = maxPages > 0 ? maxPages : uncappedPageCount_;
    Exec(db_.get(), QByteArray("PRAGMA max_page_count = " + QByteArray::number(pages)).constData());
}

int SqlitePrefsStore::OnWalCommit(void* self, sqlite3*, const char*, int walFrames) {
    auto* store = static_cast<SqlitePrefsStore*>(self);
    store->committedSinceCheckpoint_ = true;
    if (walFrames >= kWalGrowthFrames) {
        {
            std::lock_guard lock(store->signalMutex_);
            store->walGrown_ = true;
        }
        store->signal_.notify_one();
    }
    return SQLITE_OK;
}

void SqlitePrefsStore::StartCheckpointer() {
    checkpointer_ = std::thread([this] { CheckpointLoop(); });
}

void SqlitePrefsStore::StopCheckpointer() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(signalMutex_);
        stopping_ = true;
    }
    signal_.notify_one();
    checkpointer_.join();
}

void SqlitePrefsStore::CheckpointLoop() {
    std::unique_lock lock(signalMutex_);
    while (true) {
        signal_.wait_for(lock, kCheckpointInterval,
                         [this] { return stopping_ || walGrown_ || syncsRequested_ > syncsDone_; });
        const int syncsWanted = syncsRequested_;
        const bool fullSync = syncsWanted > syncsDone_;
        if (stopping_ && !fullSync) break;
        walGrown_ = false;
        // An idle game leaves the disk alone, unless it asks for a sync.
        if (!committedSinceCheckpoint_.exchange(false) && !fullSync) continue;
        lock.unlock();
        SyncReport report;
        const int rc = Checkpoint(fullSync, &report);
        lock.lock();
        if (rc != SQLITE_OK) committedSinceCheckpoint_ = true;
        if (!fullSync) {
            if (rc == SQLITE_OK) ++backgroundCheckpoints_;
            continue;
        }
        if (rc == SQLITE_OK) {
            lastSync_ = report;
            ++fullSyncCount_;
        } else {
            syncFailed_ = true;
            syncError_ = DbError(checkpointDb_.get(), QStringLiteral("Syncing"));
        }
        syncsDone_ = syncsWanted;
        syncDone_.notify_all();
    }
}

int SqlitePrefsStore::Checkpoint(bool fullSync, SyncReport* report) {
    sqlite3* db = checkpointDb_.get();
    // Passive: it copies what no reader needs and never takes the writer's lock, so the game thread's
    // commits go on meanwhile. With synchronous NORMAL it syncs the WAL first, but the database file only
    // when it copied every frame, which a commit in between prevents; hence the own fsyncs below.
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &report->walFrames,
                                       &report->checkpointedFrames);
    // A passive checkpoint never waits: a commit restarting the WAL at that moment makes it busy. A sync
    // that was asked for tries again shortly instead of failing; a background one waits for its next turn.
    for (int tries = 0; fullSync && (rc & 0xff) == SQLITE_BUSY && tries < kSyncBusyTries; ++tries) {
        std::this_thread::sleep_for(kSyncBusyPause);
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &report->walFrames,
                                       &report->checkpointedFrames);
    }
    if (rc != SQLITE_OK || !fullSync) return rc;
    // A checkpoint that found every frame in the database file had it synced already.
    if (report->checkpointedFrames == report->walFrames) return SQLITE_OK;
    // The WAL first: it holds every commit so far; then the database file, with what was copied into it.
    for (int op : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
        sqlite3_file* file = nullptr;
        rc = sqlite3_file_control(db, "main", op, &file);
        if (rc != SQLITE_OK) return rc;
        if (file == nullptr || file->pMethods == nullptr) continue;
        rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

}  // namespace jcyl::platform
