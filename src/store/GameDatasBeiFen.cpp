// The backup: one generation of each slot's keys in a second store file (backup.db, platform::Platform::
// backup), written when a slot has opened cleanly and when a month's payment is settled, kept only when it
// reads back cleanly, and copied back into the slot when the player restores a damaged hospital.
#include <cstdio>

#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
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

void BackUp(int cunDangIndex) {
    platform::PrefsStore* backup = Backup();
    platform::PrefsStore* prefs = platform::Platform::prefs;
    // Only what the slot holds on disk is backed up; after a failed save the next generation waits.
    if (!backup || !prefs || !cundang::AllSaved()) return;
    CopySlot(*prefs, cunDangIndex, *backup);
    // The copy is read back as the game would open it; one that does not read cleanly never replaces the
    // generation before it.
    if (cundang::CheckSlot(cunDangIndex, backup).state.kind != CunDangState::Kind::Ok) {
        backup->Discard();
        return;
    }
    SaveBackup(*backup);
}

}  // namespace

void GameDatas::SaveBeiFen() {
    const int cunDangIndex = currentCunDangIndex;
    cundang::RunAfterCommit([cunDangIndex] { BackUp(cunDangIndex); });
}

std::optional<BeiFenXinXi> GameDatas::CheckBeiFen(int cunDangIndex) {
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
