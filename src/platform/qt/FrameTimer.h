#pragma once
// The window's frame loop: steps the scheduler once per frame with the real time that has passed.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace jcyl::platform {

class Scheduler;

class FrameTimer : public QObject {
    Q_OBJECT

  public:
    explicit FrameTimer(Scheduler& scheduler, QObject* parent = nullptr);
    void Start();
    void Stop();
    // Told the GUI thread's nanoseconds of each step, once it is done (the frame benchmark).
    void SetTickObserver(std::function<void(qint64 ns)> observer) { observer_ = std::move(observer); }

  private:
    void Tick();

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::function<void(qint64)> observer_;
};

}  // namespace jcyl::platform
