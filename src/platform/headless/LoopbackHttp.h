#pragma once
// The HTTP service of tests and jcyl-cli: as the window's, but it reaches only loopback addresses (a
// literal 127.x.x.x or ::1) and refuses any other before a socket is opened, so no headless run ever
// talks to the world.

#include "platform/NetworkHttp.h"

namespace jcyl::platform {

class LoopbackHttp : public NetworkHttp {
    Q_OBJECT

  public:
    explicit LoopbackHttp(const Settings& settings, QObject* parent = nullptr);

  protected:
    bool Admits(const QUrl& url, QString* why) const override;
};

}  // namespace jcyl::platform
