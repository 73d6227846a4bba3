#pragma once
// The device in the browser: the page's clock and screen, the screen kept awake while the page shows
// (the Screen Wake Lock API, where there is one), addresses opened in new tabs, and quitting, which a page
// cannot do: the game starts over from its first screen instead (the consent screen or the save slots).

#include <QStringList>
#include <functional>

#include "platform/Device.h"

namespace jcyl::platform {

class WebDevice : public Device {
  public:
    QDate Today() const override;
    QString VersionText() const override;
    QSize ScreenSize() const override;
    void SetKeepAwake(bool keepAwake) override;
    void OpenUrl(const QString& url) override;
    // Runs the quit handler on the next pass of the event loop, outside the dialog's answer.
    void Quit() override;
    QStringList OpenedUrls() const override { return openedUrls_; }
    bool QuitRequested() const override { return false; }

    std::function<void()> onQuit;

  private:
    QStringList openedUrls_;
};

}  // namespace jcyl::platform
