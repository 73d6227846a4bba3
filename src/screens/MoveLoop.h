#pragma once
// The back-and-forth mover: it sways an element between its rest position and rest + moveDir at a steady
// speed, for as long as it runs. Purely decorative.

#include <QPointF>

#include "platform/Scheduler.h"

namespace jcyl {

namespace ui {
class Group;
}

class MoveLoop {
  public:
    MoveLoop(ui::Group* element, QPointF moveDir, float moveSpeed = 100);
    ~MoveLoop();
    MoveLoop(const MoveLoop&) = delete;
    MoveLoop& operator=(const MoveLoop&) = delete;

    // The element's position now becomes the rest position; the first target is the far end.
    void Start();
    // Puts the element back at rest, so that a later start sways around the same place.
    void Stop();
    bool IsRunning() const { return handle_ != 0; }

    QPointF moveDir;
    float moveSpeed = 100;
    QPointF restPosition;
    QPointF farPosition;
    QPointF targetPosition;

  private:
    platform::Task Move();

    ui::Group* element_;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
