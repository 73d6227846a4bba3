#pragma once
// What the driver reads of the browser's storage (`get WebStorage.flushes` through the page's test hook),
// for the browser tests and benchmarks: flushes done, chunks written, the last flush's time in IndexedDB,
// whether everything committed has reached it, and whether the browser refused it. Nothing here can be
// pressed.

#include <QObject>

#include "platform/web/WebStorage.h"

namespace jcyl::qml {

class WebStorageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(int flushes READ Flushes)
    Q_PROPERTY(qint64 chunksWritten READ ChunksWritten)
    Q_PROPERTY(double lastFlushMs READ LastFlushMs)
    Q_PROPERTY(bool settled READ Settled)
    Q_PROPERTY(bool refused READ Refused)

  public:
    int Flushes() const { return Storage().Flushes(); }
    qint64 ChunksWritten() const { return Storage().ChunksWritten(); }
    double LastFlushMs() const { return Storage().LastFlushMs(); }
    bool Settled() const { return Storage().Settled(); }
    bool Refused() const { return Storage().Refused(); }

  private:
    static const platform::WebStorage& Storage() { return platform::WebStorage::Instance(); }
};

}  // namespace jcyl::qml
