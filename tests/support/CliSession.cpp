#include "support/CliSession.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

namespace jcyl::testing {

CliSession::CliSession(const QString& dataDir, const QStringList& extraArgs) {
    p_.start(QStringLiteral(JCYL_CLI_PATH), QStringList{"--data", dataDir} + extraArgs);
    EXPECT_TRUE(p_.waitForStarted());
}

CliSession::~CliSession() {
    p_.closeWriteChannel();
    p_.waitForFinished(10000);
}

QJsonObject CliSession::Do(const QString& command, bool mayFail) {
    p_.write((command + QStringLiteral("\n")).toUtf8());
    while (!p_.canReadLine())
        if (!p_.waitForReadyRead(30000)) {
            ADD_FAILURE() << "no answer to " << command.toStdString();
            return {};
        }
    QJsonObject answer = QJsonDocument::fromJson(p_.readLine()).object();
    if (!mayFail) {
        EXPECT_NE(answer.value(QStringLiteral("ok")), QJsonValue(false))
            << command.toStdString() << ": "
            << answer.value(QStringLiteral("error")).toString().toStdString();
    }
    return answer;
}

QJsonValue CliSession::Get(const QString& path) {
    return Do(QStringLiteral("get ") + path).value(QStringLiteral("value"));
}

QJsonObject CliSession::State() {
    return Do(QStringLiteral("state"));
}

QJsonObject CliSession::Dialog() {
    return Do(QStringLiteral("dialog"));
}

void CliSession::OpenSlot() {
    Do(QStringLiteral("start"));
    Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
}

QJsonObject KeShiOf(const QJsonObject& state, const QString& eKeShi) {
    for (const QJsonValue& k : state[QStringLiteral("playerkeShis")].toArray())
        if (k[QStringLiteral("eKeShi")].toString() == eKeShi) return k.toObject();
    return {};
}

qint64 LedgerOf(const QJsonObject& state, const char* counter) {
    return state[QStringLiteral("tongGuanTongJi")][QLatin1String(counter)].toInteger();
}

}  // namespace jcyl::testing
