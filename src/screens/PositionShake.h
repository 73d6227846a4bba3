#pragma once
// A looping position shake of an element around its rest place: a fading zig-zag of a given strength,
// played forward and back for ever, linear in time. Decorative only, so it draws from a generator of its
// own and leaves the game's random draws untouched.

#include <QPointF>
#include <vector>

#include "platform/Scheduler.h"

namespace jcyl {

namespace ui {
class Group;
}

class PositionShake {
  public:
    // vibrato: shakes per second; randomness: degrees by which each swing may stray from the reverse
    // of the previous one.
    PositionShake(ui::Group* element, double duration, float strength, int vibrato, float randomness,
                  bool fadeOut);
    ~PositionShake();
    PositionShake(const PositionShake&) = delete;
    PositionShake& operator=(const PositionShake&) = delete;

    void PlayForever();
    void Stop();
    bool IsPlaying() const { return handle_ != 0; }

    // The offset from rest at time t of one forward run (0 to the duration).
    QPointF OffsetAt(double t) const;

  private:
    platform::Task Run();

    ui::Group* element_;
    double duration_;
    std::vector<QPointF> points_;   // the swings' ends; the last is the rest place
    std::vector<double> endTimes_;  // when each swing ends
    QPointF rest_;
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
