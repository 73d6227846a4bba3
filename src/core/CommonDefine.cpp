#include "core/CommonDefine.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <random>

#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/TextMetrics.h"
#include "ui/Text.h"

namespace jcyl {

const QString CommonDefine::kDefaultQq;
QString CommonDefine::qq = CommonDefine::kDefaultQq;

namespace {
std::function<int(int, int)>& Script() {
    static std::function<int(int, int)> script;
    return script;
}
}  // namespace

int random_detail::ScriptedInt(int min, int max) {
    return std::clamp(Script()(min, max), min, max);
}

void CommonDefine::SeedRandom(std::uint64_t seed) {
    random_detail::generator.seed(seed);
}

void CommonDefine::SeedRandomFromClock() {
    random_detail::generator.seed(std::random_device{}() ^
                                  static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

void CommonDefine::ScriptRandomInt(std::function<int(int min, int max)> script) {
    Script() = std::move(script);
    random_detail::scripted = static_cast<bool>(Script());
}

int CommonDefine::RandomHit(const std::vector<double>& rates) {
    int a = RandomInt(1, 1000000);
    std::int64_t b = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        double x = rates[i] * 1000000.0 + static_cast<double>(b);
        // b is the running sum of the rates passed: with {0.25, 0.5}, draws up to 250000 give 0,
        // those up to 750000 give 1, and the rest fall through to 0.
        if (a <= x) return static_cast<int>(i);
        b = static_cast<std::int64_t>(x);
    }
    return 0;
}

QString CommonDefine::NumberToString(std::int64_t number) {
    // The magnitude as unsigned, so the smallest 64-bit number formats too.
    std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (int i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets them before 2
        // and 5. The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.append(QLatin1Char(','));
        out.append(digits[i]);
    }
    return number < 0 ? QStringLiteral("-") + out : out;
}

QString CommonDefine::NumberToShortString(std::int64_t number, int maxFullDigits) {
    const std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    constexpr std::uint64_t kWan = 10000;
    constexpr std::uint64_t kYi = 100000000;
    // Below 万 there is nothing shorter to say.
    if (QString::number(magnitude).size() <= std::max(maxFullDigits, 4)) return NumberToString(number);
    const std::uint64_t unit = magnitude < kYi ? kWan : kYi;
    const std::uint64_t whole = magnitude / unit;
    const int decimals = std::clamp(4 - static_cast<int>(QString::number(whole).size()), 0, 2);
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString out = QString::number(whole);
    if (const std::uint64_t fraction = magnitude % unit * scale / unit; fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(decimals, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        out += QLatin1Char('.') + digits;
    }
    out += unit == kWan ? QStringLiteral("万") : QStringLiteral("亿");
    return number < 0 ? QStringLiteral("-") + out : out;
}

QString CommonDefine::IntToString(int number, int len) {
    QString s = QString::number(number);
    while (s.size() < len)
        s.prepend(QLatin1Char('0'));
    return s;
}

QString CommonDefine::TimeToString(double time) {
    // Fractions are cut, not rounded: 3725.9 gives 1 hour, 2 minutes and 5 seconds, "01:02:05".
    int hours = static_cast<int>(time / 3600);
    int minutes = static_cast<int>((time - hours * 3600.0) / 60);
    int seconds = static_cast<int>(time - hours * 3600.0 - minutes * 60.0);
    return IntToString(hours, 2) + QLatin1Char(':') + IntToString(minutes, 2) + QLatin1Char(':') +
           IntToString(seconds, 2);
}

QString CommonDefine::FloatToString(float value) {
    // Seven significant digits hide the binary tail of a float: 0.3f * 100 prints as 30.
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString CommonDefine::DoubleToString(double value) {
    // Fifteen digits likewise hide a double's tail: 0.29 * 100 prints as 29.
    return QString::number(value, 'g', 15);
}

int CommonDefine::GetTextLine(const ui::Text& text) {
    const double emptyHeight =
        platform::TextMetrics::PreferredHeight(QString(), text.width(), text.fontSize(), text.bold());
    return static_cast<int>(text.preferredHeight() / (emptyHeight * text.lineSpacing()));
}

QList<QStringList> CommonDefine::SplitResourcesText(const QString& text, const QString& split) {
    const ResourceCells table = SplitResourcesCells(text, split);
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(table.rowStarts.size()));
    for (std::size_t r = 0; r < table.rowStarts.size(); ++r)
        rows.append(table.Row(r));
    return rows;
}

QStringList CommonDefine::ResourceCells::Row(std::size_t r) const {
    QStringList row;
    const std::size_t end = RowEnd(r);
    row.reserve(static_cast<qsizetype>(end - rowStarts[r]));
    for (std::size_t c = rowStarts[r]; c < end; ++c)
        row.append(cells[c].toString());
    return row;
}

// One pass over the text: QString::split would make a list and a string for every line and every cell, which
// was most of the start's loading of the game's tables.
CommonDefine::ResourceCells CommonDefine::SplitResourcesCells(QStringView text, QStringView split) {
    ResourceCells out;
    const QStringView lineBreak = u"\r\n";
    qsizetype start = 0;
    for (;;) {
        qsizetype lineEnd = text.indexOf(lineBreak, start);
        if (lineEnd < 0) lineEnd = text.size();
        out.rowStarts.push_back(out.cells.size());
        const QStringView line = text.sliced(start, lineEnd - start);
        qsizetype cell = 0;
        for (;;) {
            qsizetype cellEnd = split.isEmpty() ? -1 : line.indexOf(split, cell);
            if (cellEnd < 0) cellEnd = line.size();
            out.cells.push_back(line.sliced(cell, cellEnd - cell));
            if (cellEnd == line.size()) break;
            cell = cellEnd + split.size();
        }
        if (lineEnd == text.size()) break;
        start = lineEnd + lineBreak.size();
    }
    return out;
}

std::optional<QList<QStringList>> CommonDefine::ReadResourcesText(const QString& path, const QString& split) {
    std::optional<QString> text = platform::Resources::ReadText(path);
    if (!text) return std::nullopt;
    return SplitResourcesText(*text, split);
}

bool CommonDefine::GetIsJiaSu() {
    // The key's presence alone is the flag; its value is not read.
    return platform::Platform::prefs->HasKey(JiaSuKey);
}

void CommonDefine::SaveIsJiaSu(bool isJiaSu) {
    auto* prefs = platform::Platform::prefs;
    if (isJiaSu)
        prefs->SetString(JiaSuKey, QString());
    else
        prefs->DeleteKey(JiaSuKey);
    prefs->Save();
}

double RoundHalfEven(double value, int digits) {
    double scale = std::pow(10.0, digits);
    // nearbyint sends ties to the even neighbour in the default rounding mode: 0.125 to two digits
    // becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

float RoundHalfEvenF(float value, int digits) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(value), digits));
}

std::int64_t RoundToInt64(double value) {
    // Ties go to even here too, 2.5 to 2 and 3.5 to 4; the rounded value must fit in 64 bits.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace jcyl
