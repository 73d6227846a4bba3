#include "driver/GameOptions.h"

#include <QCommandLineParser>
#include <cstdio>

#include "driver/StrictNumber.h"
#include "store/CunDangValue.h"

namespace jcyl::driver {

namespace {

struct OptionDef {
    QStringList names;
    QString valueName;  // empty: a switch
    QString description;
    bool windowOnly;
};

// Every option, in the order --help lists them (the manual pages follow it).
const QList<OptionDef>& Defs() {
    static const QList<OptionDef> defs{
        {{QStringLiteral("data")},
         QStringLiteral("DIR"),
         QStringLiteral("The folder of the saves, the settings file jcyl.ini and the device's own id "
                        "(default: ~/.local/share/jcyl)."),
         false},
        {{QStringLiteral("seed")},
         QStringLiteral("N"),
         QStringLiteral("Seeds the game's chance with N, a non-negative integer, for a reproducible run."),
         false},
        {{QStringLiteral("today")},
         QStringLiteral("YYYY-MM-DD"),
         QStringLiteral("Takes the device's date to be this one, from 1900-01-01 to 9000-12-31."),
         false},
        {{QStringLiteral("setting")},
         QStringLiteral("KEY=VALUE"),
         QStringLiteral("A setting for this run, over those of jcyl.ini in the data folder; any number."),
         false},
        {{QStringLiteral("script")},
         QStringLiteral("FILE"),
         QStringLiteral("Runs the text driver's commands from FILE in virtual time instead of a player, "
                        "one answer a line on standard output, then leaves."),
         true},
        {{QStringLiteral("offscreen")},
         QString(),
         QStringLiteral("Draws without a display (software rendering) and without sound."),
         true},
        {{QStringLiteral("gallery")},
         QString(),
         QStringLiteral("Shows every element type, dialog layout and notice of the game's screens."),
         true},
        {{QStringLiteral("h"), QStringLiteral("help")},
         QString(),
         QStringLiteral("Shows this help and exits."),
         false},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QString(),
         QStringLiteral("Shows the version and exits."),
         false},
    };
    return defs;
}

QString Spelled(const OptionDef& def) {
    QStringList spelled;
    for (const QString& name : def.names)
        spelled.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = spelled.join(QStringLiteral(", "));
    if (!def.valueName.isEmpty()) text += u' ' + def.valueName;
    return text;
}

// "  --name VALUE   description", the description wrapped at 79 columns under its first line.
QString HelpLine(const QString& spelled, const QString& description) {
    constexpr qsizetype kIndent = 27;
    constexpr qsizetype kWidth = 79;
    QString text = QStringLiteral("  ") + spelled.leftJustified(kIndent - 3) + u' ';
    qsizetype column = text.size();
    for (const QString& word : description.split(u' ')) {
        if (column > kIndent && column + 1 + word.size() > kWidth) {
            text += u'\n' + QString(kIndent, u' ');
            column = kIndent;
        } else if (column > kIndent) {
            text += u' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text + u'\n';
}

}  // namespace

QString ProgramName(bool windowOptions) {
    return windowOptions ? QStringLiteral("jcyl") : QStringLiteral("jcyl-cli");
}

QString GameOptionsHelp(bool windowOptions) {
    QString help = QStringLiteral("Usage: ") + ProgramName(windowOptions) + QStringLiteral(" [options]\n");
    help += windowOptions
                ? QStringLiteral("霁川医录, a single-player hospital-management game: the game window.\n")
                : QStringLiteral(
                      "霁川医录 without a window: text commands on standard input, one\n"
                      "JSON answer a line on standard output.\n");
    help += QStringLiteral("\nOptions:\n");
    for (const OptionDef& def : Defs()) {
        if (def.windowOnly && !windowOptions) continue;
        help += HelpLine(Spelled(def), def.description);
    }
    help += QStringLiteral("\nA bad option exits with status 2, a start that fails with 1.\n");
    return help;
}

QString GameOptionsVersion(bool windowOptions) {
    return ProgramName(windowOptions) + QStringLiteral(" " JCYL_VERSION "\n");
}

bool AnswerHelpOrVersion(const GameOptions& options, bool windowOptions) {
    if (options.action == GameOptions::Action::Run) return false;
    const QString text = options.action == GameOptions::Action::Help ? GameOptionsHelp(windowOptions)
                                                                     : GameOptionsVersion(windowOptions);
    std::fputs(text.toUtf8().constData(), stdout);
    return true;
}

bool ParseGameOptions(const QStringList& args, bool windowOptions, GameOptions* options, QString* error) {
    QCommandLineParser parser;
    for (const OptionDef& def : Defs()) {
        if (def.windowOnly && !windowOptions) continue;
        parser.addOption(QCommandLineOption(def.names, def.description, def.valueName));
    }
    if (!parser.parse(QStringList{ProgramName(windowOptions)} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        *error = unknown.isEmpty()
                     ? parser.errorText()
                     : QStringLiteral("unknown option ") +
                           (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                           unknown.first();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("not an option: ") + parser.positionalArguments().first();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        options->action = GameOptions::Action::Help;
        return true;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options->action = GameOptions::Action::Version;
        return true;
    }
    if (parser.isSet(QStringLiteral("data"))) options->dataDir = parser.value(QStringLiteral("data"));
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString v = parser.value(QStringLiteral("seed"));
        const std::optional<std::uint64_t> seed = ParseStrictUInt64(v);
        if (!seed) {
            *error = QStringLiteral("--seed needs a non-negative integer, not ") + v;
            return false;
        }
        options->seed = *seed;
    }
    if (parser.isSet(QStringLiteral("today"))) {
        const QString v = parser.value(QStringLiteral("today"));
        const QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) {
            *error = QStringLiteral("--today needs a date YYYY-MM-DD, not ") + v;
            return false;
        }
        // A hospital founded then lives in years its save can hold.
        if (d.year() < cundang::kMinChuangJianYear || d.year() > cundang::kMaxChuangJianYear) {
            *error = QStringLiteral("--today needs a date from %1-01-01 to %2-12-31, not ")
                         .arg(cundang::kMinChuangJianYear)
                         .arg(cundang::kMaxChuangJianYear) +
                     v;
            return false;
        }
        options->today = d;
    }
    for (const QString& v : parser.values(QStringLiteral("setting"))) {
        const qsizetype eq = v.indexOf(u'=');
        if (eq <= 0) {
            *error = QStringLiteral("--setting needs KEY=VALUE, not ") + v;
            return false;
        }
        options->settings.append({v.left(eq), v.mid(eq + 1)});
    }
    if (windowOptions) {
        if (parser.isSet(QStringLiteral("script")))
            options->scriptFile = parser.value(QStringLiteral("script"));
        options->offscreen = parser.isSet(QStringLiteral("offscreen"));
        options->gallery = parser.isSet(QStringLiteral("gallery"));
    }
    return true;
}

}  // namespace jcyl::driver
