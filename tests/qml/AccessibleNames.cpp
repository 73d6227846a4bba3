#include "AccessibleNames.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

namespace jcyl::testing {

namespace {

// An attached property as the item's own QML reads it (Accessible.role, Accessible.name …).
QVariant Attached(QQuickItem* item, const char* property) {
    QQmlContext* context = qmlContext(item);
    if (!context) return {};
    QQmlExpression expression(context, item, QStringLiteral("Accessible.") + QLatin1String(property));
    const QVariant value = expression.evaluate();
    return expression.hasError() ? QVariant() : value;
}

bool IsControlRole(int role) {
    switch (static_cast<QAccessible::Role>(role)) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::ListItem:
        case QAccessible::Link:
        case QAccessible::EditableText:
            return true;
        default:
            return false;
    }
}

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
            !Attached(child, "ignored").toBool()) {
            // The control is the item itself or the nearest one around it with a control's role.
            QQuickItem* control = child;
            while (control && control != root && !IsControlRole(Attached(control, "role").toInt()))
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

QString AccessibleName(QQuickItem* item) {
    return Attached(item, "name").toString();
}

bool IsAccessibleControl(QQuickItem* item, QString* why) {
    if (!IsControlRole(Attached(item, "role").toInt())) {
        if (why) *why = QStringLiteral("no accessible role to press or type into");
        return false;
    }
    if (AccessibleName(item).trimmed().isEmpty()) {
        if (why) *why = QStringLiteral("no accessible name");
        return false;
    }
    return true;
}

QStringList AccessibilityProblems(QQuickItem* root, bool visibleOnly) {
    QStringList problems;
    Walk(root, root, visibleOnly, &problems);
    return problems;
}

}  // namespace jcyl::testing
