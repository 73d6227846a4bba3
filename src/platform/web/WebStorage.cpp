#include "platform/web/WebStorage.h"

#include "platform/FileChunks.h"

#include <dirent.h>
#include <emscripten.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <cstdio>
#include <utility>

extern "C" {
// jcyl-storage.lib.js
int jcyl_storage_available();
void jcyl_storage_put_chunk(const char* name, int index, const char* data, int length);
void jcyl_storage_put_file(const char* name, int size, int chunkSize, int chunks, int oldChunks);
void jcyl_storage_remove_file(const char* name, int oldChunks);
void jcyl_storage_commit(int strict);

EMSCRIPTEN_KEEPALIVE void jcyl_storage_done(int ok, double ms) {
    jcyl::platform::WebStorage::Instance().Done(ok != 0, ms);
}
EMSCRIPTEN_KEEPALIVE void jcyl_storage_idle() {
    jcyl::platform::WebStorage::Instance().Idle();
}
}

namespace jcyl::platform {

namespace {

// clang-format off
// The data folder's latest change in milliseconds, as emscripten's memory file system keeps it: a write
// moves its file's time, and creating, removing or renaming a file moves the folder's. Read straight from
// the file system's nodes, without a system call per file, since every frame asks (stat() would also give
// whole seconds only, and a commit in the same second as the last flush would go unseen).
EM_JS(double, jcyl_storage_stamp, (const char* path), {
    try {
        // The folder's node is looked up once (the lookup was most of this call's time): the data folder is
        // made before main and never replaced.
        var at = UTF8ToString(path);
        var folders = Module.jcylFolders || (Module.jcylFolders = {});
        var folder = folders[at] || (folders[at] = FS.lookupPath(at).node);
        var stamp = folder.timestamp;
        for (var name in folder.contents) {
            var node = folder.contents[name];
            if (FS.isFile(node.mode) && node.timestamp > stamp) stamp = node.timestamp;
        }
        return stamp;
    } catch (e) { return -1; }
});
EM_JS(double, jcyl_storage_now, (), { return Date.now(); });
// A flush's work (reading the folder, comparing its chunks, handing them to IndexedDB) waits for a moment the
// page is idle, out of the frame that committed.
EM_JS(void, jcyl_storage_when_idle, (), {
    var run = function() { _jcyl_storage_idle(); };
    if (window.requestIdleCallback) window.requestIdleCallback(run, {timeout: 250}); else setTimeout(run, 0);
});
// clang-format on

double Stamp() {
    // Asked every frame: the folder's name is encoded once.
    static const QByteArray folder = WebStorage::DataDir().toUtf8();
    return jcyl_storage_stamp(folder.constData());
}

emscripten::val Web() {
    return emscripten::val::module_property("jcylWeb");
}

}  // namespace

WebStorage& WebStorage::Instance() {
    static WebStorage storage;
    return storage;
}

WebStorage::Files WebStorage::ReadFolder(const std::string& dir) {
    Files files;
    DIR* d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent* entry = readdir(d)) {
        const std::string path = dir + "/" + entry->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            bytes.resize(static_cast<qsizetype>(std::fread(bytes.data(), 1, bytes.size(), f)));
            std::fclose(f);
        }
        files.emplace(entry->d_name, std::move(bytes));
    }
    closedir(d);
    return files;
}

void WebStorage::Start() {
    if (started_) return;
    started_ = true;
    synced_ = Read();
    unavailable_ = !jcyl_storage_available();
}

WebStorage::Files WebStorage::Read() {
    lastReadMs_ = static_cast<qint64>(jcyl_storage_now());
    readStamp_ = Stamp();
    return ReadFolder(DataDir().toStdString());
}

bool WebStorage::Changed() const {
    const double stamp = Stamp();
    // A write in the very millisecond of the last reading may have come after it: read again.
    return stamp != readStamp_ || stamp >= double(lastReadMs_);
}

void WebStorage::FlushIfChanged() {
    if (!started_ || unavailable_ || replaced_) return;
    // After a refused write, the next try waits a while: a full or refusing storage is not asked every frame.
    if (failing_ && jcyl_storage_now() - failedAtMs_ < kRetryMs) return;
    if (inFlight_) {
        if (!flushAgain_ && Changed()) flushAgain_ = true;
        return;
    }
    if (!idleAsked_ && Changed()) {
        idleAsked_ = true;
        jcyl_storage_when_idle();
    }
}

