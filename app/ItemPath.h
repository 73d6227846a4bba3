#pragma once
// Items of the window found as a player names them: a path of segments from the window's root, each an
// objectName or "@name" for an accessible name, each naming exactly one visible item below the last. The
// tapped-window test taps them; the browser build's test hook tells the page where they are drawn.

#include <QString>
#include <QVariant>

class QQuickItem;

namespace jcyl::qml {

// The one visible item at path below root; null, with the reason in *why, when there is none or several.
QQuickItem* FindItem(QQuickItem* root, const QString& path, QString* why = nullptr);

// An attached property as the item's own QML reads it (Accessible.role, Accessible.name …).
QVariant AccessibleAttached(QQuickItem* item, const char* property);
// A role a player presses or types into (a button, a switch, a row, a tab, a link, a field).
bool IsControlRole(int role);
// Whether the item carries such a role and a name; why not in *why.
bool IsAccessibleControl(QQuickItem* item, QString* why = nullptr);
// Its accessible name; empty when it has none.
QString AccessibleName(QQuickItem* item);

}  // namespace jcyl::qml
