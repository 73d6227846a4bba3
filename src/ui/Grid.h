#pragma once
// A grid of equal cells (a row or column of buttons, a list of items): spacing and cell size; its
// position is the top centre relative to the parent's centre, y pointing up. Hidden cells take no room.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include "ui/Element.h"

namespace jcyl::ui {

class Grid : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiGrid)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(double spacingX READ spacingX WRITE setSpacingX NOTIFY geometryChanged)
    Q_PROPERTY(double spacingY READ spacingY WRITE setSpacingY NOTIFY geometryChanged)
    Q_PROPERTY(double cellWidth READ cellWidth WRITE setCellWidth NOTIFY geometryChanged)
    Q_PROPERTY(double cellHeight READ cellHeight WRITE setCellHeight NOTIFY geometryChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY geometryChanged)

  public:
    explicit Grid(QObject* parent = nullptr) : Element(parent) {}

    double spacingX() const { return spacingX_; }
    void setSpacingX(double v) { Set(spacingX_, v); }
    double spacingY() const { return spacingY_; }
    void setSpacingY(double v) { Set(spacingY_, v); }
    double cellWidth() const { return cellWidth_; }
    void setCellWidth(double v) { Set(cellWidth_, v); }
    double cellHeight() const { return cellHeight_; }
    void setCellHeight(double v) { Set(cellHeight_, v); }
    double x() const { return x_; }
    void setX(double v) { Set(x_, v); }
    double y() const { return y_; }
    void setY(double v) { Set(y_, v); }

  signals:
    void geometryChanged();

  private:
    void Set(double& field, double value) {
        if (field == value) return;
        field = value;
        emit geometryChanged();
    }

    double spacingX_ = 0;
    double spacingY_ = 0;
    double cellWidth_ = 0;
    double cellHeight_ = 0;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace jcyl::ui
