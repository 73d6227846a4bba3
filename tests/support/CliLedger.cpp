/*
 * Reads single counters out of a state answer and brackets an action between two such readings, so
 * that changes are compared and not totals.
 */
#include "support/CliLedger.h"

#include <gtest/gtest.h>

#include "support/CliSession.h"

namespace jcyl::testing {

qint64 LedgerOf(const QJsonObject& state, const char* counter) {
    return state[QStringLiteral("tongGuanTongJi")][QLatin1String(counter)].toInteger();
}

qint64 ZiJinOf(const QJsonObject& state) {
    return state[QStringLiteral("yiYuanZiJin")].toInteger();
}

qint64 Act(CliSession& cli, const char* counter, const QStringList& commands) {
    const QJsonObject before = cli.State();
    for (const QString& c : commands)
        cli.Do(c);
    const QJsonObject after = cli.State();
    const qint64 change = LedgerOf(after, counter) - LedgerOf(before, counter);
    // Both changes carry their sign: funds going from 1000 to 700 need a counter change of -300.
    EXPECT_EQ(ZiJinOf(after) - ZiJinOf(before), change) << counter;
    return change;
}

}  // namespace jcyl::testing
