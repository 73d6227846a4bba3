#pragma once
// The device the game runs on: clock, identity, screen and a few system actions.

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

namespace jcyl::platform {

class Device {
  public:
    virtual ~Device() = default;
    virtual QDate Today() const = 0;
    // The game's own identifier of this device (platform/DeviceId), never the machine's id; set by the
    // program's composition once the data folder is known.
    const QString& UniqueId() const { return uniqueId_; }
    void SetUniqueId(const QString& id) { uniqueId_ = id; }
    virtual QString VersionText() const = 0;
    virtual QSize ScreenSize() const = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void OpenUrl(const QString& url) = 0;
    virtual void Quit() = 0;
    // The addresses opened in this run, in order, and whether the program was asked to quit: what the
    // driver reads of the device.
    virtual QStringList OpenedUrls() const = 0;
    virtual bool QuitRequested() const = 0;

  private:
    QString uniqueId_;
};

}  // namespace jcyl::platform
