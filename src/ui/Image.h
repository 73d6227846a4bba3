#pragma once
// A picture element of a screen: the game's resource name ("YiYuanDengJi/3") and the URL the views load.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include <QString>
#include "ui/Element.h"

#include "platform/Resources.h"

namespace jcyl::ui {

class Image : public jcyl::ui::Element {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiImage)
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url NOTIFY sourceChanged)

  public:
    explicit Image(QObject* parent = nullptr) : Element(parent) {}

    const QString& source() const { return source_; }
    void setSource(const QString& source) {
        if (source_ == source) return;
        source_ = source;
        url_ = platform::Resources::ImageUrl(source);
        emit sourceChanged();
    }
    // Empty when the package holds no picture of that name.
    const QString& url() const { return url_; }

  signals:
    void sourceChanged();

  private:
    QString source_;
    QString url_;
};

}  // namespace jcyl::ui
