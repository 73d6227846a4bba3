#pragma once
// How the views reach the game: GameManager is the module's one singleton. Every view-model declares
// itself to QML in its own header (QML_ELEMENT or QML_NAMED_ELEMENT with QML_UNCREATABLE); the build turns
// those declarations into the module's foreign types (cmake/QmlForeignTypes.cmake).

#include <QtQml/qqml.h>
#include <QJSEngine>

#include "core/GameManager.h"

class QQmlEngine;

namespace jcyl::qml {

struct GameManagerForeign {
    Q_GADGET
    QML_FOREIGN(jcyl::GameManager)
    QML_NAMED_ELEMENT(GameManager)
    QML_SINGLETON

  public:
    // The composition owns the root object; the engine only borrows it.
    static jcyl::GameManager* create(QQmlEngine*, QJSEngine*) {
        jcyl::GameManager* gm = jcyl::GameManager::gameManagerInsta;
        QJSEngine::setObjectOwnership(gm, QJSEngine::CppOwnership);
        return gm;
    }
};

}  // namespace jcyl::qml
