#pragma once
// The text command driver shared by jcyl-cli and the window's --script mode: one command per line, one
// JSON object per answer line. Everything a player can do goes through the same screens' handlers.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <map>

namespace jcyl::driver {

class GameApp;

class TextDriver {
  public:
    using Handler = std::function<QJsonObject(const QStringList& args)>;

    explicit TextDriver(GameApp& app);

    // Runs one command line and returns its answer.
    QJsonObject Execute(const QString& line);
    // Reads commands until end of input or quit, answering each on its own line.
    void Run(QTextStream& in, QTextStream& out);
    // After `quit`, or once the game asked the device to quit ("退出游戏").
    bool QuitRequested() const;
    // Leaves as quit does, unless quit ran already: the program's exit status, 0, or 1 with the reason in
    // *reason when the latest progress could not be saved.
    int Finish(QString* reason);

    // Commands of other subsystems register themselves here.
    void Register(const QString& name, Handler handler);
    // Window-only commands (shot) are set by the window.
    static QJsonObject Error(const QString& message);
    // Advances virtual time by whole frames of 1/60 s, then waits for the network's pending requests.
    void AdvanceSeconds(double seconds);

    GameApp& app() { return app_; }

  private:
    QJsonObject Start(const QStringList& args);
    QJsonObject Seconds(const QStringList& args);
    QJsonObject Days(const QStringList& args);
    QJsonObject Key(const QStringList& args);
    QJsonObject State(const QStringList& args);

    QJsonObject Quit();
    // One frame of 1/60 s, then the objects the frame let go of are deleted: without an event loop
    // nothing else would delete them.
    void Frame();
    // Deletes the objects let go of with deleteLater (rows, tabs, rising fund figures) and runs what was
    // queued, since the driver runs its commands outside any event loop.
    void DeliverPostedEvents();

    GameApp& app_;
    std::map<QString, Handler> handlers_;
    bool quitRequested_ = false;
    QString unsavedReason_;  // why quit could not save the latest progress
};

// A JSON snapshot of the open hospital under the game's own field names.
QJsonObject HospitalStateJson();

}  // namespace jcyl::driver
