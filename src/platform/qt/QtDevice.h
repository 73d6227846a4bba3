#pragma once
// The device under the window: the system clock (or the date given with --today), the screen, the
// browser (not offscreen, where nobody could look at it; the addresses are recorded all the same) and
// quitting the application.

#include <QDate>
#include <optional>

#include "platform/Device.h"

namespace jcyl::platform {

class QtDevice : public Device {
  public:
    explicit QtDevice(std::optional<QDate> today = std::nullopt, bool opensBrowser = true)
        : today_(today), opensBrowser_(opensBrowser) {}
    QDate Today() const override;
    QString VersionText() const override;
    QSize ScreenSize() const override;
    void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void OpenUrl(const QString& url) override;
    void Quit() override;
    QStringList OpenedUrls() const override { return openedUrls_; }
    bool QuitRequested() const override { return quitRequested_; }

  private:
    std::optional<QDate> today_;
    bool opensBrowser_;
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    QStringList openedUrls_;
};

}  // namespace jcyl::platform
