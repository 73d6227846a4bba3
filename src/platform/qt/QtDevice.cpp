#include "platform/qt/QtDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

namespace jcyl::platform {

QDate QtDevice::Today() const {
    return today_ ? *today_ : QDate::currentDate();
}

QString QtDevice::UniqueId() const {
    QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

QString QtDevice::VersionText() const {
    return QStringLiteral(JCYL_VERSION);
}

QSize QtDevice::ScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1080, 1920);
}

void QtDevice::OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

void QtDevice::Quit() {
    QCoreApplication::quit();
}

}  // namespace jcyl::platform
