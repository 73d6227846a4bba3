#include "ItemPath.h"

#include <QAccessible>
#include <QList>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

namespace jcyl::qml {

namespace {

void Collect(QQuickItem* item, const QString& segment, QList<QQuickItem*>* found) {
    const bool byAccessibleName = segment.startsWith(u'@');
    const QString name = byAccessibleName ? segment.mid(1) : segment;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (byAccessibleName ? IsAccessibleControl(child) && AccessibleName(child) == name
                             : child->objectName() == name)
            found->append(child);
        Collect(child, segment, found);
    }
}

}  // namespace

QQuickItem* FindItem(QQuickItem* root, const QString& path, QString* why) {
    QQuickItem* item = root;
    for (const QString& name : path.split(u'/')) {
        QList<QQuickItem*> found;
        Collect(item, name, &found);
        if (found.size() != 1) {
            if (why)
                *why = (found.isEmpty() ? QStringLiteral("no visible item ")
                                        : QStringLiteral("several items ")) +
                       name + QStringLiteral(" in ") + path;
            return nullptr;
        }
        item = found.front();
    }
    return item;
}

QVariant AccessibleAttached(QQuickItem* item, const char* property) {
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

QString AccessibleName(QQuickItem* item) {
    return AccessibleAttached(item, "name").toString();
}

bool IsAccessibleControl(QQuickItem* item, QString* why) {
    if (!IsControlRole(AccessibleAttached(item, "role").toInt())) {
        if (why) *why = QStringLiteral("no accessible role to press or type into");
        return false;
    }
    if (AccessibleName(item).trimmed().isEmpty()) {
        if (why) *why = QStringLiteral("no accessible name");
        return false;
    }
    return true;
}

}  // namespace jcyl::qml
