#include "platform/web/WebDevice.h"

#include <emscripten.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/web/WebPage.h"

namespace jcyl::platform {

namespace {

// clang-format off
EM_JS(void, jcyl_keep_awake, (int on), {
    var state = Module['jcylWakeLock'] = Module['jcylWakeLock'] || {wanted: false, lock: null};
    state.wanted = !!on;
    var request = function() {
        if (!state.wanted || state.lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
        navigator.wakeLock.request('screen').then(function(lock) {
            state.lock = lock;
            lock.addEventListener('release', function() { state.lock = null; });
        }).catch(function() {});
    };
    if (!state.listening) {
        state.listening = true;
        // The browser lets the lock go whenever the page hides; it is taken again when it shows.
        document.addEventListener('visibilitychange', request);
    }
    if (state.wanted) request(); else if (state.lock) state.lock.release();
});
// clang-format on

}  // namespace

QDate WebDevice::Today() const {
    return QDate::currentDate();
}

QString WebDevice::VersionText() const {
    return QStringLiteral(JCYL_VERSION);
}

QSize WebDevice::ScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1080, 1920);
}

void WebDevice::SetKeepAwake(bool keepAwake) {
    jcyl_keep_awake(keepAwake ? 1 : 0);
}

void WebDevice::OpenUrl(const QString& url) {
    openedUrls_.append(url);
    WebPage::Open(url);
}

void WebDevice::Quit() {
    QTimer::singleShot(0, [this] {
        if (onQuit) onQuit();
    });
}

}  // namespace jcyl::platform
