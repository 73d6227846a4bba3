/*
 * Sets up the game's window: it keeps the layout matched to the window's size, routes keys through
 * the back key filter and publishes the element geometry for as long as the window lives.
 */
#include "GameView.h"

#include <QColor>
#include <QStringList>
#include <QUrl>

#include "ElementAnchor.h"
#include "core/GameManager.h"
#include "platform/Platform.h"

namespace jcyl::qml {

GameView::GameView(GameManager* gameManager, const QSize& size) {
    setResizeMode(QQuickView::SizeRootObjectToView);
    setColor(QColor(0x0b, 0x12, 0x20));
    setTitle(QStringLiteral("霁川医录"));
    resize(size);
    // The resize above comes before the signals are connected, so the first layout has to be asked
    // for here.
    gameManager->AdaptLayout(size);
    auto adapt = [this, gameManager] { gameManager->AdaptLayout(this->size()); };
    connect(this, &QWindow::widthChanged, this, adapt);
    connect(this, &QWindow::heightChanged, this, adapt);
    installEventFilter(&backKey_);
    // The guide finds its targets where this window draws them.
    platform::Platform::viewGeometry = &ElementAnchors::Instance();
}

GameView::~GameView() {
    if (platform::Platform::viewGeometry == &ElementAnchors::Instance())
        platform::Platform::viewGeometry = nullptr;
}

bool GameView::Load(const QString& file, const QVariantMap& initialProperties, QString* error) {
    // Has to precede setSource(), which creates the root object with these properties.
    if (!initialProperties.isEmpty()) setInitialProperties(initialProperties);
    setSource(QUrl(QStringLiteral("qrc:/Jcyl/") + file));
    if (status() == QQuickView::Ready) return true;
    QStringList lines;
    // The error text is written only on failure.
    for (const QQmlError& e : errors())
        lines.append(e.toString());
    *error = lines.join(u'\n');
    return false;
}

}  // namespace jcyl::qml
