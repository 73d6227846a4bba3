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
}

namespace jcyl::platform {

namespace {

// clang-format off
// The file's modification time in milliseconds as the file system keeps it: stat() gives whole seconds
// only, and a commit in the same second as the last flush would go unseen.
EM_JS(double, jcyl_storage_mtime, (const char* path), {
    try { return FS.stat(UTF8ToString(path)).mtime.getTime(); } catch (e) { return -1; }
});
EM_JS(double, jcyl_storage_now, (), { return Date.now(); });
// clang-format on

qint64 MtimeMs(const std::string& path) {
    return static_cast<qint64>(jcyl_storage_mtime(path.c_str()));
}

emscripten::val Web() {
    return emscripten::val::module_property("jcylWeb");
}

}  // namespace

WebStorage& WebStorage::Instance() {
    static WebStorage storage;
    return storage;
}

std::map<std::string, WebStorage::Image> WebStorage::ReadFolder(const std::string& dir) {
    std::map<std::string, Image> files;
    DIR* d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent* entry = readdir(d)) {
        const std::string path = dir + "/" + entry->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        Image image;
        image.mtimeMs = MtimeMs(path);
        image.bytes.resize(static_cast<qsizetype>(st.st_size));
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            image.bytes.resize(
                static_cast<qsizetype>(std::fread(image.bytes.data(), 1, image.bytes.size(), f)));
            std::fclose(f);
        }
        files.emplace(entry->d_name, std::move(image));
    }
    closedir(d);
    return files;
}

void WebStorage::Start() {
    if (started_) return;
    started_ = true;
    lastReadMs_ = static_cast<qint64>(jcyl_storage_now());
    synced_ = ReadFolder(DataDir().toStdString());
    unavailable_ = !jcyl_storage_available();
}

bool WebStorage::Changed() const {
    const std::map<std::string, Image>& latest = inFlight_ ? writing_ : synced_;
    const std::string dir = DataDir().toStdString();
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    size_t seen = 0;
    bool changed = false;
    while (dirent* entry = readdir(d)) {
        const std::string path = dir + "/" + entry->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ++seen;
        const auto it = latest.find(entry->d_name);
        const qint64 mtime = MtimeMs(path);
        // A write in the very millisecond of the last reading may have come after it: read again.
        if (it == latest.end() || it->second.bytes.size() != st.st_size || mtime != it->second.mtimeMs ||
            mtime >= lastReadMs_) {
            changed = true;
            break;
        }
    }
    closedir(d);
    return changed || seen != latest.size();
}

void WebStorage::FlushIfChanged() {
    if (!started_ || unavailable_ || replaced_) return;
    // After a refused write, the next try waits a while: a full or refusing storage is not asked every frame.
    if (failing_ && jcyl_storage_now() - failedAtMs_ < kRetryMs) return;
    if (inFlight_) {
        if (!flushAgain_ && Changed()) flushAgain_ = true;
        return;
    }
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
    const qint64 readAt = static_cast<qint64>(jcyl_storage_now());
    std::map<std::string, Image> folder = ReadFolder(DataDir().toStdString());
    lastReadMs_ = readAt;
    Write(std::move(folder), strict);
}

bool WebStorage::Write(std::map<std::string, Image> folder, bool strict) {
    int chunks = 0;
    bool anything = false;
    for (const auto& [name, image] : folder) {
        const auto old = synced_.find(name);
        const QByteArray* before = old == synced_.end() ? nullptr : &old->second.bytes;
        const QList<int> changed = FileChunks::Changed(before, image.bytes, kChunkSize);
        for (int i : changed) {
            const qsizetype from = qsizetype(i) * kChunkSize;
            const qsizetype length = std::min<qsizetype>(kChunkSize, image.bytes.size() - from);
            jcyl_storage_put_chunk(name.c_str(), i, image.bytes.constData() + from, int(length));
        }
        chunks += int(changed.size());
        if (!changed.isEmpty() || !before || before->size() != image.bytes.size()) {
            jcyl_storage_put_file(name.c_str(), int(image.bytes.size()), kChunkSize,
                                  FileChunks::Count(image.bytes.size(), kChunkSize),
                                  before ? FileChunks::Count(before->size(), kChunkSize) : 0);
            anything = true;
        }
    }
    for (const auto& [name, image] : synced_) {
        if (folder.count(name)) continue;
        jcyl_storage_remove_file(name.c_str(), FileChunks::Count(image.bytes.size(), kChunkSize));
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
    }
    writing_.clear();
    if (replaced_) {
        if (replacedDone_) std::exchange(replacedDone_, {})(ok);
        return;
    }
    if (flushAgain_ && !failing_) {
        flushAgain_ = false;
        const bool strict = strictAgain_;
        strictAgain_ = false;
        Flush(strict);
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
