#include "platform/web/WebStorage.h"

#include "platform/FileChunks.h"

#include <dirent.h>
#include <emscripten.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <QDateTime>
#include <cstdio>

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

qint64 MtimeMs(const struct stat& st) {
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

emscripten::val Web() {
    return emscripten::val::module_property("jcylWeb");
}

}  // namespace

WebStorage& WebStorage::Instance() {
    static WebStorage storage;
    return storage;
}

std::map<std::string, WebStorage::Image> WebStorage::ReadFolder() {
    std::map<std::string, Image> files;
    const std::string dir = DataDir().toStdString();
    DIR* d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent* entry = readdir(d)) {
        const std::string path = dir + "/" + entry->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        Image image;
        image.mtimeMs = MtimeMs(st);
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
    synced_ = ReadFolder();
    lastReadMs_ = QDateTime::currentMSecsSinceEpoch();
    refused_ = !jcyl_storage_available();
}

bool WebStorage::Changed() const {
    const std::map<std::string, Image>& latest = inFlight_ ? writing_ : synced_;
    const std::string dir = DataDir().toStdString();
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    size_t seen = 0;
    bool changed = false;
    while (dirent* entry = readdir(d)) {
        struct stat st {};
        if (stat((dir + "/" + entry->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ++seen;
        const auto it = latest.find(entry->d_name);
        if (it == latest.end() || it->second.bytes.size() != st.st_size ||
            MtimeMs(st) != it->second.mtimeMs || MtimeMs(st) >= lastReadMs_) {
            changed = true;
            break;
        }
    }
    closedir(d);
    return changed || seen != latest.size();
}

void WebStorage::FlushIfChanged() {
    if (!started_ || refused_) return;
    if (inFlight_) {
        if (!flushAgain_ && Changed()) flushAgain_ = true;
        return;
    }
    if (Changed()) Flush(false);
}

void WebStorage::FlushNow() {
    if (!started_ || refused_) return;
    Flush(true);
}

void WebStorage::Flush(bool strict) {
    if (inFlight_) {
        flushAgain_ = true;
        strictAgain_ = strictAgain_ || strict;
        return;
    }
    const qint64 readAt = QDateTime::currentMSecsSinceEpoch();
    std::map<std::string, Image> folder = ReadFolder();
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
    lastReadMs_ = readAt;
    if (!anything) {
        synced_ = std::move(folder);
        return;
    }
    writing_ = std::move(folder);
    inFlight_ = true;
    chunksInFlight_ = chunks;
    jcyl_storage_commit(strict ? 1 : 0);
}

void WebStorage::Done(bool ok, double ms) {
    inFlight_ = false;
    if (ok) {
        synced_ = std::move(writing_);
        ++flushes_;
        chunksWritten_ += chunksInFlight_;
        lastFlushMs_ = ms;
    } else {
        refused_ = true;
        std::fprintf(stderr, "the browser refused to keep the saves: %s\n", Problem().toUtf8().constData());
    }
    writing_.clear();
    if (flushAgain_ && !refused_) {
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
