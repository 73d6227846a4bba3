#pragma once
// The scheduled and random events of the day loop, put into its dispatch tables by the program's
// composition: the monthly payment, the logistics budget, developer funds, the compensation demand,
// bankruptcy, the random-event draw with the event kinds it walks, and the yearly calendar (exams,
// scrapping, the monthly report, patents, the grade evaluation, the year-end bonus). The events have no
// screens of their own; they ask through the decision dialog.

#include "core/Composition.h"

namespace jcyl {

class GameManager;

class EventHandlers : public jcyl::Composition {
    Q_OBJECT

  public:
    explicit EventHandlers(GameManager& gameManager);
    ~EventHandlers() override;
};

}  // namespace jcyl
