#include "store/CunDangValue.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <vector>

#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "data/GameDatas.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"

namespace jcyl::cundang {

namespace {

// The state of batches and readings is the thread's own: a thread that reads a slot (the backup's
// read-back) neither sees nor disturbs the game thread's batch.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");

thread_local int batchDepth = 0;
thread_local bool batchDirty = false;

// A writer left to the end of the batch, with the slot and key it was called for.
struct LateWriter {
    void (*writer)();
    int cunDangIndex;
    QString key;
};
thread_local std::vector<LateWriter> lateWriters;
thread_local bool writingLate = false;

void RunLateWriters() {
    if (lateWriters.empty() || writingLate) return;
    writingLate = true;
    const int current = GameDatas::currentCunDangIndex;
    // A writer may defer nothing while it runs, so the list does not change under the walk.
    for (const LateWriter& late : lateWriters) {
        GameDatas::currentCunDangIndex = late.cunDangIndex;
        late.writer();
    }
    GameDatas::currentCunDangIndex = current;
    lateWriters.clear();
    writingLate = false;
}

void RunLateWriterOf(const QString& key) {
    for (const LateWriter& late : lateWriters)
        if (late.key == key) return RunLateWriters();
}
thread_local int readOnlyDepth = 0;
thread_local int readSessionDepth = 0;
thread_local int checkOnlyDepth = 0;
// Where a check-only reading reads from; null: the game's store.
thread_local platform::PrefsStore* readSource = nullptr;
thread_local bool fullSyncAfterBatch = false;
thread_local std::vector<std::function<void()>> afterCommit;
thread_local bool saveFailed = false;
// Cleared by a successful save; while a failure has not been shown, every failed save tries to show it.
thread_local bool saveFailedShown = false;

platform::PrefsStore* Prefs() {
    return platform::Platform::prefs;
}

bool Writable() {
    return readOnlyDepth == 0 && Prefs() != nullptr;
}

platform::PrefsStore* Source() {
    return readSource ? readSource : Prefs();
}

// Long enough to read it twice.
constexpr float kSaveFailedSeconds = 4;

void ShowSaveFailed() {
    if (saveFailedShown || !GameManager::gameManagerInsta) return;
    // The sliding notice line drops a text while a tip slides, so the failure goes on the toast, which
    // shows at once.
    MovePromptPanel* toast = GameManager::gameManagerInsta->movePromptPanel;
    if (!toast) return;
    toast->ShowPanel(SaveFailedText(Prefs()->LastFailure()), true, kSaveFailedSeconds);
    saveFailedShown = true;
}

void SaveNow() {
    saveFailed = !Prefs()->Save();
    if (!saveFailed) {
        saveFailedShown = false;
        return;
    }
    ShowSaveFailed();
}

}  // namespace

namespace {

// What the player is told of a failure, between "存档失败，" and what follows; empty when nothing more is
// known than that it failed.
QString Reason(platform::StoreFailure failure) {
    using platform::StoreFailure;
    switch (failure) {
        case StoreFailure::DiskFull:
            return QStringLiteral("磁盘空间不足");
        case StoreFailure::ReadOnly:
        case StoreFailure::NoPermission:
            return QStringLiteral("存档文件夹无法写入");
        case StoreFailure::IoError:
            return QStringLiteral("磁盘读写出错");
        case StoreFailure::Busy:
            return QStringLiteral("存档文件被其他程序占用");
        case StoreFailure::Damaged:
            return QStringLiteral("存档文件已损坏");
        case StoreFailure::None:
        case StoreFailure::Other:
            break;
    }
    return QString();
}

QString SaveFailedSaying(platform::StoreFailure failure, const QString& then) {
    const QString reason = Reason(failure);
    return QStringLiteral("存档失败，") + (reason.isEmpty() ? QString() : reason + u'，') + then;
}

}  // namespace

QString SaveFailedText(platform::StoreFailure failure) {
    return SaveFailedSaying(failure, QStringLiteral("稍后自动重试"));
}

QString TuiChuWeiCunDangText(platform::StoreFailure failure) {
    return SaveFailedSaying(failure, QStringLiteral("退出将丢失最近的进度，是否仍要退出？"));
}

QString TuiChuWeiCunDangText() {
    return TuiChuWeiCunDangText(Prefs() ? Prefs()->LastFailure() : platform::StoreFailure::Other);
}

const QStringList kTuiChuWeiCunDangButtons{QStringLiteral("取  消"), QStringLiteral("退  出")};

QString BoolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString DateText(const QDate& date) {
    char text[kDateTextSize];
    if (FormatDate(date, text)) return QString::fromLatin1(text, kDateTextSize);
    return QLocale::c().toString(QDateTime(date, QTime(0, 0)), kDateFormat);
}

bool FormatDate(const QDate& date, char (&text)[kDateTextSize]) {
    // Written by hand: the locale's formatter costs more than the rest of a day's saving.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return false;
    auto two = [&](int at, int n) {
        text[at] = static_cast<char>('0' + n / 10);
        text[at + 1] = static_cast<char>('0' + n % 10);
    };
    two(0, date.month());
    text[2] = '/';
    two(3, date.day());
    text[5] = '/';
    two(6, date.year() / 100);
    two(8, date.year() % 100);
    const char time[] = " 00:00:00";
    for (int i = 0; i < 9; ++i)
        text[10 + i] = time[i];
    return true;
}

bool ToBool(const QString& text, bool* out) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        *out = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *out = false;
        return true;
    }
    return false;
}

