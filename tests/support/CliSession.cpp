/*
 * Talks to one child process over its standard streams: Try writes a line and blocks until a line
 * of JSON comes back, and the other queries and steps are built on it through Do. The session ends
 * once, by Finish or Kill, and finished_ tells the destructor whether that has happened.
 */
#include "support/CliSession.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

#include "support/Consent.h"

namespace jcyl::testing {

CliSession::CliSession(const QStringList& args) {
    p_.start(QStringLiteral(JCYL_CLI_PATH), args);
    EXPECT_TRUE(p_.waitForStarted());
}

CliSession::~CliSession() {
    // A scenario that just leaves the scope still gets an orderly end, with the wait checked.
    if (!finished_) Finish();
}

QJsonObject CliSession::Try(const QString& command) {
    p_.write((command + QStringLiteral("\n")).toUtf8());
    while (!p_.canReadLine()) {
        // The 30 seconds apply to each wait, so a partial line starts them anew.
        if (!p_.waitForReadyRead(30000)) {
            ADD_FAILURE() << "no answer to " << command.toStdString();
            return {};
        }
    }
    return QJsonDocument::fromJson(p_.readLine()).object();
}

QJsonObject CliSession::Do(const QString& command) {
    const QJsonObject answer = Try(command);
    // An answer without an "ok" field passes, because an undefined value differs from false.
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

QStringList CliSession::DialogButtons() {
    QStringList labels;
    for (const QJsonValue& b : Do(QStringLiteral("dialog")).value(QStringLiteral("buttons")).toArray())
        labels << b.toString();
    return labels;
}

void CliSession::OpenSlot(int slot) {
    Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    Do(QStringLiteral("call PreCunDangItem[%1].OnCunDangClick").arg(slot));
    Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
}

void CliSession::Kill() {
    // Set first so that the destructor does not run Finish on a killed process.
    finished_ = true;
    p_.kill();
    p_.waitForFinished(10000);
}

void CliSession::Quit() {
    Do(QStringLiteral("quit"));
    Finish();
}

int CliSession::Finish(QString* errors) {
    finished_ = true;
    // The program sees the end of its input here, which must come before the wait.
    p_.closeWriteChannel();
    EXPECT_TRUE(p_.waitForFinished(30000));
    if (errors) *errors = QString::fromUtf8(p_.readAllStandardError());
    // A crash gives -1, so it can't be mistaken for an ordinary exit code of 0.
    return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
}

}  // namespace jcyl::testing
