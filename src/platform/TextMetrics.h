#pragma once
// Measuring and converting the game's marked-up text: its preferred size in the game's font, laid out
// with Qt's text layout exactly as the views draw it, and its conversion to Qt styled text.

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
    // "<", ">" and "&" an entity, so that it shows as written.
    static QString ToStyledText(const QString& markup);
};

}  // namespace jcyl::platform
