#pragma once
// Shared constants and small functions: the random draws on which all of the game's chance rests, money
// and time formatting, enumeration display names, the packaged text tables and the speed-up switch.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "core/EnumUtil.h"

namespace jcyl {

namespace ui {
class Text;
}

// The one generator of the game's chance, at namespace scope so that a draw inlines to the generator's step
// (the patient flow makes two draws for every patient of every day).
namespace random_detail {
inline std::mt19937_64 generator{std::random_device{}()};
// Set while a test's script answers in place of the generator.
inline bool scripted = false;
int ScriptedInt(int min, int max);
}  // namespace random_detail

class CommonDefine {
  public:
    static inline const QString splitChar = QStringLiteral(",");
    static constexpr int MaxShowStringLength = 2000;
    static inline const QString GameName = QStringLiteral("jcyl");
    static inline const QString JiaSuKey = QStringLiteral("JiaSuKey");
    // The device-wide key of the group number fetched once from the server.
    static inline const QString qqKey = QStringLiteral("qqKey");
    // The players' chat group number: the setting groupNumber/initial until one is fetched from the
    // server's list (GameManager::LoadQQ); kDefaultQq is that setting's default, empty: the game has no
    // group of its own, and every text that invites to the group leaves the invitation out.
    static QString qq;
    static const QString kDefaultQq;

    // One generator serves the whole run; seeding makes a run reproducible (--seed, tests).
    static void SeedRandom(std::uint64_t seed);
    static void SeedRandomFromClock();
    // Tests: while a script is set, RandomInt answers from it (kept within the range) instead of the
    // generator, so that a chance can be made to hit or miss by one millionth. An empty one ends it.
    static void ScriptRandomInt(std::function<int(int min, int max)> script);
    // Uniform integer from min to max, both included.
    static int RandomInt(int min, int max) {
        if (max < min) return min;
        if (random_detail::scripted) [[unlikely]]
            return random_detail::ScriptedInt(min, max);
        return std::uniform_int_distribution<int>(min, max)(random_detail::generator);
    }
    // True with probability rate, in steps of one millionth.
    static bool RandomHit(double rate) { return rate * 1000000.0 >= RandomInt(1, 1000000); }
    // An index of rates chosen by its running sum of millionths; the missing probability falls to index 0.
    static int RandomHit(const std::vector<double>& rates);

    // 1234567 -> "1,234,567"; negative amounts get a leading "-".
    static QString NumberToString(std::int64_t number);
    // A figure in a narrow place (a table's column, the top bar): NumberToString while it has at most
    // maxFullDigits digits, above that in 万 or, from 1亿 on, in 亿, with four significant digits and
    // at most two decimals, cut off, never rounded up: 735449 -> "73.54万", 1233456789 -> "12.33亿".
    static QString NumberToShortString(std::int64_t number, int maxFullDigits = 5);
    // A figure the director must notice (a workload over its capacity) in the game's warning colour.
    static QString JingGao(const QString& text) {
        return QStringLiteral("<color=#ff0000>") + text + QStringLiteral("</color>");
    }
    static QString IntToString(int number, int len);
    // Seconds as hh:mm:ss, each part at least two digits.
    static QString TimeToString(double time);
    // A single-precision number as the game prints it: at most seven significant digits, no trailing zeros.
    static QString FloatToString(float value);
    // A double-precision number as the game prints it: at most fifteen significant digits, no trailing zeros.
    static QString DoubleToString(double value);
    // The lines a text element's current text occupies: its preferred height over an empty line's.
    static int GetTextLine(const ui::Text& text);

    // Rows of a packaged comma-separated text; nothing when the resource is missing.
    static std::optional<QList<QStringList>> ReadResourcesText(const QString& path, const QString& split);
    // Splits a text the way ReadResourcesText does (rows at "\r\n", fields at split; empty pieces kept).
    static QList<QStringList> SplitResourcesText(const QString& text, const QString& split);
    // The same split as views into the text, without a string made for each cell: row r is
    // cells[rowStarts[r]] up to the next row's start (the last row runs to the end of cells).
    struct ResourceCells {
        std::vector<QStringView> cells;
        std::vector<std::size_t> rowStarts;
        // Where row r's cells end in cells.
        std::size_t RowEnd(std::size_t r) const {
            return r + 1 < rowStarts.size() ? rowStarts[r + 1] : cells.size();
        }
        // Row r's cells as strings.
        QStringList Row(std::size_t r) const;
    };
    static ResourceCells SplitResourcesCells(QStringView text, QStringView split);

    template <typename E>
    static QString GetEnumDescription(E e) {
        return EnumDisplayName(e);
    }

    static bool GetIsJiaSu();
    static void SaveIsJiaSu(bool isJiaSu);
};

// Rounding to a number of decimals with halves to even, as the game rounds everywhere.
double RoundHalfEven(double value, int digits = 0);
float RoundHalfEvenF(float value, int digits = 0);
// Rounding to a whole number with halves to even.
std::int64_t RoundToInt64(double value);

}  // namespace jcyl
