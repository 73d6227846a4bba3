#include "support/CliSession.h"

#include <gtest/gtest.h>
#include <QJsonDocument>

namespace jcyl::testing {

CliSession::CliSession(const QStringList& args) {
    p_.start(QStringLiteral(JCYL_CLI_PATH), args);
    EXPECT_TRUE(p_.waitForStarted());
}

CliSession::~CliSession() {
    if (p_.state() == QProcess::NotRunning) return;
    p_.closeWriteChannel();
    p_.waitForFinished(10000);
}

QJsonObject CliSession::Try(const QString& command) {
    p_.write((command + QStringLiteral("\n")).toUtf8());
    while (!p_.canReadLine()) {
        if (!p_.waitForReadyRead(30000)) {
            ADD_FAILURE() << "no answer to " << command.toStdString();
            return {};
        }
    }
    return QJsonDocument::fromJson(p_.readLine()).object();
}

QJsonObject CliSession::Do(const QString& command) {
    const QJsonObject answer = Try(command);
    EXPECT_NE(answer.value(QStringLiteral("ok")), QJsonValue(false))
        << command.toStdString() << ": " << answer.value(QStringLiteral("error")).toString().toStdString();
    return answer;
}

QJsonValue CliSession::Get(const QString& path) {
    return Do(QStringLiteral("get ") + path).value(QStringLiteral("value"));
}

QJsonObject CliSession::State() {
    return Do(QStringLiteral("state"));
}

QString CliSession::DialogText() {
    const QJsonObject dialog = Do(QStringLiteral("dialog"));
    return dialog.value(QStringLiteral("open")).toBool() ? dialog.value(QStringLiteral("text")).toString()
                                                         : QString();
}

void CliSession::OpenSlot(int slot) {
    Do(QStringLiteral("start"));
    Do(QStringLiteral("call PreCunDangItem[%1].OnCunDangClick").arg(slot));
    Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
}

void CliSession::Quit() {
    Do(QStringLiteral("quit"));
    p_.closeWriteChannel();
    EXPECT_TRUE(p_.waitForFinished(10000));
}

void CliSession::Kill() {
    p_.kill();
    EXPECT_TRUE(p_.waitForFinished(10000));
}

}  // namespace jcyl::testing
