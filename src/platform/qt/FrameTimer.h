#pragma once
// The window's frame loop: steps the scheduler once per frame with the real time that has passed, at most
// 16 ms after the step before. Qt waits in whole milliseconds, rounded up from the moment it works the
// wait out, so a repeating timer fires up to 1 ms late by however long the work before the wait took: a
// frame that the step caused then followed the last one by more than 16.7 ms. The timer is one-shot and
// armed afresh whenever the window has shown a frame, the last thing before the loop waits, so that the
// next step comes no later than 16 ms after this one.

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
    // Waits for what is left of the 16 ms since the last step, in whole milliseconds from now.
    void Arm();

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastTickNs_ = 0;
    bool running_ = false;
    std::function<void(qint64)> observer_;
};

}  // namespace jcyl::platform
