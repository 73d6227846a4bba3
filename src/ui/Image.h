#pragma once
// A picture element of a screen: the game's resource name ("YiYuanDengJi/3") and the URL the views load,
// or a picture the game was given (an icon fetched from a server), which the views load as a data URL.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QBuffer>
#include <QImage>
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
    // Shows a picture that is not a resource: encoded afresh as PNG, at most kMaxPictureSide a side, so the
    // views never decode what came from outside. A null picture shows nothing.
    void setPicture(const QImage& picture) {
        source_.clear();
        url_.clear();
        if (!picture.isNull()) {
            const QImage small = picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide
                                     ? picture.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation)
                                     : picture;
            QByteArray png;
            QBuffer buffer(&png);
            if (buffer.open(QIODevice::WriteOnly) && small.save(&buffer, "PNG"))
                url_ = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        }
        emit sourceChanged();
    }
    static constexpr int kMaxPictureSide = 256;
    // Empty when the package holds no picture of that name.
    const QString& url() const { return url_; }

  signals:
    void sourceChanged();

  private:
    QString source_;
    QString url_;
};

}  // namespace jcyl::ui
