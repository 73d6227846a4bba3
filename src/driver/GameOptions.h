#pragma once
// The options both programs take: --data DIR, --seed N, --today YYYY-MM-DD, --setting KEY=VALUE (any
// number, for this run only), --help and --version; the window also --script FILE, --offscreen and
// --gallery. Parsed by QCommandLineParser, strictly: an unknown option, a missing value, a value that does
// not parse whole or a word that is no option is refused (the programs exit with status 2).

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

namespace jcyl::driver {

struct GameOptions {
    // What the program does: run the game, or only answer --help or --version (exit status 0).
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    QString dataDir;  // empty: the platform's app data folder
    std::optional<std::uint64_t> seed;
    std::optional<QDate> today;
    // Settings over those of the data folder's jcyl.ini, in the order given (platform/Settings).
    QList<std::pair<QString, QString>> settings;
    QString scriptFile;
    bool offscreen = false;
    bool gallery = false;
};

// Parses the arguments after the program name; false with a message on a bad or unknown option.
bool ParseGameOptions(const QStringList& args, bool windowOptions, GameOptions* options, QString* error);

// The program's name, "jcyl" or "jcyl-cli".
QString ProgramName(bool windowOptions);
// What --help prints: the usage line, what the program is, and every option it takes.
QString GameOptionsHelp(bool windowOptions);
// What --version prints.
QString GameOptionsVersion(bool windowOptions);
// Prints what --help or --version asks for on standard output; false when the program is to run.
bool AnswerHelpOrVersion(const GameOptions& options, bool windowOptions);

}  // namespace jcyl::driver
