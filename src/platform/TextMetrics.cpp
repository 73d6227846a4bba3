#include "platform/TextMetrics.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextLayout>
#include <algorithm>

namespace jcyl::platform {

namespace {

const QString kColorOpen = QStringLiteral("<color=#");
const QString kColorClose = QStringLiteral("</color>");

// ASCII only; QChar's own digit test would also accept digits of other scripts.
bool IsHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The length of a colour tag "<color=#rrggbb>" or "<color=#rrggbbaa>" at i, 0 if there is none; the
// colour as Qt writes it ("#rrggbb" or "#aarrggbb").
qsizetype ColorTagAt(const QString& s, qsizetype i, QString* color) {
    if (!QStringView(s).mid(i).startsWith(kColorOpen)) return 0;
    qsizetype start = i + kColorOpen.size();
    qsizetype n = 0;
    // Reads up to nine digits, one more than a tag may have, so an overlong run ends with n at 9
    // and is refused below.
    while (start + n < s.size() && n < 9 && IsHex(s[start + n]))
        ++n;
    if ((n != 6 && n != 8) || start + n >= s.size() || s[start + n] != u'>') return 0;
    // Qt wants alpha first, so the last two digits move to the front: 11223344 becomes
    // "#44112233".
    QStringView hex = QStringView(s).mid(start, n);
    *color = n == 6
                 ? QLatin1Char('#') + hex.toString().toLower()
                 : QLatin1Char('#') + hex.mid(6, 2).toString().toLower() + hex.left(6).toString().toLower();
    // The whole tag's length, for the caller to skip: 8 + 6 + 1 = 15 for a six-digit colour.
    return kColorOpen.size() + n + 1;
}

// Walks the mark-up once and tells the sink about text, line breaks and colour spans. A closing tag
// without an open colour is ordinary text, as the game shows it.
template <typename Sink>
void Scan(const QString& s, Sink& sink) {
    // Depth of the open tags; it decides whether a closing tag is mark-up or text.
    int open = 0;
    QString color;
    for (qsizetype i = 0; i < s.size();) {
        QChar c = s[i];
        if (c == u'<') {
            if (qsizetype n = ColorTagAt(s, i, &color)) {
                ++open;
                sink.Open(color);
                i += n;
                continue;
            }
            if (open > 0 && QStringView(s).mid(i).startsWith(kColorClose)) {
                --open;
                sink.Close();
                i += kColorClose.size();
                continue;
            }
        }
        // A Windows line end is one break, so both characters are consumed together.
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            sink.Break();
            i += 2;
            continue;
        }
        if (c == u'\n') {
            // A lone carriage return matches neither branch and is dropped.
            sink.Break();
        } else if (c != u'\r') {
            sink.Char(c);
        }
        ++i;
    }
    // Closes what the text left open, so that the styled output has balanced tags.
    while (open-- > 0)
        sink.Close();
}

struct PlainSink {
    QString out;
    void Open(const QString&) {}
    void Close() {}
    // QTextLayout breaks a line at this separator, not at a newline character.
    void Break() { out += QChar(QChar::LineSeparator); }
    void Char(QChar c) { out += c; }
};

struct StyledSink {
    QString out;
    // Styled text folds runs of white space like HTML; the game's text keeps every space ("确  定").
    bool afterSpaceOrBreak = true;
    // The colour needs no escaping, since ColorTagAt yields only "#" and hex digits. The space
    // state is left alone, so a run of spaces continues across a tag.
    void Open(const QString& color) {
        out += QStringLiteral("<font color=\"") + color + QStringLiteral("\">");
    }
    void Close() { out += QStringLiteral("</font>"); }
    void Break() {
        out += QStringLiteral("<br>");
        afterSpaceOrBreak = true;
    }
    void Char(QChar c) {
        if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u' ' || c == u'\t') {
            // Only the first space after visible text stays an ordinary, breakable one: "a  b"
            // gives a space, then &nbsp;. A tab is treated as one space.
            out += afterSpaceOrBreak ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
            afterSpaceOrBreak = true;
            // Returns early to keep the flag from being cleared below.
            return;
        } else {
            out += c;
        }
        afterSpaceOrBreak = false;
    }
};

constexpr double kUnbounded = 1e7;

// Lays the text out as the views do: wrapping at word boundaries, anywhere inside a long run of CJK.
template <typename F>
void Layout(const QString& markup, double width, double fontSize, bool bold, F&& onLine) {
    // Measures the text without its tags, which would otherwise add width.
    QTextLayout layout(TextMetrics::ToPlainText(markup), TextMetrics::GameFont(fontSize, bold));
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without a width the line takes the whole paragraph, as an unwrapped text does.
        line.setLineWidth(width > 0 ? width : kUnbounded);
        line.setPosition(QPointF(0, y));
        // The height is known only after setLineWidth has filled the line, so this and onLine must
        // follow it.
        y += line.height();
        onLine(line);
    }
    layout.endLayout();
}

}  // namespace

QStringList TextMetrics::FontFamilies() {
    static const QStringList families = [] {
        const QStringList available = QFontDatabase::families();
        QStringList chosen;
        // The browser build carries the rest of GB2312 as a face of its own (tools/web/subset_fonts.py).
        for (const char* name : {"Noto Sans CJK SC", "Noto Sans CJK SC GB2312", "WenQuanYi Micro Hei"}) {
            QString n = QString::fromLatin1(name);
            if (available.contains(n)) chosen.append(n);
        }
        if (chosen.isEmpty()) chosen.append(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        return chosen;
    }();
    return families;
}

QString TextMetrics::FontFamily() {
    return FontFamilies().front();
}

QFont TextMetrics::GameFont(double fontSize, bool bold) {
    QFont font;
    font.setFamilies(FontFamilies());
    // Fractions are cut off, so 39.9 gives 39; Qt refuses a pixel size of 0, so 0.5 is raised to
    // 1.
    font.setPixelSize(std::max(1, static_cast<int>(fontSize)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

double TextMetrics::PreferredWidth(const QString& markup, double fontSize, bool bold) {
    double w = 0;
    // Width 0 turns wrapping off, leaving only the text's own line breaks.
    Layout(markup, 0, fontSize, bold,
           [&](const QTextLine& line) { w = std::max(w, line.naturalTextWidth()); });
    return w;
}

double TextMetrics::PreferredHeight(const QString& markup, double width, double fontSize, bool bold) {
    double h = 0;
    Layout(markup, width, fontSize, bold, [&](const QTextLine& line) { h += line.height(); });
    return h;
}

QString TextMetrics::ToPlainText(const QString& markup) {
    PlainSink sink;
    // Enough for any result, since each input character yields at most one.
    sink.out.reserve(markup.size());
    Scan(markup, sink);
    return sink.out;
}

QString TextMetrics::ToStyledText(const QString& markup) {
    StyledSink sink;
    // Room for added tags and entities, 125 for 100 characters; the string still grows if that is
    // too little.
    sink.out.reserve(markup.size() + markup.size() / 4);
    Scan(markup, sink);
    return sink.out;
}

}  // namespace jcyl::platform
