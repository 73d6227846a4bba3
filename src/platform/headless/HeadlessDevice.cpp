/*
 * Takes the date once at construction, so it stays put past midnight.
 */
#include "platform/headless/HeadlessDevice.h"

namespace jcyl::platform {

HeadlessDevice::HeadlessDevice() : today_(QDate::currentDate()) {}

QString HeadlessDevice::VersionText() const {
    return QStringLiteral(JCYL_VERSION);
}

}  // namespace jcyl::platform
