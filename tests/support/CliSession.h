#pragma once
// One running jcyl-cli, asked one command at a time, for scenarios whose next command depends on the
// last answer (a day that stops for a question, a dialog to read before pressing).

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace jcyl::testing {

class CliSession {
  public:
    // jcyl-cli --data dataDir --today today --seed seed.
    CliSession(const QString& dataDir, const QString& today, int seed);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The answer to one command; an answer with "ok": false fails the test unless `mayFail`.
    QJsonObject Do(const QString& command, bool mayFail = false);
    QJsonValue Get(const QString& path) {
        return Do(QStringLiteral("get ") + path).value(QStringLiteral("value"));
    }
    QJsonObject State() { return Do(QStringLiteral("state")); }
    // The open dialog's text and its labels.
    QString DialogText() { return Do(QStringLiteral("dialog")).value(QStringLiteral("text")).toString(); }
    QStringList DialogButtons();
    // Ends the program at once, as a phone ends an app: nothing is quit or flushed.
    void Kill();

  private:
    QProcess p_;
};

}  // namespace jcyl::testing
