#include "platform/headless/LoopbackHttp.h"

#include <QHostAddress>
#include <QNetworkProxy>

namespace jcyl::platform {

LoopbackHttp::LoopbackHttp(const Settings& settings, QObject* parent) : NetworkHttp(settings, parent) {
    // A proxy from the environment would carry a loopback request elsewhere.
    SetProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

bool LoopbackHttp::Admits(const QUrl& url, QString* why) const {
    const QHostAddress address(url.host());
    if (!address.isNull() && address.isLoopback()) return NetworkHttp::Admits(url, why);
    *why = QStringLiteral("only loopback addresses are reached without a window, not ") + url.host();
    return false;
}

}  // namespace jcyl::platform
