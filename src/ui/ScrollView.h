#pragma once
// A scrolling viewport: its size, the height of the content inside it and the scroll position (0 is the
// top). The views write the position back as the player scrolls.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include "ui/Element.h"

namespace jcyl::ui {

class ScrollView : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiScrollView)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY geometryChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY geometryChanged)
    Q_PROPERTY(double contentHeight READ contentHeight WRITE setContentHeight NOTIFY geometryChanged)
    Q_PROPERTY(double scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrollPositionChanged)

  public:
    explicit ScrollView(QObject* parent = nullptr) : Element(parent) {}

    double width() const { return width_; }
    void setWidth(double v) { Set(width_, v); }
    double height() const { return height_; }
    void setHeight(double v) { Set(height_, v); }
    double contentHeight() const { return contentHeight_; }
    void setContentHeight(double v) { Set(contentHeight_, v); }
    // How far the content is scrolled down from its top.
    double scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(double v) {
        if (scrollPosition_ == v) return;
        scrollPosition_ = v;
        emit scrollPositionChanged();
    }
    void ScrollToTop() { setScrollPosition(0); }

  signals:
    void geometryChanged();
    void scrollPositionChanged();

  private:
    void Set(double& field, double value) {
        if (field == value) return;
        field = value;
        emit geometryChanged();
    }

    double width_ = 0;
    double height_ = 0;
    double contentHeight_ = 0;
    double scrollPosition_ = 0;
};

}  // namespace jcyl::ui
