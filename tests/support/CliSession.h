#pragma once
// One running jcyl-cli, asked one command at a time, for scenarios whose next step depends on an answer.

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace jcyl::testing {

class CliSession {
  public:
    CliSession(const QString& dataDir, const QStringList& extraArgs);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The answer to one command; an answer {"ok":false} fails the test unless it is expected.
    QJsonObject Do(const QString& command, bool mayFail = false);
    QJsonValue Get(const QString& path);
    QJsonObject State();
    QJsonObject Dialog();
    // Opens slot 0 through the save slot screen, as a player does.
    void OpenSlot();

  private:
    QProcess p_;
};

// The department of a `state` answer.
QJsonObject KeShiOf(const QJsonObject& state, const QString& eKeShi);
// A counter of the completion ledger in a `state` answer.
qint64 LedgerOf(const QJsonObject& state, const char* counter);

}  // namespace jcyl::testing
