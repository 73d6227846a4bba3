#pragma once
// The device the game runs on: clock, identity, screen and a few system actions.

#include <QDate>
#include <QSize>
#include <QString>

namespace jcyl::platform {

class Device {
  public:
    virtual ~Device() = default;
    virtual QDate Today() const = 0;
    virtual QString UniqueId() const = 0;
    virtual QString VersionText() const = 0;
    virtual QSize ScreenSize() const = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void OpenUrl(const QString& url) = 0;
    virtual void Quit() = 0;
};

}  // namespace jcyl::platform
