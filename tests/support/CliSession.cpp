#include "support/CliSession.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

namespace jcyl::testing {

CliSession::CliSession(const QString& dataDir, const QString& today, int seed) {
    p_.start(QStringLiteral(JCYL_CLI_PATH),
             {"--data", dataDir, "--today", today, "--seed", QString::number(seed)});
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

void CliSession::Kill() {
    p_.kill();
    p_.waitForFinished(10000);
}

QStringList CliSession::DialogButtons() {
    QStringList labels;
    for (const QJsonValue& b : Do(QStringLiteral("dialog")).value(QStringLiteral("buttons")).toArray())
        labels << b.toString();
    return labels;
}

}  // namespace jcyl::testing
