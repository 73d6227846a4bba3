#pragma once
// One running jcyl-cli asked one command at a time, as a player's script would: each command's answer is
// read before the next is written, so a scenario can decide what to do from what it sees.

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace jcyl::testing {

class CliSession {
  public:
    // jcyl-cli with these options (--data DIR, --today, --seed …).
    explicit CliSession(const QStringList& args);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The answer to one command; a refusal ({"ok":false}) or no answer fails the test.
    QJsonObject Do(const QString& command);
    // The answer, ok or not: for a command that a player may find refused (a dialog already answered).
    QJsonObject Try(const QString& command);
    QJsonValue Get(const QString& path);
    QJsonObject State();
    // The open decision dialog's text; empty when none is open.
    QString DialogText();
    // The save slot screen (agreeing to consent when asked), then the hospital of slot `slot`, as a
    // player opens it.
    void OpenSlot(int slot = 0);
    // Leaves as `quit` does and waits for the program to end.
    void Quit();
    // Ends the input and waits for the program: its exit status and standard error.
    int Finish(QString* errors = nullptr);
    // The open decision dialog's labels, in button order.
    QStringList DialogButtons();
    // Ends the program at once, as a phone ends an app: nothing is quit or flushed.
    void Kill();

  private:
    QProcess p_;
    bool finished_ = false;
};

}  // namespace jcyl::testing
