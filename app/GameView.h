#pragma once
// The game's window: one root view of the module (GameWindow.qml, or the gallery's) in a QQuickView, laid
// out by GameManager's match rule whenever its size changes, with the back key acting on the topmost
// screen. The window program and the tapped-window test open the same one.

#include <QQuickView>
#include <QString>
#include <QVariantMap>

#include "BackKeyFilter.h"

namespace jcyl {
class GameManager;
}

namespace jcyl::qml {

class GameView : public QQuickView {
  public:
    GameView(GameManager* gameManager, const QSize& size);
    ~GameView() override;

    // Loads qrc:/Jcyl/<file>; false with the QML errors, one a line.
    bool Load(const QString& file, const QVariantMap& initialProperties, QString* error);

  private:
    BackKeyFilter backKey_;
};

}  // namespace jcyl::qml
