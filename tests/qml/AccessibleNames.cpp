#include "AccessibleNames.h"

#include <QQuickItem>

#include "ItemPath.h"

namespace jcyl::testing {

using qml::AccessibleAttached;
using qml::IsAccessibleControl;
using qml::IsControlRole;

namespace {

bool TakesInput(const QQuickItem* item) {
    return item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput");
}

QString PathOf(const QQuickItem* item, const QQuickItem* root) {
    QStringList names;
    for (const QQuickItem* i = item; i && i != root; i = i->parentItem())
        if (!i->objectName().isEmpty()) names.prepend(i->objectName());
    names.append(QString::fromLatin1(item->metaObject()->className()));
    return names.join(u'/');
}

void Walk(QQuickItem* item, QQuickItem* root, bool visibleOnly, QStringList* problems) {
    for (QQuickItem* child : item->childItems()) {
        if (visibleOnly && !child->isVisible()) continue;
        // A disabled mouse area takes no tap (an empty card); nothing there to press.
        if (TakesInput(child) && child->property("enabled").toBool() &&
            !AccessibleAttached(child, "ignored").toBool()) {
            // The control is the item itself or the nearest one around it with a control's role.
            QQuickItem* control = child;
            while (control && control != root && !IsControlRole(AccessibleAttached(control, "role").toInt()))
                control = control->parentItem();
            QString why;
            if (!control || control == root)
                problems->append(PathOf(child, root) + QStringLiteral(": no item with a role to press"));
            // A hidden row or screen may not have its words yet; it must have them once it shows.
            else if (control->isVisible() && !IsAccessibleControl(control, &why))
                problems->append(PathOf(child, root) + QStringLiteral(": ") + why);
        }
        Walk(child, root, visibleOnly, problems);
    }
}

}  // namespace

QStringList AccessibilityProblems(QQuickItem* root, bool visibleOnly) {
    QStringList problems;
    Walk(root, root, visibleOnly, &problems);
    return problems;
}

}  // namespace jcyl::testing
