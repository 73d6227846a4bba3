#pragma once
// One running jcyl-cli, asked one command at a time: each command's answer is read before the next is
// written, so a scenario can look at what it got and decide what to do next.

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace jcyl::testing {

class CliSession {
  public:
    explicit CliSession(const QStringList& args);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The command's answer; a test failure when none comes or it says ok false (unless refusals are
    // expected, with Try).
    QJsonObject Do(const QString& command);
    // The answer, ok or not.
    QJsonObject Try(const QString& command);
    QJsonValue Get(const QString& path) {
        return Do(QStringLiteral("get ") + path).value(QStringLiteral("value"));
    }
    QJsonObject State() { return Do(QStringLiteral("state")); }
    // Ends the input and waits for the program: its exit status and standard error.
    int Finish(QString* errors = nullptr);

  private:
    QProcess p_;
    bool finished_ = false;
};

}  // namespace jcyl::testing
