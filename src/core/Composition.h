#pragma once
// What every subsystem's composition shares. A composition builds its subsystem's screens and wires them
// into the game: the driver names of its screens, the openers other screens call, the references the
// root object keeps and its entries in the day's dispatch tables. Everything it sets is undone, in
// reverse order, when it goes away, so no shared file keeps a list of what to take down.

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "core/ObjectRegistry.h"

namespace jcyl {

class BasePanel;

class Composition : public QObject {
    Q_OBJECT

  public:
    explicit Composition(QObject* parent = nullptr) : QObject(parent) {}
    ~Composition() override;
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

  protected:
    // A modal screen: a player reaches it while it is the topmost open screen.
    void RegisterPanel(const QString& name, BasePanel* panel);
    // Any other object, reached while `reach` holds.
    void RegisterObject(const QString& name, QObject* object, ObjectRegistry::Reach reach);
    // Rows of a list property of a screen, reached while `reach` holds and the row shows.
    void RegisterList(const QString& name, QObject* owner, const char* property, ObjectRegistry::Reach reach);
    // Fills a slot (an opener, a root-object reference, a dispatch entry) until the composition goes away.
    template <typename T, typename V>
    void Set(T& slot, V&& value) {
        slot = std::forward<V>(value);
        undo_.emplace_back([&slot] { slot = T{}; });
    }

  private:
    std::vector<ObjectRegistry::Registration> registrations_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace jcyl
