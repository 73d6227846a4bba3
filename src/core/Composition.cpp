/*
 * Keeps what a composition has registered and filled, and takes it back on destruction. Slots are
 * emptied before the registrations go, and both happen before QObject deletes the children they
 * may point to.
 */
#include "core/Composition.h"

#include "core/BasePanel.h"

namespace jcyl {

Composition::~Composition() {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        (*it)();
    // A vector's own destruction order is unspecified; popping from the back guarantees last made,
    // first dropped.
    while (!registrations_.empty())
        registrations_.pop_back();
}

void Composition::RegisterPanel(const QString& name, BasePanel* panel) {
    RegisterObject(name, panel, [panel] { return panel->IsTopmost(); });
}

void Composition::RegisterObject(const QString& name, QObject* object, ObjectRegistry::Reach reach) {
    registrations_.push_back(ObjectRegistry::Register(name, object, std::move(reach)));
}

void Composition::RegisterList(const QString& name, QObject* owner, const char* property,
                               ObjectRegistry::Reach reach) {
    registrations_.push_back(ObjectRegistry::RegisterList(name, owner, property, std::move(reach)));
}

}  // namespace jcyl
