#include "platform/qt/QtDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace jcyl::platform {

QDate QtDevice::Today() const {
    return today_ ? *today_ : QDate::currentDate();
}

QString QtDevice::VersionText() const {
    return QStringLiteral(JCYL_VERSION);
}

QSize QtDevice::ScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1080, 1920);
}

void QtDevice::OpenUrl(const QString& url) {
    openedUrls_.append(url);
    if (opensBrowser_) QDesktopServices::openUrl(QUrl(url));
}

void QtDevice::Quit() {
    quitRequested_ = true;
    QCoreApplication::quit();
}

}  // namespace jcyl::platform
