#pragma once
// What the durability tests share: running jcyl-cli (and jcyl-fixture) on a data folder, reading a folder's
// store as it lies on the disk, and the ledger's money, which must agree with the hospital's funds.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <map>

namespace jcyl::crash {

inline const QString kToday = QStringLiteral("2027-03-01");

struct CliRun {
    bool killed = false;  // ended by a signal (the store's test hook kills with SIGKILL)
    int exitCode = -1;
    QList<QJsonObject> answers;
    QString errors;
};

// The program's arguments for a data folder: a fixed device date and seed.
QStringList CliArgs(const QString& dataDir, int seed);
// Where the store's test hook kills jcyl-cli: before its Nth disk write, or before the Nth after the script's
// first `writes` marker.
enum class KillCounted { FromStart, FromMark };
// Runs jcyl-cli to its end; killAtWrite > 0 asks the store's test hook to kill it before that disk write.
CliRun RunCli(const QString& dataDir, const QString& script, qint64 killAtWrite = 0,
              KillCounted counted = KillCounted::FromStart);
// Writes a hospital from a fixture's JSON text into an empty folder; false with the writer's message.
bool WriteFixture(const QString& dataDir, const QString& json, QString* error);
void CopyFolder(const QString& from, const QString& to);

// Every key of the folder's store (or of its backup, file "backup.db") with its kind and value, read from
// the database file as SQLite finds it after a crash (the WAL recovered). A missing file reads as empty.
using StoreContent = std::map<QString, QString>;
StoreContent ReadStore(const QString& dataDir, const char* file = "jcyl.db");
// Puts a value that no reader accepts under the key of the folder's store, as a failing disk might.
void BreakValue(const QString& dataDir, const QString& key);

// The sum of the ledger's money counters (income positive, expenses negative) in a `state` answer. It
// equals the funds, up to the money the game leaves unbooked: loans received (+), loan instalments and
// year-end bonuses paid (−).
qint64 LedgerMoney(const QJsonObject& state);

// The year-end bonus a monthly payment dialog asks for ("发放的年终奖: …元"), 0 when it asks none.
qint64 NianZhongJiangIn(const QString& dialogText);

}  // namespace jcyl::crash
