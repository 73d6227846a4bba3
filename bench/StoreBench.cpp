// What one game day costs the preferences store: eight operations, each writing one 2 KB value and
// saving, as built (synchronous NORMAL, background checkpoints, the month-start sync asked for every
// 30th day inside the timing), with synchronous FULL, and as a plain settings file rewritten with fsync
// after every operation or once per day. Figures are per day, in microseconds.
#include "platform/SqlitePrefsStore.h"

#include "Percentiles.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace jcyl::platform {
namespace {

constexpr int kOperationsPerDay = 8;
constexpr int kDays = 2000;
constexpr int kDaysPerMonth = 30;
// The rest of a full installation: four slots of 29 keys and the global flags, most of them short.
constexpr int kOtherKeys = 4 * 29 + 10;

QString FilesystemName(const QString& folder) {
    struct statfs info {};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0) return QStringLiteral("unknown");
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53:
            return QStringLiteral("ext2/3/4");
        case 0x01021994:
            return QStringLiteral("tmpfs");
        case 0x858458F6:
            return QStringLiteral("ramfs");
        case 0x9123683E:
            return QStringLiteral("btrfs");
        case 0x58465342:
            return QStringLiteral("xfs");
        case 0xF2F52010:
            return QStringLiteral("f2fs");
        case 0x794C7630:
            return QStringLiteral("overlayfs");
        case 0x2FC12FC1:
            return QStringLiteral("zfs");
        default:
            return QStringLiteral("fs 0x%1").arg(static_cast<unsigned long>(info.f_type), 0, 16);
    }
}

// A memory filesystem never syncs, which would make every variant look free; the build folder is on a
// real disk then.
QString BenchFolder() {
    const QString temp = QDir::tempPath();
    const QString fs = FilesystemName(temp);
    if (fs != QLatin1String("tmpfs") && fs != QLatin1String("ramfs")) return temp;
    return QCoreApplication::applicationDirPath();
}

// A save value as the game writes them: numbers, flags and Chinese names between commas, 2048 bytes
// as UTF-8. Each day and operation gets different text so that every write really changes the value.
QString DayValue(int day, int operation) {
    const QString piece = QStringLiteral("%1,主任医师,%2,True,内科,0.35,").arg(day).arg(operation);
    QString text;
    while (text.toUtf8().size() < 2048)
        text += piece;
    while (text.toUtf8().size() > 2048)
        text.chop(1);
    return text;
}

QString DayKey(int operation) {
    return QStringLiteral("0DayKey%1").arg(operation);
}

struct Day {
    QString values[kOperationsPerDay];
};

std::vector<Day> MakeDays() {
    std::vector<Day> days(kDays);
    for (int day = 0; day < kDays; ++day) {
        for (int op = 0; op < kOperationsPerDay; ++op)
            days[day].values[op] = DayValue(day, op);
    }
    return days;
}

QMap<QString, QString> StartingKeys() {
    QMap<QString, QString> keys;
    for (int i = 0; i < kOtherKeys; ++i) {
        keys.insert(QStringLiteral("%1OtherKey%2").arg(i % 4).arg(i),
                    QStringLiteral("%1,霁川医院,True").arg(i));
    }
    for (int op = 0; op < kOperationsPerDay; ++op)
        keys.insert(DayKey(op), DayValue(-1, op));
    return keys;
}

void Report(benchmark::State& state, std::vector<double> samplesUs, const QString& folder) {
    if (samplesUs.empty()) return;
    const Percentiles p = Percentiles::Of(std::move(samplesUs));
    state.counters["median_us"] = p.p50;
    state.counters["p99_us"] = p.p99;
    state.counters["mean_us"] = p.mean;
    state.counters["max_us"] = p.max;
    state.SetLabel(QStringLiteral("%1 %2").arg(FilesystemName(folder), folder).toStdString());
}

// The whole settings file, as a plain preferences file holds it, rewritten and synced.
bool WritePlainFile(const QByteArray& path, const QMap<QString, QString>& keys) {
    QByteArray text;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, text.constData(), text.size()) == text.size() && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

