#pragma once
// A text element of a screen: the game's mark-up kept exactly as written, a colour, visibility, its size
// and weight, and the preferred size the text takes in the game's font; the views draw its styled-text
// form in that same font, size and weight. Every text is drawn and measured at its size times the
// device's text scale (the text size chosen in the settings), so the two never part.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QColor>
#include <QObject>

#include <QString>
#include <cmath>
#include <optional>
#include "ui/Element.h"

namespace jcyl::ui {

class Text : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiText)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The colour the views draw: the game's warning red lighter (platform::TextMetrics::DrawnColor).
    Q_PROPERTY(QColor drawColor READ drawColor NOTIFY colorChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY layoutChanged)
    Q_PROPERTY(double baseFontSize READ baseFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY layoutChanged)
    Q_PROPERTY(bool keepsWords READ keepsWords NOTIFY textChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY layoutChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY positionChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY positionChanged)
    Q_PROPERTY(double preferredWidth READ preferredWidth NOTIFY layoutChanged)
    Q_PROPERTY(double preferredHeight READ preferredHeight NOTIFY layoutChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing CONSTANT)

  public:
    static constexpr double kDefaultFontSize = 40;

    explicit Text(QObject* parent = nullptr);
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // The device's text scale (1 at the standard size). Setting it lays every text out again at once.
    static double Scale() { return scale_; }
    static void SetScale(double scale);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // The text converted for the views; see platform::TextMetrics::ToStyledText.
    QString styledText() const;
    static QString ToStyledText(const QString& markup);
    // The text as a screen reader says it (an accessible name): no colour tags, line breaks as "\n".
    QString plainText() const;
    QString AccessibleName() const override { return plainText(); }

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor drawColor() const;

    // The size the text is drawn and measured at: its size at the standard text size times Scale(), in
    // whole pixels when scaled (the font is drawn at whole pixel sizes).
    double fontSize() const { return scale_ == 1.0 ? fontSize_ : std::round(fontSize_ * scale_); }
    // Its size at the standard text size, as the screen sets it.
    double baseFontSize() const { return fontSize_; }
    void setFontSize(double fontSize);
    // Drawn and measured in the Bold face (titles, names, figures); Regular otherwise.
    bool bold() const { return bold_; }
    void setBold(bool bold);
    // Qt::Alignment flags of the horizontal and vertical placement (Qt::AlignCenter by default).
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // A title that wraps only at a space or after "-", never inside a word or a date (styledText keeps
    // the rest together).
    bool keepsWords() const { return keepsWords_; }
    void setKeepsWords(bool keepsWords);
    // The width the text wraps at; 0 means it never wraps.
    double width() const { return width_; }
    void setWidth(double width);

    // Position where the game computes it (the sliding notice): the left edge and centre line relative
    // to the centre of the element's parent, y pointing up.
    double x() const { return x_; }
    void setX(double x);
    double y() const { return y_; }
    void setY(double y);
    void setPosition(double x, double y);

    double preferredWidth() const;
    double preferredHeight() const;
    double lineSpacing() const { return 1.0; }

  signals:
    void textChanged();
    void colorChanged();
    void layoutChanged();
    void positionChanged();

  private:
    void InvalidateLayout();

    static inline double scale_ = 1.0;
    // Every live text, so that a new scale reaches them all without a connection apiece.
    static inline Text* first_ = nullptr;
    Text* previous_ = nullptr;
    Text* next_ = nullptr;

    QString text_;
    QColor color_{Qt::white};
    double fontSize_ = kDefaultFontSize;
    bool bold_ = false;
    bool keepsWords_ = false;
    int alignment_ = Qt::AlignCenter;
    double width_ = 0;
    double x_ = 0;
    double y_ = 0;
    mutable std::optional<QString> styled_;
    mutable std::optional<double> preferredWidth_;
    mutable std::optional<double> preferredHeight_;
};

}  // namespace jcyl::ui
