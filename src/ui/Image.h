#pragma once
// A picture element of a screen: the game's resource name ("YiYuanDengJi/3") and the URL the views load.

#include <QObject>
#include <QString>

#include "platform/Resources.h"

namespace jcyl::ui {

class Image : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url NOTIFY sourceChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

  public:
    explicit Image(QObject* parent = nullptr) : QObject(parent) {}

    const QString& source() const { return source_; }
    void setSource(const QString& source) {
        if (source_ == source) return;
        source_ = source;
        url_ = platform::Resources::ImageUrl(source);
        emit sourceChanged();
    }
    // Empty when the package holds no picture of that name.
    const QString& url() const { return url_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        emit visibleChanged();
    }

  signals:
    void sourceChanged();
    void visibleChanged();

  private:
    QString source_;
    QString url_;
    bool visible_ = true;
};

}  // namespace jcyl::ui
