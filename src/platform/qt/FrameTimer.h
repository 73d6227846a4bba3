#pragma once
// The window's frame loop: steps the scheduler once per frame with the real time that has passed.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace jcyl::platform {

class Scheduler;

class FrameTimer : public QObject {
    Q_OBJECT

  public:
    explicit FrameTimer(Scheduler& scheduler, QObject* parent = nullptr);
    void Start();
    void Stop();

  private:
    void Tick();

    Scheduler& scheduler_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace jcyl::platform
