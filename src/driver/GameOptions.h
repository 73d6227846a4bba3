#pragma once
// The options both programs take: --data DIR, --seed N, --today YYYY-MM-DD, --setting KEY=VALUE (any
// number, for this run only); the window also --script FILE, --offscreen and --gallery.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

namespace jcyl::driver {

struct GameOptions {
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

}  // namespace jcyl::driver
