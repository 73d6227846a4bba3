#pragma once
// Measuring and converting the game's marked-up text: its preferred size in the game's font, laid out
// with Qt's text layout exactly as the views draw it, and its conversion to Qt styled text.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace jcyl::platform {

class TextMetrics {
  public:
    // The CJK families the game draws with, in order: Noto Sans CJK SC, whose real Bold face keeps dense
    // glyphs open, then WenQuanYi Micro Hei for anything it lacks; those the system offers.
    static QStringList FontFamilies();
    // The first of them, the face every text is drawn in.
    static QString FontFamily();
    // The font the views draw a text in, and the one it is measured in: the game's families, the pixel
    // size, Bold or Regular. The window sets it as the application font.
    static QFont GameFont(double fontSize = 40, bool bold = false);

    // Width of the widest line when nothing wraps.
    static double PreferredWidth(const QString& markup, double fontSize, bool bold = false);
    // Height of the text wrapped at width (0 or less: no wrapping). An empty text is one line high.
    static double PreferredHeight(const QString& markup, double width, double fontSize, bool bold = false);

    // The text as the player reads it: colour tags gone, line breaks as Unicode line separators.
    static QString ToPlainText(const QString& markup);
    // The text as Qt styled text: colour tags become font colour spans, line breaks <br>, every other
    // "<", ">" and "&" an entity, so that it shows as written. The game's warning red is drawn as
    // DrawnColor draws it.
    static QString ToStyledText(const QString& markup);
    // The same for a title that may wrap only at a space or after "-" (a grade and a date): a word
    // joiner (U+2060) between every two other characters keeps the rest together.
    static QString ToStyledTextKeepingWords(const QString& markup);
    // The colour a text is drawn in. The game writes its warnings in pure red (#ff0000, in mark-up and as
    // a text's colour), which is below 4.5:1 on the night-blue frames; it is drawn as kWarningRed, which
    // keeps 4.5:1 on the lightest of them (#26344f). Every other colour is drawn as written.
    static QColor DrawnColor(const QColor& color);
    static inline const QColor kWarningRed{0xff, 0x70, 0x70};
};

}  // namespace jcyl::platform