std::unique_ptr<SqlitePrefsStore> SeededStore(benchmark::State& state, const QTemporaryDir& dir,
                                              SqlitePrefsStore::Sync sync) {
    QString error;
    auto store = SqlitePrefsStore::Open(dir.filePath(QStringLiteral("prefs.db")), &error, sync);
    if (!store) {
        state.SkipWithError(error.toStdString().c_str());
        return nullptr;
    }
    const auto keys = StartingKeys();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        store->SetString(it.key(), it.value());
    store->Save();
    store->FullSync();
    return store;
}

void StoreDays(benchmark::State& state, SqlitePrefsStore::Sync sync) {
    const QTemporaryDir dir(BenchFolder() + QStringLiteral("/jcyl-store-bench-XXXXXX"));
    auto store = SeededStore(state, dir, sync);
    if (!store) return;
    const std::vector<Day> days = MakeDays();
    std::vector<double> samples;
    samples.reserve(kDays);
    int day = 0;
    for (auto _ : state) {
        const Day& values = days[day % kDays];
        const auto start = std::chrono::steady_clock::now();
        for (int op = 0; op < kOperationsPerDay; ++op) {
            store->SetString(DayKey(op), values.values[op]);
            if (!store->Save()) state.SkipWithError(store->LastError().toStdString().c_str());
        }
        // The game asks for a full sync at every month start, after the day's commit.
        if (++day % kDaysPerMonth == 0) store->RequestFullSync();
        samples.push_back(MicrosecondsSince(start));
    }
    store->WaitForFullSyncs();
    Report(state, std::move(samples), dir.path());
}

void BM_StoreDay_Normal(benchmark::State& state) {
    StoreDays(state, SqlitePrefsStore::Sync::Normal);
}
void BM_StoreDay_SynchronousFull(benchmark::State& state) {
    StoreDays(state, SqlitePrefsStore::Sync::Full);
}

// A full sync after a month of days, as quit and suspend wait for it (the month start only asks for
// one, which the day loop never waits for).
void BM_StoreMonthStartFullSync(benchmark::State& state) {
    const QTemporaryDir dir(BenchFolder() + QStringLiteral("/jcyl-store-bench-XXXXXX"));
    auto store = SeededStore(state, dir, SqlitePrefsStore::Sync::Normal);
    if (!store) return;
    const std::vector<Day> days = MakeDays();
    std::vector<double> samples;
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int d = 0; d < kDaysPerMonth; ++d, ++day) {
            for (int op = 0; op < kOperationsPerDay; ++op) {
                store->SetString(DayKey(op), days[day % kDays].values[op]);
                store->Save();
            }
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        store->FullSync();
        samples.push_back(MicrosecondsSince(start));
    }
    Report(state, std::move(samples), dir.path());
}

// A plain preferences file made durable at once: the whole file rewritten and synced after every
// operation, or, as a careful naive design would, once per day.
void PlainFileDays(benchmark::State& state, bool oncePerDay) {
    const QTemporaryDir dir(BenchFolder() + QStringLiteral("/jcyl-store-bench-XXXXXX"));
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("prefs.txt")));
    QMap<QString, QString> keys = StartingKeys();
    const std::vector<Day> days = MakeDays();
    std::vector<double> samples;
    samples.reserve(kDays);
    int day = 0;
    for (auto _ : state) {
        const Day& values = days[day++ % kDays];
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        for (int op = 0; op < kOperationsPerDay; ++op) {
            keys.insert(DayKey(op), values.values[op]);
            if (!oncePerDay) ok = WritePlainFile(path, keys) && ok;
        }
        if (oncePerDay) ok = WritePlainFile(path, keys);
        if (!ok) state.SkipWithError("writing the settings file failed");
        samples.push_back(MicrosecondsSince(start));
    }
    Report(state, std::move(samples), dir.path());
}

void BM_PlainFileDay_WriteFsync(benchmark::State& state) {
    PlainFileDays(state, false);
}
void BM_PlainFileDay_OnceFsync(benchmark::State& state) {
    PlainFileDays(state, true);
}

BENCHMARK(BM_StoreDay_Normal)->Iterations(kDays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreDay_SynchronousFull)->Iterations(kDays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFileDay_WriteFsync)->Iterations(kDays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFileDay_OnceFsync)->Iterations(kDays)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreMonthStartFullSync)->Iterations(100)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jcyl::platform
