#pragma once
// What the driver reads of the device (`get Device.openedUrls`, `get Device.uniqueId`): the addresses opened
// in this run and the game's own identifier of the device. Nothing here can be pressed.

#include <QObject>
#include <QStringList>

#include "platform/Device.h"

namespace jcyl::driver {

class DeviceObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ OpenedUrls)
    Q_PROPERTY(QString uniqueId READ UniqueId)
    Q_PROPERTY(bool quitRequested READ QuitRequested)

  public:
    explicit DeviceObject(const platform::Device& device, QObject* parent = nullptr)
        : QObject(parent), device_(device) {}

    QStringList OpenedUrls() const { return device_.OpenedUrls(); }
    QString UniqueId() const { return device_.UniqueId(); }
    bool QuitRequested() const { return device_.QuitRequested(); }

  private:
    const platform::Device& device_;
};

}  // namespace jcyl::driver
