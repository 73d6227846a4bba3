#pragma once
// The device under the window: the system clock (or the date given with --today), the machine's id,
// the screen, the browser and quitting the application.

#include <QDate>
#include <optional>

#include "platform/Device.h"

namespace jcyl::platform {

class QtDevice : public Device {
  public:
    explicit QtDevice(std::optional<QDate> today = std::nullopt) : today_(today) {}
    QDate Today() const override;
    QString UniqueId() const override;
    QString VersionText() const override;
    QSize ScreenSize() const override;
    void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void OpenUrl(const QString& url) override;
    void Quit() override;

  private:
    std::optional<QDate> today_;
    bool keepAwake_ = false;
};

}  // namespace jcyl::platform
