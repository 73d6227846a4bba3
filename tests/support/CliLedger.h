#pragma once
// The funds and the completion ledger as jcyl-cli's state shows them, and an action checked against them:
// the funds must move by exactly what the action's ledger counter books.

#include <QJsonObject>
#include <QStringList>

namespace jcyl::testing {

class CliSession;

qint64 LedgerOf(const QJsonObject& state, const char* counter);
qint64 ZiJinOf(const QJsonObject& state);
// Runs the commands of one action and checks the funds against the counter's change, which it returns.
qint64 Act(CliSession& cli, const char* counter, const QStringList& commands);

}  // namespace jcyl::testing
