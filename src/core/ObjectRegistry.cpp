#include "core/ObjectRegistry.h"

#include <QMetaClassInfo>
#include <QRegularExpression>

#include "core/GameManager.h"

namespace jcyl {

std::map<QString, ObjectRegistry::Entry> ObjectRegistry::entries_;
ObjectRegistry::TapGate ObjectRegistry::tapGate;

namespace {

struct Segment {
    QString name;
    int index = -1;  // -1: not indexed
};

bool ParseSegment(const QString& text, Segment* seg, QString* error) {
    // At most nine digits, so the index always fits an int. "Row[12]" gives Row and 12, while
    // "Row[]", "Row[-1]" and an empty segment are refused.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\[(\\d{1,9})\\])?$"));
    QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("bad path segment: ") + text;
        return false;
    }
    seg->name = m.captured(1);
    seg->index = m.capturedLength(2) > 0 ? m.captured(2).toInt() : -1;
    return true;
}

// Tests the upper bound alone, so callers must pass a segment whose index is not negative.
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
    // Asking the meta-object first limits paths to declared properties; property() would answer an
    // unknown name with an invalid value and no message.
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

// A player sees an element only while it is visible, and presses a button only while it is enabled.
bool Tappable(const QObject* o) {
    for (const char* flag : {"visible", "enabled"}) {
        const QVariant v = o->property(flag);
        // An object that lacks the property returns an invalid value and passes, so an element
        // without "enabled" is judged by "visible" alone.
        if (v.isValid() && !v.toBool()) return false;
    }
    return true;
}

}  // namespace

ObjectRegistry::Registration& ObjectRegistry::Registration::operator=(Registration&& other) noexcept {
    // The name held so far is given up before the other's is taken. The exchange empties the
    // source, so its destructor unregisters nothing.
    if (this != &other) {
        if (!name_.isEmpty()) Unregister(name_);
        name_ = std::exchange(other.name_, QString());
    }
    return *this;
}

ObjectRegistry::Registration::~Registration() {
    if (!name_.isEmpty()) Unregister(name_);
}

ObjectRegistry::Registration ObjectRegistry::Register(const QString& name, QObject* object, Reach reach) {
    // Registering a name again replaces its earlier entry.
    entries_[name] = Entry{object, {}, std::move(reach)};
    return Registration(name);
}

ObjectRegistry::Registration ObjectRegistry::RegisterList(const QString& name, QObject* owner,
                                                          const char* property, Reach reach) {
    entries_[name] = Entry{owner, QByteArray(property), std::move(reach)};
    return Registration(name);
}

void ObjectRegistry::Unregister(const QString& name) {
    entries_.erase(name);
}

QObject* ObjectRegistry::ResolveObject(const QString& path, QString* error) {
    const QStringList parts = path.split(u'.');
    Segment seg;
    if (!ParseSegment(parts[0], &seg, error)) return nullptr;

    QObject* current = nullptr;
    // The entry's pointer turns null when its object is destroyed, so a dead entry is passed over
    // and the name is tried on GameManager instead.
    if (auto it = entries_.find(seg.name); it != entries_.end() && it->second.object) {
        const Entry& entry = it->second;
        if (entry.listProperty.isEmpty()) {
            if (seg.index >= 0) {
                *error = seg.name + QStringLiteral(" is not a list");
                return nullptr;
            }
            current = entry.object;
        } else {
            // "Item[2]" reads the owner's list property at this moment and takes row 2, so it
            // follows changes to the list.
            if (seg.index < 0) {
                *error = seg.name + QStringLiteral(" needs a row index");
                return nullptr;
            }
            current = IndexInto(entry.object->property(entry.listProperty.constData()), seg, error);
        }
    } else if (GameManager* gm = GameManager::gameManagerInsta) {
        QVariant v;
        // A missing property and one that holds no object end alike: the message below replaces
        // whatever ReadProperty reported.
        if (ReadProperty(gm, seg, &v, error)) current = AsObject(v);
        if (!current) *error = QStringLiteral("unknown object: ") + seg.name;
    } else {
        *error = QStringLiteral("unknown object: ") + seg.name;
    }

    for (int i = 1; current && i < parts.size(); ++i) {
        QVariant v;
        if (!ParseSegment(parts[i], &seg, error) || !ReadProperty(current, seg, &v, error)) return nullptr;
        current = AsObject(v);
        if (!current) *error = parts.mid(0, i + 1).join(u'.') + QStringLiteral(" is not an object");
    }
    return current;
}

bool ObjectRegistry::ResolveValue(const QString& path, QVariant* value, QString* error) {
    // The cut is at the last dot: "A.b.c" resolves "A.b" as the owner and reads c from it, which
    // may be of any type. Without a dot the value is the object itself.
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) {
        QObject* o = ResolveObject(path, error);
        if (!o) return false;
        *value = QVariant::fromValue(o);
        return true;
    }
    QObject* owner = ResolveObject(path.left(dot), error);
    if (!owner) return false;
    Segment seg;
    return ParseSegment(path.mid(dot + 1), &seg, error) && ReadProperty(owner, seg, value, error);
}

bool ObjectRegistry::CheckReach(const QString& objectPath, const QByteArray& member, QString* error) {
    const QStringList parts = objectPath.split(u'.');
    Segment seg;
    if (!ParseSegment(parts[0], &seg, error)) return false;
    auto it = entries_.find(seg.name);
    if (it == entries_.end() || !it->second.object) {
        *error = seg.name + QStringLiteral(" is no screen a player can reach");
        return false;
    }
    if (it->second.reach && !it->second.reach()) {
        *error = seg.name + QStringLiteral(" is not open");
        return false;
    }
    // The elements a screen names for one of its members (Q_CLASSINFO(member, "group,button")) are the
    // ones a player must see to tap it: the box it sits in, the button that calls it.
    auto gated = [&](QObject* owner, const QString& ownerPath, const QByteArray& key) {
        const QMetaObject* mo = owner->metaObject();
        const int info = mo->indexOfClassInfo(key.constData());
        if (info < 0) return true;
        for (const QString& name :
             QString::fromLatin1(mo->classInfo(info).value()).split(u',', Qt::SkipEmptyParts)) {
            QObject* e = owner->property(name.trimmed().toLatin1().constData()).value<QObject*>();
            if (!e || !Tappable(e)) {
                *error = ownerPath + u'.' + name.trimmed() + QStringLiteral(" is hidden");
                return false;
            }
        }
        return true;
    };
    QObject* owner = nullptr;
    QString ownerPath;
    for (int i = 1; i <= parts.size(); ++i) {
        const QString path = parts.mid(0, i).join(u'.');
        QObject* o = ResolveObject(path, error);
        if (!o) return false;
        // The screen itself is judged by its reach; its rows and elements by whether they show.
        if ((i > 1 || seg.index >= 0) && !Tappable(o)) {
            *error = path + QStringLiteral(" is hidden");
            return false;
        }
        if (owner && !gated(owner, ownerPath, parts[i - 1].section(u'[', 0, 0).toLatin1())) return false;
        owner = o;
        ownerPath = path;
    }
    return member.isEmpty() || gated(owner, ownerPath, member);
}

bool ObjectRegistry::CheckTap(const Tap& tap, QString* error) {
    return !tapGate || tapGate(tap, error);
}

}  // namespace jcyl
