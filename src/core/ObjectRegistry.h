#pragma once
// The screens and services that the text driver reaches by name ("MainPanel", "SelectPanel"), and the
// lists of rows it indexes ("PreCunDangItem[2]"), so that `call`, `get` and `set` work on the same objects
// the views show. Each name says when a player can reach it: the driver reads anything, but only presses
// what a tap could reach.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>

namespace jcyl {

class ObjectRegistry {
  public:
    // Whether a tap can reach the object now (its screen is shown and nothing covers it).
    using Reach = std::function<bool()>;

    // A name while it lives: destroying it forgets the name.
    class Registration {
      public:
        Registration() = default;
        explicit Registration(QString name) : name_(std::move(name)) {}
        Registration(Registration&& other) noexcept : name_(std::exchange(other.name_, QString())) {}
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

      private:
        QString name_;
    };

    [[nodiscard]] static Registration Register(const QString& name, QObject* object, Reach reach);
    // Name[i] is row i of the QList<QObject*> property `property` of owner; a row is reached while
    // `reach` holds and the row itself is visible.
    [[nodiscard]] static Registration RegisterList(const QString& name, QObject* owner, const char* property,
                                                   Reach reach);

    // An object by path: a registered name or a property of GameManager, then properties, each segment
    // optionally indexed into a list ("SelectPanel.buttonTextList[1]"). Null with a message when unknown.
    static QObject* ResolveObject(const QString& path, QString* error);
    // A property value by path; the last segment names the property.
    static bool ResolveValue(const QString& path, QVariant* value, QString* error);
    // Whether a player could tap `member` (a handler or an element) of the object at objectPath: the
    // registered screen is reachable, its row and every element on the way are visible (and enabled, for
    // buttons), and so are the elements that an owner names for a member with Q_CLASSINFO(member,
    // "group,button"). False with a message naming the screen.
    static bool CheckReach(const QString& objectPath, const QByteArray& member, QString* error);

    // One press the driver is about to make: a handler with its arguments (`press K` is the dialog's
    // OnButtonClick(K); typing is `set`).
    struct Tap {
        const QObject* object = nullptr;
        QByteArray member;
        QVariantList args;
    };
    // A screen that lets only some presses through while it shows (the beginner's guide's mask) says so
    // here: false with a message refuses the press. Empty lets everything through.
    using TapGate = std::function<bool(const Tap& tap, QString* error)>;
    static TapGate tapGate;
    // Whether the gate lets the press through; asked after CheckReach, once the arguments are known.
    static bool CheckTap(const Tap& tap, QString* error);

  private:
    struct Entry {
        QPointer<QObject> object;  // the object, or the owner of a list
        QByteArray listProperty;   // empty for a single object
        Reach reach;
    };
    static void Unregister(const QString& name);
    static std::map<QString, Entry> entries_;
};

}  // namespace jcyl
