#pragma once
// Measuring and converting the game's marked-up text: its preferred size in the game's font, laid out
// with Qt's text layout exactly as the views draw it, and its conversion to Qt styled text.

#include <QString>

namespace jcyl::platform {

class TextMetrics {
  public:
    // The CJK family the game draws with, chosen once from the fonts the system offers.
    static QString FontFamily();

    // Width of the widest line when nothing wraps.
    static double PreferredWidth(const QString& markup, double fontSize);
    // Height of the text wrapped at width (0 or less: no wrapping). An empty text is one line high.
    static double PreferredHeight(const QString& markup, double width, double fontSize);

    // The text as the player reads it: colour tags gone, line breaks as Unicode line separators.
    static QString ToPlainText(const QString& markup);
    // The text as Qt styled text: colour tags become font colour spans, line breaks <br>, every other
    // "<", ">" and "&" an entity, so that it shows as written.
    static QString ToStyledText(const QString& markup);
};

}  // namespace jcyl::platform
