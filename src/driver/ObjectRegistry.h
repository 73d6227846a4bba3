#pragma once
// The screens and services that the text driver reaches by name ("MainPanel", "SelectPanel"), and the
// lists of rows it indexes ("PreCunDangItem[2]"), so that `call`, `get` and `set` work on the same objects
// the views show.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>

namespace jcyl::driver {

class ObjectRegistry {
  public:
    static void Register(const QString& name, QObject* object);
    // Name[i] is row i of the QList<QObject*> property `property` of owner.
    static void RegisterList(const QString& name, QObject* owner, const char* property);
    static void Unregister(const QString& name);

    // An object by path: a registered name or a property of GameManager, then properties, each segment
    // optionally indexed into a list ("SelectPanel.buttonTextList[1]"). Null with a message when unknown.
    static QObject* ResolveObject(const QString& path, QString* error);
    // A property value by path; the last segment names the property.
    static bool ResolveValue(const QString& path, QVariant* value, QString* error);

  private:
    struct ListEntry {
        QPointer<QObject> owner;
        QByteArray property;
    };
    static std::map<QString, QPointer<QObject>> objects_;
    static std::map<QString, ListEntry> lists_;
};

}  // namespace jcyl::driver
