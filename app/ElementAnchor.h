#pragma once
// Where the window draws an element, for the game's lower layers (platform::ViewGeometry): a view puts an
// ElementAnchor into the item that draws the element (the beginner's guide's targets), and the guide finds
// that item's rectangle on the reference canvas through it, every frame, wherever lists have scrolled it.

#include <QtQml/qqmlregistration.h>
#include <QMultiHash>
#include <QPointer>
#include <QQuickItem>

#include "platform/ViewGeometry.h"

namespace jcyl::qml {

class ElementAnchor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* element READ element WRITE setElement NOTIFY elementChanged)

  public:
    explicit ElementAnchor(QQuickItem* parent = nullptr);
    ~ElementAnchor() override;

    QObject* element() const { return element_; }
    void setElement(QObject* element);
    // The parent item's rectangle on the canvas, as the game places things; false while it is not shown.
    bool Rect(platform::ViewRect* rect) const;

  signals:
    void elementChanged();

  private:
    QPointer<QObject> element_;
    // The address it is listed under, kept after the element has gone.
    const QObject* key_ = nullptr;
};

// The window's view geometry: an element's rectangle from the anchor that draws it visibly.
class ElementAnchors : public platform::ViewGeometry {
  public:
    static ElementAnchors& Instance();
    bool Find(const QObject* element, platform::ViewRect* rect) const override;
    void Add(const QObject* element, ElementAnchor* anchor) { anchors_.insert(element, anchor); }
    void Remove(const QObject* element, ElementAnchor* anchor) { anchors_.remove(element, anchor); }

  private:
    QMultiHash<const QObject*, ElementAnchor*> anchors_;
};

}  // namespace jcyl::qml
