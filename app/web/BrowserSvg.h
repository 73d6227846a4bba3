#pragma once
// The game's SVG pictures in the browser build, drawn by the browser's own SVG renderer (Qt Svg is not
// built for the web): the views keep their qrc:/images/….svg addresses, which the engine's interceptor
// turns into image://svg/… for an asynchronous image provider; the provider hands the file to the page,
// which draws it on a canvas at the size the view asks for and gives back the pixels.

#include <QQmlAbstractUrlInterceptor>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>

namespace jcyl::qml {

class BrowserSvgUrls : public QQmlAbstractUrlInterceptor {
  public:
    QUrl intercept(const QUrl& url, DataType type) override;
};

class BrowserSvgProvider : public QQuickAsyncImageProvider {
  public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

class BrowserSvgResponse : public QQuickImageResponse {
  public:
    BrowserSvgResponse(const QString& id, const QSize& requestedSize);
    ~BrowserSvgResponse() override;
    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override { return error_; }
    // The page's answer: the pixels (RGBA, not premultiplied) or none.
    void Drawn(const unsigned char* rgba, int width, int height);

  private:
    int token_;
    QImage image_;
    QString error_;
};

}  // namespace jcyl::qml
