#pragma once
// A text element of a screen: the game's mark-up kept exactly as written, a colour, visibility, its size
// and weight, and the preferred size the text takes in the game's font; the views draw its styled-text
// form in that same font, size and weight.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QColor>
#include <QObject>

#include <QString>
#include <optional>
#include "ui/Element.h"

namespace jcyl::ui {

class Text : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiText)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY layoutChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY layoutChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY positionChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY positionChanged)
    Q_PROPERTY(double preferredWidth READ preferredWidth NOTIFY layoutChanged)
    Q_PROPERTY(double preferredHeight READ preferredHeight NOTIFY layoutChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing CONSTANT)

  public:
    static constexpr double kDefaultFontSize = 40;

    explicit Text(QObject* parent = nullptr) : Element(parent) {}

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // The text converted for the views; see platform::TextMetrics::ToStyledText.
    QString styledText() const;
    static QString ToStyledText(const QString& markup);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    double fontSize() const { return fontSize_; }
    void setFontSize(double fontSize);
    // Drawn and measured in the Bold face (titles, names, figures); Regular otherwise.
    bool bold() const { return bold_; }
    void setBold(bool bold);
    // Qt::Alignment flags of the horizontal and vertical placement (Qt::AlignCenter by default).
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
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

    QString text_;
    QColor color_{Qt::white};
    double fontSize_ = kDefaultFontSize;
    bool bold_ = false;
    int alignment_ = Qt::AlignCenter;
    double width_ = 0;
    double x_ = 0;
    double y_ = 0;
    mutable std::optional<QString> styled_;
    mutable std::optional<double> preferredWidth_;
    mutable std::optional<double> preferredHeight_;
};

}  // namespace jcyl::ui
