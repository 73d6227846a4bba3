#pragma once
// Where the window draws a screen's elements: the rectangle an element's view covers on the reference
// canvas, placed as the game places things (the centre relative to the canvas centre, y pointing up).
// The window provides it (app/ElementAnchor); without a window (tests, jcyl-cli) nothing is drawn and
// nothing is known.

#include <QObject>

namespace jcyl::platform {

struct ViewRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class ViewGeometry {
  public:
    virtual ~ViewGeometry() = default;
    // The rectangle of the element's visible view; false when the window draws it nowhere now.
    virtual bool Find(const QObject* element, ViewRect* rect) const = 0;
};

}  // namespace jcyl::platform
