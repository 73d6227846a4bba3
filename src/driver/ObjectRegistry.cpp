/*
 * Finds live objects and their property values from dotted paths such as
 * "SelectPanel.buttonTextList[1]". Registration fills two static tables, one of objects and one of
 * lists, which the lookups share. ResolveObject finds the first segment in those tables or on
 * GameManager and then walks property by property. ResolveValue uses it for everything before the
 * last dot and reads the final property itself. Failures are reported through the error string.
 */
#include "driver/ObjectRegistry.h"

#include <QRegularExpression>

#include "core/GameManager.h"

namespace jcyl::driver {

// QPointer turns null when its object is destroyed, so an entry left behind is passed over in
// lookups instead of dangling.
std::map<QString, QPointer<QObject>> ObjectRegistry::objects_;
std::map<QString, ObjectRegistry::ListEntry> ObjectRegistry::lists_;

namespace {

struct Segment {
    QString name;
    int index = -1;  // -1: not indexed
};

// "rows[2]" gives the name rows and index 2, and "rows" gives index -1. "rows[-1]" and "rows[1]x"
// do not match and are refused.
bool ParseSegment(const QString& text, Segment* seg, QString* error) {
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\[(\\d+)\\])?$"));
    QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("bad path segment: ") + text;
        return false;
    }
    seg->name = m.captured(1);
    seg->index = m.capturedLength(2) > 0 ? m.captured(2).toInt() : -1;
    return true;
}

// Callers must have checked that the index is not negative; only the upper end is tested here. A
// list of 3 takes 0 to 2.
QObject* IndexInto(const QVariant& value, const Segment& seg, QString* error) {
    if (!value.canConvert<QList<QObject*>>()) {
        *error = seg.name + QStringLiteral(" is not a list");
        return nullptr;
    }
    const QList<QObject*> list = value.value<QList<QObject*>>();
    if (seg.index >= list.size()) {
        *error = seg.name + QStringLiteral(" has ") + QString::number(list.size()) + QStringLiteral(" rows");
        return nullptr;
    }
    return list[seg.index];
}

// The property seg of object, indexed when asked; false with a message when it does not exist.
bool ReadProperty(QObject* object, const Segment& seg, QVariant* value, QString* error) {
    const QByteArray name = seg.name.toUtf8();
    // The meta-object is asked first because property() returns an invalid value for an unknown
    // name, which would not tell the caller what went wrong.
    if (object->metaObject()->indexOfProperty(name.constData()) < 0) {
        *error =
            QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" has no ") + seg.name;
        return false;
    }
    QVariant v = object->property(name.constData());
    if (seg.index >= 0) {
        QObject* row = IndexInto(v, seg, error);
        if (!row) return false;
        v = QVariant::fromValue(row);
    }
    *value = v;
    return true;
}

QObject* AsObject(const QVariant& v) {
    return v.canConvert<QObject*>() ? v.value<QObject*>() : nullptr;
}

}  // namespace

void ObjectRegistry::Register(const QString& name, QObject* object) {
    objects_[name] = object;
}

// Only the owner and property name are kept. The list is read anew at each lookup, so an index
// refers to the rows of that moment.
void ObjectRegistry::RegisterList(const QString& name, QObject* owner, const char* property) {
    lists_[name] = ListEntry{owner, QByteArray(property)};
}

void ObjectRegistry::Unregister(const QString& name) {
    objects_.erase(name);
    lists_.erase(name);
}

QObject* ObjectRegistry::ResolveObject(const QString& path, QString* error) {
    const QStringList parts = path.split(u'.');
    Segment seg;
    if (!ParseSegment(parts[0], &seg, error)) return nullptr;

    QObject* current = nullptr;
    // The order decides who wins when a name occurs twice: a registered object, then a list, then
    // a property of GameManager. An entry whose object is gone falls through to the next.
    if (auto it = objects_.find(seg.name); it != objects_.end() && it->second) {
        current = it->second;
        if (seg.index >= 0) {
            *error = seg.name + QStringLiteral(" is not a list");
            return nullptr;
        }
    } else if (auto lt = lists_.find(seg.name); lt != lists_.end() && lt->second.owner) {
        if (seg.index < 0) {
            *error = seg.name + QStringLiteral(" needs a row index");
            return nullptr;
        }
        current = IndexInto(lt->second.owner->property(lt->second.property.constData()), seg, error);
    } else if (GameManager* gm = GameManager::gameManagerInsta) {
        QVariant v;
        if (ReadProperty(gm, seg, &v, error)) current = AsObject(v);
        // This replaces any message from ReadProperty, so a GameManager property that holds no
        // object is reported as unknown as well.
        if (!current) *error = QStringLiteral("unknown object: ") + seg.name;
    } else {
        *error = QStringLiteral("unknown object: ") + seg.name;
    }

    // Each pass makes the object just found the owner of the next segment. For
    // "SelectPanel.buttonTextList[1]" the panel is current, and pass 1 reads its list and moves to
    // row 1.
    for (int i = 1; current && i < parts.size(); ++i) {
        QVariant v;
        if (!ParseSegment(parts[i], &seg, error) || !ReadProperty(current, seg, &v, error)) return nullptr;
        current = AsObject(v);
        if (!current) *error = parts.mid(0, i + 1).join(u'.') + QStringLiteral(" is not an object");
    }
    return current;
}

bool ObjectRegistry::ResolveValue(const QString& path, QVariant* value, QString* error) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // Without a dot the path names an object, which is itself the value.
    if (dot < 0) {
        QObject* o = ResolveObject(path, error);
        if (!o) return false;
        *value = QVariant::fromValue(o);
        return true;
    }
    QObject* owner = ResolveObject(path.left(dot), error);
    if (!owner) return false;
    Segment seg;
    // The last segment may hold any type and may carry an index, as in
    // "SelectPanel.buttonTextList[1]".
    return ParseSegment(path.mid(dot + 1), &seg, error) && ReadProperty(owner, seg, value, error);
}

}  // namespace jcyl::driver