void WebStorage::Idle() {
    idleAsked_ = false;
    if (!started_ || unavailable_ || replaced_ || inFlight_) return;
    if (Changed()) Flush(false);
}

void WebStorage::FlushNow() {
    if (!started_ || unavailable_ || replaced_) return;
    Flush(true);
}

void WebStorage::Flush(bool strict) {
    if (inFlight_) {
        flushAgain_ = true;
        strictAgain_ = strictAgain_ || strict;
        return;
    }
    Write(Read(), strict);
}

bool WebStorage::Write(Files folder, bool strict) {
    int chunks = 0;
    bool anything = false;
    for (const auto& [name, image] : folder) {
        const auto old = synced_.find(name);
        const QByteArray* before = old == synced_.end() ? nullptr : &old->second;
        const QList<int> changed = FileChunks::Changed(before, image, kChunkSize);
        for (int i : changed) {
            const qsizetype from = qsizetype(i) * kChunkSize;
            const qsizetype length = std::min<qsizetype>(kChunkSize, image.size() - from);
            jcyl_storage_put_chunk(name.c_str(), i, image.constData() + from, int(length));
        }
        chunks += int(changed.size());
        if (!changed.isEmpty() || !before || before->size() != image.size()) {
            jcyl_storage_put_file(name.c_str(), int(image.size()), kChunkSize,
                                  FileChunks::Count(image.size(), kChunkSize),
                                  before ? FileChunks::Count(before->size(), kChunkSize) : 0);
            anything = true;
        }
    }
    for (const auto& [name, image] : synced_) {
        if (folder.count(name)) continue;
        jcyl_storage_remove_file(name.c_str(), FileChunks::Count(image.size(), kChunkSize));
        anything = true;
    }
    if (!anything) {
        synced_ = std::move(folder);
        return false;
    }
    writing_ = std::move(folder);
    inFlight_ = true;
    chunksInFlight_ = chunks;
    jcyl_storage_commit(strict ? 1 : 0);
    return true;
}

bool WebStorage::Replace(const QString& folder, std::function<void(bool ok)> done, QString* why) {
    if (!started_ || unavailable_) {
        *why = QStringLiteral("the browser keeps no storage");
        return false;
    }
    if (inFlight_) {
        *why = QStringLiteral("a flush is under way");
        return false;
    }
    // From now on this page's folder is not what the next start loads: nothing of it is flushed again.
    replaced_ = true;
    replacedDone_ = std::move(done);
    if (!Write(ReadFolder(folder.toStdString()), true) && replacedDone_) replacedDone_(true);
    return true;
}

void WebStorage::Done(bool ok, double ms) {
    inFlight_ = false;
    if (ok) {
        synced_ = std::move(writing_);
        ++flushes_;
        chunksWritten_ += chunksInFlight_;
        lastFlushMs_ = ms;
        failing_ = false;
    } else {
        // What IndexedDB held stays as it was; the folder's changes go with the next flush that succeeds.
        if (!failing_)
            std::fprintf(stderr, "the browser refused to keep the saves: %s\n",
                         Problem().toUtf8().constData());
        failing_ = true;
        failedAtMs_ = jcyl_storage_now();
        // The folder as read is not what IndexedDB holds: the next try reads it again.
        readStamp_ = -1;
    }
    writing_.clear();
    if (replaced_) {
        if (replacedDone_) std::exchange(replacedDone_, {})(ok);
        return;
    }
    if (flushAgain_ && !failing_) {
        flushAgain_ = false;
        if (std::exchange(strictAgain_, false)) {
            Flush(true);
        } else if (!idleAsked_) {
            idleAsked_ = true;
            jcyl_storage_when_idle();
        }
    }
}

QString WebStorage::Problem() const {
    return QString::fromStdString(Web()["storageProblem"].as<std::string>());
}

QStringList WebStorage::DamagedFiles() const {
    QStringList names;
    const emscripten::val damaged = Web()["damaged"];
    const int n = damaged["length"].as<int>();
    for (int i = 0; i < n; ++i)
        names.append(QString::fromStdString(damaged[i].as<std::string>()));
    return names;
}

}  // namespace jcyl::platform
