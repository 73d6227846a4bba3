#pragma once
// A group of a screen's elements shown or hidden together; where the game sizes, moves or scales it,
// also its rectangle: the centre relative to the parent's centre (y pointing up), size and scale.

#include <QObject>

#include "ui/Element.h"

namespace jcyl::ui {

class Group : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiGroup)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(double x READ x WRITE setX NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY geometryChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY geometryChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY geometryChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY geometryChanged)

  public:
    explicit Group(QObject* parent = nullptr) : Element(parent) {}

    double x() const { return x_; }
    void setX(double x) { Set(x_, x); }
    double y() const { return y_; }
    void setY(double y) { Set(y_, y); }
    void setPosition(double x, double y) {
        if (x_ == x && y_ == y) return;
        x_ = x;
        y_ = y;
        emit geometryChanged();
    }
    double width() const { return width_; }
    void setWidth(double width) { Set(width_, width); }
    double height() const { return height_; }
    void setHeight(double height) { Set(height_, height); }
    double scale() const { return scale_; }
    void setScale(double scale) { Set(scale_, scale); }

  signals:
    void geometryChanged();

  private:
    void Set(double& field, double value) {
        if (field == value) return;
        field = value;
        emit geometryChanged();
    }

    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
    double scale_ = 1;
};

}  // namespace jcyl::ui
