#pragma once
// Whether what a player can press or type into says what it is: every mouse area and text field of a view
// lies in an item with an accessible role that can be pressed or typed into and a name (Qt Quick's
// Accessible attached properties). A mouse area that only swallows taps (a shade, a background) says so
// with Accessible.ignored.

#include <QString>
#include <QStringList>

#include "ItemPath.h"

namespace jcyl::testing {

// The problems found under root, one a line, each naming the item by its objectNames from the root.
// Every control needs its role; a name only while it shows, as a hidden row or screen may not have its
// words yet. With visibleOnly, hidden items are left out (a window in play); without, every item is looked
// at (a view loaded once, its screens closed).
QStringList AccessibilityProblems(QQuickItem* root, bool visibleOnly);
// Whether an item is a named control, and its name: app/ItemPath.h.
using qml::AccessibleName;
using qml::IsAccessibleControl;

}  // namespace jcyl::testing
