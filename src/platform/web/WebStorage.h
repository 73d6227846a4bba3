#pragma once
// The browser build's data folder: its files (the store, the backup, the device's id) live in memory, in
// emscripten's file system at /data, filled from IndexedDB before the game starts (jcyl-start.pre.js).
// A flush writes back to IndexedDB, in one transaction, the chunks of every file that changed since the
// last flush, as they are at that moment: flushes run between player actions (in the page's idle time
// after the frame that committed), never inside a commit, so IndexedDB always holds the folder as it was
// after some commit, and a reload at any moment reopens such a state. A commit counts as saved when the flush
// that carries it completes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace jcyl::platform {

class WebStorage {
  public:
    static constexpr int kChunkSize = 4096;
    static WebStorage& Instance();

    // The data folder, as the game's --data.
    static QString DataDir() { return QStringLiteral("/data"); }

    // Takes the folder as it was loaded as what IndexedDB holds. Called once, before the store opens.
    void Start();
    // When a file of the folder changed since the last flush read it, asks for a flush in the page's next
    // idle moment (or, with one under way, right after it); a frame calls it after its work, so a day at
    // speed-up flushes at most once per tick, and the flush's own work stays out of the frame.
    void FlushIfChanged();
    // Flushes now (or as soon as the one under way ends), with the browser asked to make it durable:
    // the page is being hidden or left.
    void FlushNow();

    // Writes the files of folder to IndexedDB in place of the data folder's, as one flush, for tests that
    // start from a folder written by the desktop's jcyl-fixture: the next start of the page loads them.
    // This page flushes nothing after it. done(ok) runs when the write ended; false with the reason when
    // there is no storage or a flush is under way.
    bool Replace(const QString& folder, std::function<void(bool ok)> done, QString* why);

    // IndexedDB is missing or cannot be opened, or refuses writes (private mode, quota): the game plays on
    // in memory, and while it lasts nothing new lasts past the page. A refused write is tried again every
    // few seconds with everything changed since the last flush that succeeded.
    bool Refused() const { return unavailable_ || failing_; }
    QString Problem() const;
    // Files whose records in IndexedDB did not fit together: kept aside there, not loaded.
    QStringList DamagedFiles() const;

    // Figures for the benchmarks: flushes completed, chunks written, the last flush's time in IndexedDB.
    int Flushes() const { return flushes_; }
    qint64 ChunksWritten() const { return chunksWritten_; }
    double LastFlushMs() const { return lastFlushMs_; }
    // Whether everything committed so far has reached IndexedDB.
    bool Settled() const { return !inFlight_ && !Changed(); }

    // Called by the page's code when a flush's transaction ended.
    void Done(bool ok, double ms);

    // Called by the page's idle callback that a frame's change asked for: flushes what changed.
    void Idle();

  private:
    using Files = std::map<std::string, QByteArray>;
    bool Changed() const;
    void Flush(bool strict);
    // The data folder's files, noting the moment and the folder's stamp they were read at.
    Files Read();
    // Writes what differs between folder and what IndexedDB holds in one transaction; false when nothing
    // differs (folder is then what it holds).
    bool Write(Files folder, bool strict);
    static Files ReadFolder(const std::string& dir);

    bool started_ = false;
    bool replaced_ = false;
    std::function<void(bool ok)> replacedDone_;
    static constexpr double kRetryMs = 5000;
    bool unavailable_ = false;
    bool failing_ = false;
    double failedAtMs_ = 0;
    bool inFlight_ = false;
    bool flushAgain_ = false;
    bool strictAgain_ = false;
    // What IndexedDB holds (after the last completed flush), and what the flush under way will make it.
    Files synced_;
    Files writing_;
    // The clock and the folder's stamp (its latest change) when the last flush read the folder: a stamp that
    // moved, or a change in that same millisecond, means the folder changed.
    qint64 lastReadMs_ = 0;
    double readStamp_ = -1;
    // A flush waits for the page's idle moment; asked once until it runs.
    bool idleAsked_ = false;
    int chunksInFlight_ = 0;
    int flushes_ = 0;
    qint64 chunksWritten_ = 0;
    double lastFlushMs_ = 0;
};

}  // namespace jcyl::platform
