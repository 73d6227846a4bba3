// The backup: one generation of each slot's keys in a second store file (backup.db, platform::Platform::
// backup), written when a slot has opened cleanly and when a month's payment is settled, kept only when it
// reads back cleanly, and copied back into the slot when the player restores a damaged hospital.
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/Scheduler.h"
#include "store/CunDangCheck.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

namespace {

platform::PrefsStore* Backup() {
    return platform::Platform::backup;
}

// The game's store as the game writes it: through the one write path, so that a restore is one commit of
// its batch and never runs while a slot is being read.
struct GameWrites {
    void SetString(const QString& key, const QString& value) { cundang::PutKeepEmpty(key, value); }
    void SetInt(const QString& key, int value) { cundang::PutInt(key, value); }
    void DeleteKey(const QString& key) { cundang::Remove(key); }
};

// Every per-slot key of the slot, as `from` holds it (text or number; a presence flag with its empty
// value), written into `to`; a key `from` does not hold is deleted there.
template <typename To>
void CopySlot(const platform::PrefsStore& from, int cunDangIndex, To& to) {
    const QString slot = QString::number(cunDangIndex);
    for (const QString& name : SaveKeys::Names()) {
        const QString key = slot + name;
        if (!from.HasKey(key))
            to.DeleteKey(key);
        else if (SaveKeys::IsIntKey(name))
            to.SetInt(key, from.GetInt(key));
        else
            to.SetString(key, from.GetString(key));
    }
}

// Ends a change of the backup: saved, and synced in the background as the store is at month start; a
// failed save is dropped, so the generation on disk is the one the game goes on knowing.
bool SaveBackup(platform::PrefsStore& backup) {
    if (!backup.Save()) {
        std::fprintf(stderr, "the backup could not be saved; the previous one stays\n");
        backup.Discard();
        return false;
    }
    backup.RequestFullSync();
    return true;
}

bool ReadsBackCleanly(int cunDangIndex, platform::PrefsStore* backup) {
    return cundang::CheckSlot(cunDangIndex, backup).state.kind == CunDangState::Kind::Ok;
}

// The copy kept or dropped by its read-back: one that does not read cleanly never replaces the generation
// before it.
void KeepIfClean(platform::PrefsStore& backup, bool clean) {
    if (clean)
        SaveBackup(backup);
    else
        backup.Discard();
}

bool inBackground = false;

// A read-back running on a thread of its own. It reads the copy from the backup's memory and the slot into
// the thread's own open-hospital state (GameDatas keeps one per thread); the game thread leaves the backup
// alone until the read-back is settled.
struct ReadBack {
    platform::PrefsStore* backup = nullptr;
    std::thread thread;
    std::atomic<bool> done{false};
    bool clean = false;
    platform::Scheduler::Handle watch = 0;
};
std::unique_ptr<ReadBack> readBack;

void Settle() {
    if (!readBack) return;
    std::unique_ptr<ReadBack> r = std::move(readBack);
    r->thread.join();
    if (r->watch != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(r->watch);
    if (Backup() == r->backup) KeepIfClean(*r->backup, r->clean);
}

platform::Task WatchReadBack() {
    // Not in the step that starts it (Start runs a task's first step at once): the copy is settled by a
    // frame after the one that made it.
    do
        co_await platform::WaitForEndOfFrame{};
    while (!readBack->done.load(std::memory_order_acquire));
    readBack->watch = 0;  // ends with this step; Settle need not stop it
    Settle();
}

void BackUp(int cunDangIndex) {
    Settle();
    platform::PrefsStore* backup = Backup();
    platform::PrefsStore* prefs = platform::Platform::prefs;
    // Only what the slot holds on disk is backed up; after a failed save the next generation waits.
    if (!backup || !prefs || !cundang::AllSaved()) return;
    CopySlot(*prefs, cunDangIndex, *backup);
    // The copy is read back as the game would open it.
    if (!inBackground || !platform::Platform::scheduler) {
        KeepIfClean(*backup, ReadsBackCleanly(cunDangIndex, backup));
        return;
    }
    readBack = std::make_unique<ReadBack>();
    ReadBack* r = readBack.get();
    r->backup = backup;
    r->thread = std::thread([r, cunDangIndex, backup] {
        r->clean = ReadsBackCleanly(cunDangIndex, backup);
        r->done.store(true, std::memory_order_release);
    });
    r->watch = platform::Platform::scheduler->Start(WatchReadBack());
}

}  // namespace

void GameDatas::CheckBeiFenInBackground(bool background) {
    FinishBeiFen();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads reads back inline.
    background = false;
#endif
    inBackground = background;
}

void GameDatas::FinishBeiFen() {
    Settle();
}

void GameDatas::SaveBeiFen() {
    const int cunDangIndex = currentCunDangIndex;
    cundang::RunAfterCommit([cunDangIndex] { BackUp(cunDangIndex); });
}

std::optional<BeiFenXinXi> GameDatas::CheckBeiFen(int cunDangIndex) {
    Settle();
    platform::PrefsStore* backup = Backup();
    if (!backup) return std::nullopt;
    const cundang::CunDangCheck check = cundang::CheckSlot(cunDangIndex, backup);
    if (check.state.kind != CunDangState::Kind::Ok || !check.yiYuan) return std::nullopt;
    return BeiFenXinXi{check.yiYuan->yiYuanDengJi, check.yiYuan->GetYiYuanCunHuoShiJian(),
                       check.yiYuan->yiYuanName};
}

bool GameDatas::HuiFuBeiFen(int cunDangIndex) {
    if (!CheckBeiFen(cunDangIndex)) return false;
    SaveBatch batch;
    cundang::RunBatchEndWriters();
    currentCunDangIndex = cunDangIndex;
    saveKeys = std::make_shared<SaveKeys>();
    GameWrites writes;
    CopySlot(*Backup(), cunDangIndex, writes);
    cundang::Commit();
    return true;
}

void GameDatas::DeleteBeiFen(int cunDangIndex) {
    Settle();
    platform::PrefsStore* backup = Backup();
    if (!backup) return;
    const QString slot = QString::number(cunDangIndex);
    bool held = false;
    for (const QString& name : SaveKeys::Names()) {
        held = held || backup->HasKey(slot + name);
        backup->DeleteKey(slot + name);
    }
    if (held) SaveBackup(*backup);
}

}  // namespace jcyl
