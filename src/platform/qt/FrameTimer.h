#pragma once
// The window's frame loop: steps the scheduler once per frame with the real time that has passed, at most
// 16 ms after the step before.
//
// Qt waits in whole milliseconds, rounded up from the moment it works the wait out, so a repeating timer
// fired up to 1 ms late by however long the work before the wait took, and the frame the step caused then
// followed the one before by more than 16.7 ms. The timer is one-shot and armed afresh whenever the window
// has shown a frame, the last thing before the loop waits.
//
// A step that resumes a task waiting a number of seconds (the day loop's day) costs more than one that only
// moves what moves every frame. It starts early by as long as such steps have lately taken, so that its
// frame still follows the one before in time; it may run its task up to that much ahead of the clock, and
// the next step gives the time back, so the game's time keeps to the real one.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QQuickWindow;

namespace jcyl::platform {

class Scheduler;

class FrameTimer : public QObject {
    Q_OBJECT

  public:
    // window: the window whose frames time the steps; none, and the steps follow each other alone.
    explicit FrameTimer(Scheduler& scheduler, QQuickWindow* window = nullptr, QObject* parent = nullptr);
    void Start();
    void Stop();
    // Told the GUI thread's nanoseconds of each step, once it is done (the frame benchmark).
    void SetTickObserver(std::function<void(qint64 ns)> observer) { observer_ = std::move(observer); }

  private:
    void Tick();
    // Waits for what is left until the next step, in whole milliseconds from now.
    void Arm();
    // Whether a step dt seconds after the last one resumes a task waiting a number of seconds.
    bool ResumesTimedTask(double dt) const;

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastTickNs_ = 0;
    // How long the steps that resumed a timed task have lately taken.
    qint64 timedStepNs_ = 0;
    // The game time a step ran ahead of the real time, given back by the next.
    double aheadSeconds_ = 0;
    bool early_ = false;
    bool running_ = false;
    std::function<void(qint64)> observer_;
};

}  // namespace jcyl::platform
