#pragma once
// The device of tests and jcyl-cli: a settable date, a fixed screen, and actions that are only recorded.

#include <QStringList>

#include "platform/Device.h"

namespace jcyl::platform {

class HeadlessDevice : public Device {
  public:
    HeadlessDevice();
    QDate Today() const override { return today_; }
    QString VersionText() const override;
    QSize ScreenSize() const override { return screenSize_; }
    void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void OpenUrl(const QString& url) override { openedUrls_.append(url); }
    void Quit() override { quitRequested_ = true; }

    void SetToday(const QDate& today) { today_ = today; }
    void SetScreenSize(const QSize& size) { screenSize_ = size; }
    bool KeepAwake() const { return keepAwake_; }
    bool QuitRequested() const override { return quitRequested_; }
    QStringList OpenedUrls() const override { return openedUrls_; }

  private:
    QDate today_;
    QSize screenSize_{1080, 1920};
    bool keepAwake_ = false;
    bool quitRequested_ = false;
    QStringList openedUrls_;
};

}  // namespace jcyl::platform
