#pragma once
// The pieces every save format is made of (booleans, dates, numbers, enumeration names) and the one path
// through which the formats reach the preferences store: writes, the single save that ends an operation,
// and the damage report of a reading.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/EnumUtil.h"
#include "platform/StoreFailure.h"

namespace jcyl::platform {
class PrefsStore;
}

namespace jcyl::cundang {

// ---- writing values ----
QString BoolText(bool b);
// "MM/dd/yyyy HH:mm:ss" in the culture-independent form; game dates always at 00:00:00.
QString DateText(const QDate& date);
// The same text of a date of the years 1 to 9999, written into out; false for any other date.
constexpr int kDateTextSize = 19;
bool FormatDate(const QDate& date, char (&out)[kDateTextSize]);

// ---- reading values; false when the text does not parse ----
// "True"/"False" in any case.
bool ToBool(const QString& text, bool* out);
bool ToDate(const QString& text, QDate* out);
bool ToInt(const QString& text, int* out);
bool ToInt64(const QString& text, std::int64_t* out);
template <typename E>
bool ToEnum(const QString& text, E* out) {
    return ParseEnum(text, out);
}

// A stored value cut at every separator, empty pieces kept. An empty value has no pieces.
QStringList Pieces(const QString& value, const QString& separator);

// ---- the store ----
// Stores a per-slot text; an empty text deletes the key instead.
void Put(const QString& key, const QString& value);
// Stores a text as it is, the empty text included.
void PutKeepEmpty(const QString& key, const QString& value);
void PutInt(const QString& key, int value);
void Remove(const QString& key);
// Ends an operation: saves the store, or inside a SaveBatch leaves it to the end of the batch. A failed
// save keeps the changes pending for the next one and tells the player once per outage.
void Commit();
QString Get(const QString& key);
// The two ends of GameDatas::SaveBatch; batches nest, and the outermost end commits.
void BeginBatch();
void EndBatch();
// For a writer that stores the whole of some state under one key and may be called several times in
// one batch (the hospital record with every change of funds): true when it is to do nothing now, because
// it will run once, as the last writer of the slot it was called for, when the outermost batch ends.
// Reading that key, or reading a slot (ReadOnlyScope, the hospital record), runs it before. False
// outside a batch: write now.
bool WriteAtBatchEnd(void (*writer)(), const QString& key);
// Runs those writers now: before the state they write is replaced by another hospital's.
void RunBatchEndWriters();
// Asks the store to checkpoint and sync in the background; inside a batch, once the batch has committed.
void RequestFullSync();
// Runs the task now, or inside a batch once the outermost batch has committed (the task is told nothing of
// how the commit went; AllSaved says it).
void RunAfterCommit(std::function<void()> task);
// True unless a failed save has left changes waiting in memory.
bool AllSaved();
// Saves what earlier failed saves left pending, at once; true when nothing is left unsaved. Quiet: the
// caller tells the player.
bool SaveAgain();
// Shows the save failure notice now, even when this outage was told already (the player was away).
void TellSaveFailed();
bool Has(const QString& key);

// While one lives, nothing is written: reading a slot must never change it, whatever the code it
// reaches would like to save.
class ReadOnlyScope {
  public:
    ReadOnlyScope();
    ~ReadOnlyScope();
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;
};

// While one lives, the readers only check: they read from `source` when given (another store holding
// slot keys under the same names, the backup), and leave the doctor templates as they are. The open
// hospital's state is the caller's to keep (GameDatas::CheckCunDang puts it back).
class CheckOnlyScope {
  public:
    explicit CheckOnlyScope(platform::PrefsStore* source = nullptr);
    ~CheckOnlyScope();
    CheckOnlyScope(const CheckOnlyScope&) = delete;
    CheckOnlyScope& operator=(const CheckOnlyScope&) = delete;

  private:
    platform::PrefsStore* outerSource_;
};
// True while a CheckOnlyScope lives.
bool CheckingOnly();

// Brackets one reading of slot keys; the outermost one starts GameDatas::cunDangState afresh as Ok.
class ReadSession {
  public:
    ReadSession();
    ~ReadSession();
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;
};

// Gives every doctor template its own name back (the name it had before any slot's names were applied).
void RestoreYiShengMuBanNames();

// Records a damaged key in GameDatas::cunDangState (the first one only), with the field whose value is
// out of range when given, and returns false, so a reader can `return Damaged(...)`.
bool Damaged(const QString& keyName, const QString& field = QString());

// The years a hospital may be founded in (the device's year, or --today); with them every date the game
// writes stays within what its reader accepts, 1 January of year 1 to 31 December 9999.
constexpr int kMinChuangJianYear = 1900;
constexpr int kMaxChuangJianYear = 9000;
// The most a count the game adds to every day may hold (a month's statistics, an equipment item's patients):
// beyond anything a hospital's life can reach, and so far below the 64-bit limit that no day's additions
// overflow it.
constexpr std::int64_t kMaxLeiJi = 1'000'000'000'000'000;
// The most a 32-bit count the game adds one to now and then may hold (attempts of an event, trainings,
// failed researches, loans taken): beyond any game, and far enough below the limit that adding never
// overflows it.
constexpr int kMaxCiShu = 1'000'000'000;
// True once the reading in progress has met a damaged key.
bool HasDamage();

// The notice shown at once when saving starts failing (the toast, which no other notice holds up), in the
// words of what the disk said: "存档失败，磁盘空间不足，稍后自动重试".
QString SaveFailedText(platform::StoreFailure failure);
// The question when the program is to leave with progress that could not be saved (for the store's last
// failure when none is given), and its answers.
QString TuiChuWeiCunDangText(platform::StoreFailure failure);
QString TuiChuWeiCunDangText();
extern const QStringList kTuiChuWeiCunDangButtons;

}  // namespace jcyl::cundang
