#pragma once
// Frame times of a window as its screen shows them, for the frame benchmark (bench/frames.sh): the time
// between frames swapped, and the GUI thread's time in each step of the game's frame loop, split into the
// steps that ran a day and all of them. The same probe times the game and the trivial scene beside it.

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <vector>

class QQuickWindow;

namespace jcyl::qml {

class FrameProbe : public QObject {
  public:
    explicit FrameProbe(QQuickWindow* window);

    // Counts from now on.
    void Start();
    // One step of the frame loop took ns on the GUI thread; dayRan when a game day was run in it.
    void AddTick(qint64 ns, bool dayRan);
    // frames, the share over 16.7 ms and over 33.3 ms, the intervals' and ticks' p50/p99/max (ms).
    QJsonObject Report() const;

  private:
    QElapsedTimer clock_;
    qint64 last_ = -1;
    std::vector<double> intervalsMs_;
    std::vector<double> ticksMs_;
    std::vector<double> dayTicksMs_;
};

}  // namespace jcyl::qml
