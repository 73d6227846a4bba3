#pragma once
// The usage-statistics service as the game meets it: started with an application id, a channel name and a
// custom parameter, then its data collection is started. No such service is used: this layer of our own
// stores nothing and sends nothing; it only remembers that it was started, for the driver to read.

#include <QObject>
#include <QString>

namespace jcyl::platform {

class UsageStatistics : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool started READ Started NOTIFY changed)
    Q_PROPERTY(bool collecting READ Collecting NOTIFY changed)
    Q_PROPERTY(QString appId READ AppId NOTIFY changed)
    Q_PROPERTY(QString channel READ Channel NOTIFY changed)

  public:
    using QObject::QObject;

    void Init(const QString& appId, const QString& channel, const QString& custom) {
        appId_ = appId;
        channel_ = channel;
        custom_ = custom;
        started_ = true;
        emit changed();
    }
    void StartCollection() {
        collecting_ = started_;
        emit changed();
    }

    bool Started() const { return started_; }
    bool Collecting() const { return collecting_; }
    const QString& AppId() const { return appId_; }
    const QString& Channel() const { return channel_; }

  signals:
    void changed();

  private:
    QString appId_;
    QString channel_;
    QString custom_;
    bool started_ = false;
    bool collecting_ = false;
};

}  // namespace jcyl::platform