bool ToDate(const QString& text, QDate* out) {
    // Read by hand, exactly the text DateText writes ("MM/dd/yyyy HH:mm:ss", every number with all its
    // digits) and without a time zone: the locale's reader takes the text as local time, so it refused a
    // midnight that a daylight-saving change skips (a doctor born on that day made his slot unreadable in
    // Chile or Lebanon), and it asked the system's zone on every date, which made reading a slot slow.
    const QString t = text.trimmed();
    if (t.size() != kDateTextSize) return false;
    bool ok = true;
    auto number = [&](qsizetype at, int digits) {
        int v = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            const char16_t c = t[i].unicode();
            ok = ok && c >= u'0' && c <= u'9';
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    const int month = number(0, 2), day = number(3, 2), year = number(6, 4);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!ok || t[2] != u'/' || t[5] != u'/' || t[10] != u' ' || t[13] != u':' || t[16] != u':' || year < 1 ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid()) return false;
    *out = date;
    return true;
}

bool ToInt(const QString& text, int* out) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) *out = v;
    return ok;
}

bool ToInt64(const QString& text, std::int64_t* out) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (ok) *out = v;
    return ok;
}

QStringList Pieces(const QString& value, const QString& separator) {
    if (value.isEmpty()) return {};
    return value.split(separator, Qt::KeepEmptyParts);
}

void Put(const QString& key, const QString& value) {
    if (value.isEmpty())
        Remove(key);
    else
        PutKeepEmpty(key, value);
}

void PutKeepEmpty(const QString& key, const QString& value) {
    if (Writable()) Prefs()->SetString(key, value);
}

void PutInt(const QString& key, int value) {
    if (Writable()) Prefs()->SetInt(key, value);
}

void Remove(const QString& key) {
    if (Writable()) Prefs()->DeleteKey(key);
}

void Commit() {
    if (!Writable()) return;
    if (batchDepth > 0) {
        batchDirty = true;
        return;
    }
    SaveNow();
}

QString Get(const QString& key) {
    if (!readSource) RunLateWriterOf(key);
    return Source() ? Source()->GetString(key) : QString();
}

bool Has(const QString& key) {
    if (!readSource) RunLateWriterOf(key);
    return Source() && Source()->HasKey(key);
}

void BeginBatch() {
    ++batchDepth;
}

bool WriteAtBatchEnd(void (*writer)(), const QString& key) {
    if (batchDepth == 0 || writingLate || !Writable()) return false;
    for (const LateWriter& late : lateWriters) {
        if (late.writer != writer) continue;
        if (late.cunDangIndex == GameDatas::currentCunDangIndex) return true;
        // Called for another slot now: the earlier slot gets its value first.
        RunLateWriters();
        break;
    }
    lateWriters.push_back(LateWriter{writer, GameDatas::currentCunDangIndex, key});
    return true;
}

void RunBatchEndWriters() {
    RunLateWriters();
}

void EndBatch() {
    if (batchDepth == 1) RunLateWriters();
    if (--batchDepth > 0) return;
    if (batchDirty && Writable()) SaveNow();
    batchDirty = false;
    if (fullSyncAfterBatch && Prefs()) Prefs()->RequestFullSync();
    fullSyncAfterBatch = false;
    // A task may open a batch of its own; it then runs what it queues itself.
    std::vector<std::function<void()>> tasks;
    tasks.swap(afterCommit);
    for (const auto& task : tasks)
        task();
}

void RunAfterCommit(std::function<void()> task) {
    if (batchDepth > 0)
        afterCommit.push_back(std::move(task));
    else
        task();
}

bool AllSaved() {
    return !saveFailed;
}

void RequestFullSync() {
    if (batchDepth > 0)
        fullSyncAfterBatch = true;
    else if (Prefs())
        Prefs()->RequestFullSync();
}

bool SaveAgain() {
    if (!Prefs()) return true;
    saveFailed = !Prefs()->Save();
    if (saveFailed) return false;
    saveFailedShown = false;
    return true;
}

void TellSaveFailed() {
    saveFailedShown = false;
    ShowSaveFailed();
}

ReadOnlyScope::ReadOnlyScope() {
    // What the batch still owes reaches the store before the slot is read, and while it may be written.
    RunLateWriters();
    ++readOnlyDepth;
}
ReadOnlyScope::~ReadOnlyScope() {
    --readOnlyDepth;
}

CheckOnlyScope::CheckOnlyScope(platform::PrefsStore* source) : outerSource_(readSource) {
    ++checkOnlyDepth;
    if (source) readSource = source;
}
CheckOnlyScope::~CheckOnlyScope() {
    readSource = outerSource_;
    --checkOnlyDepth;
}

bool CheckingOnly() {
    return checkOnlyDepth > 0;
}

ReadSession::ReadSession() {
    if (readSessionDepth++ == 0)
        GameDatas::cunDangState = CunDangState{CunDangState::Kind::Ok, QString(), QString()};
}
ReadSession::~ReadSession() {
    --readSessionDepth;
}

bool Damaged(const QString& key, const QString& field) {
    if (GameDatas::cunDangState.kind == CunDangState::Kind::Damaged) return false;
    // The slot number in front of the key's name says nothing the caller does not know.
    qsizetype i = 0;
    while (i < key.size() && key[i].isDigit())
        ++i;
    GameDatas::cunDangState.kind = CunDangState::Kind::Damaged;
    GameDatas::cunDangState.damagedKey = key.mid(i);
    GameDatas::cunDangState.damagedField = field;
    return false;
}

bool HasDamage() {
    return GameDatas::cunDangState.kind == CunDangState::Kind::Damaged;
}

}  // namespace jcyl::cundang
