/*
 * Turns the command line into a GameOptions, going through the arguments once from left to right
 * and stopping at the first bad one. Fields are written as they are met, so after a false return
 * the options may be half filled.
 */
#include "driver/GameOptions.h"

#include "driver/StrictNumber.h"
#include "store/CunDangValue.h"

namespace jcyl::driver {

// A repeated option overrides the earlier one, except --setting, which adds up. An empty list
// succeeds and changes nothing.
bool ParseGameOptions(const QStringList& args, bool windowOptions, GameOptions* options, QString* error) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: "--data --seed" names a folder "--seed".
        auto value = [&](QString* out) {
            if (i + 1 >= args.size()) {
                *error = a + QStringLiteral(" needs a value");
                return false;
            }
            *out = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--data")) {
            if (!value(&options->dataDir)) return false;
        } else if (a == QLatin1String("--seed")) {
            if (!value(&v)) return false;
            const std::optional<std::uint64_t> seed = ParseStrictUInt64(v);
            // Tests for presence, not for zero, so --seed 0 is a valid seed.
            if (!seed) {
                *error = QStringLiteral("--seed needs a non-negative integer, not ") + v;
                return false;
            }
            options->seed = *seed;
        } else if (a == QLatin1String("--today")) {
            if (!value(&v)) return false;
            QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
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
        } else if (a == QLatin1String("--setting")) {
            if (!value(&v)) return false;
            const qsizetype eq = v.indexOf(u'=');
            // Refuses both a missing "=" (-1) and an empty key (0). Only the first "=" splits:
            // "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty value.
            if (eq <= 0) {
                *error = QStringLiteral("--setting needs KEY=VALUE, not ") + v;
                return false;
            }
            options->settings.append({v.left(eq), v.mid(eq + 1)});
        } else if (windowOptions && a == QLatin1String("--script")) {
            if (!value(&options->scriptFile)) return false;
        } else if (windowOptions && a == QLatin1String("--offscreen")) {
            options->offscreen = true;
        } else if (windowOptions && a == QLatin1String("--gallery")) {
            options->gallery = true;
        } else {
            *error = QStringLiteral("unknown option ") + a;
            return false;
        }
    }
    return true;
}

}  // namespace jcyl::driver
