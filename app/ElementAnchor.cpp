#include "ElementAnchor.h"

namespace jcyl::qml {

namespace {
// The reference canvas's objectName (ReferenceCanvas.qml): the guide places things on it.
const QString kCanvas = QStringLiteral("ReferenceCanvas");
}  // namespace

ElementAnchor::ElementAnchor(QQuickItem* parent) : QQuickItem(parent) {}

ElementAnchor::~ElementAnchor() {
    ElementAnchors::Instance().Remove(key_, this);
}

void ElementAnchor::setElement(QObject* element) {
    if (element_ == element && key_ == element) return;
    ElementAnchors::Instance().Remove(key_, this);
    element_ = element;
    key_ = element;
    if (element) ElementAnchors::Instance().Add(element, this);
    emit elementChanged();
}

bool ElementAnchor::Rect(platform::ViewRect* rect) const {
    const QQuickItem* drawn = parentItem();
    if (!drawn || !drawn->isVisible()) return false;
    const QQuickItem* canvas = drawn;
    while (canvas && canvas->objectName() != kCanvas)
        canvas = canvas->parentItem();
    if (!canvas) return false;
    // Positioners and layouts place their children when polished, just before drawing: a row that
    // changed this frame would otherwise be read where it stood before, and the guide's ring drawn there.
    QList<QQuickItem*> chain;
    for (const QQuickItem* i = drawn; i && i != canvas; i = i->parentItem())
        chain.prepend(const_cast<QQuickItem*>(i));
    for (QQuickItem* i : chain)
        i->ensurePolished();
    const QRectF r = drawn->mapRectToItem(canvas, QRectF(0, 0, drawn->width(), drawn->height()));
    rect->x = r.center().x() - canvas->width() / 2;
    rect->y = canvas->height() / 2 - r.center().y();
    rect->width = r.width();
    rect->height = r.height();
    return true;
}

ElementAnchors& ElementAnchors::Instance() {
    static ElementAnchors anchors;
    return anchors;
}

bool ElementAnchors::Find(const QObject* element, platform::ViewRect* rect) const {
    for (auto it = anchors_.constFind(element); it != anchors_.cend() && it.key() == element; ++it)
        if ((*it)->element() == element && (*it)->Rect(rect)) return true;
    return false;
}

}  // namespace jcyl::qml
