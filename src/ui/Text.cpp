#include "ui/Text.h"

#include "platform/TextMetrics.h"

namespace jcyl::ui {

Text::Text(QObject* parent) : Element(parent), next_(first_) {
    if (first_) first_->previous_ = this;
    first_ = this;
}

Text::~Text() {
    if (previous_)
        previous_->next_ = next_;
    else
        first_ = next_;
    if (next_) next_->previous_ = previous_;
}

void Text::SetScale(double scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    for (Text* t = first_; t; t = t->next_)
        t->InvalidateLayout();
}

void Text::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    styled_.reset();
    InvalidateLayout();
    emit textChanged();
}

QString Text::styledText() const {
    if (!styled_)
        styled_ = keepsWords_ ? platform::TextMetrics::ToStyledTextKeepingWords(text_) : ToStyledText(text_);
    return *styled_;
}

QString Text::plainText() const {
    return platform::TextMetrics::ToPlainText(text_).replace(QChar(QChar::LineSeparator), u'\n');
}

QString Text::ToStyledText(const QString& markup) {
    return platform::TextMetrics::ToStyledText(markup);
}

void Text::setKeepsWords(bool keepsWords) {
    if (keepsWords_ == keepsWords) return;
    keepsWords_ = keepsWords;
    styled_.reset();
    emit textChanged();
}

void Text::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit colorChanged();
}

QColor Text::drawColor() const {
    return platform::TextMetrics::DrawnColor(color_);
}

void Text::setFontSize(double fontSize) {
    if (fontSize_ == fontSize) return;
    fontSize_ = fontSize;
    InvalidateLayout();
}

void Text::setBold(bool bold) {
    if (bold_ == bold) return;
    bold_ = bold;
    InvalidateLayout();
}

void Text::setAlignment(int alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    emit layoutChanged();
}

void Text::setWidth(double width) {
    if (width_ == width) return;
    width_ = width;
    InvalidateLayout();
}

void Text::setX(double x) {
    setPosition(x, y_);
}
void Text::setY(double y) {
    setPosition(x_, y);
}

void Text::setPosition(double x, double y) {
    if (x_ == x && y_ == y) return;
    x_ = x;
    y_ = y;
    emit positionChanged();
}

double Text::preferredWidth() const {
    if (!preferredWidth_) preferredWidth_ = platform::TextMetrics::PreferredWidth(text_, fontSize(), bold_);
    return *preferredWidth_;
}

double Text::preferredHeight() const {
    if (!preferredHeight_)
        preferredHeight_ = platform::TextMetrics::PreferredHeight(text_, width_, fontSize(), bold_);
    return *preferredHeight_;
}

void Text::InvalidateLayout() {
    preferredWidth_.reset();
    preferredHeight_.reset();
    emit layoutChanged();
}

}  // namespace jcyl::ui
