#include "BrowserSvg.h"

#include <emscripten.h>

#include <QFile>
#include <QHash>
#include <QImage>

extern "C" {
EMSCRIPTEN_KEEPALIVE void jcyl_svg_drawn(int token, const unsigned char* rgba, int width, int height);
}

namespace jcyl::qml {

namespace {

QHash<int, BrowserSvgResponse*>& Waiting() {
    static QHash<int, BrowserSvgResponse*> waiting;
    return waiting;
}
int nextToken = 1;

// clang-format off
// Draws the SVG text at width × height in device pixels (Qt asks for the item's size times the pixel
// ratio; 0 for the picture's own size, the ratio applied as Qt expects of a scalable picture, and its
// proportions kept when only one side is given) and answers with the pixels, copied into the module's
// memory.
EM_JS(void, jcyl_svg_draw, (int token, const char* svg, int length, int width, int height), {
    var text = UTF8ToString(svg, length);
    var url = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
    var image = new Image();
    var answer = function(data, w, h) {
        URL.revokeObjectURL(url);
        if (!data) { _jcyl_svg_drawn(token, 0, 0, 0); return; }
        var ptr = _malloc(data.length);
        HEAPU8.set(data, ptr);
        _jcyl_svg_drawn(token, ptr, w, h);
        _free(ptr);
    };
    image.onload = function() {
        var w = width, h = height;
        var ratio = window.devicePixelRatio || 1;
        var nw = (image.naturalWidth || 0) * ratio, nh = (image.naturalHeight || 0) * ratio;
        if (w <= 0 && h <= 0) { w = nw; h = nh; }
        else if (w <= 0) w = nh > 0 ? Math.round(nw * h / nh) : h;
        else if (h <= 0) h = nw > 0 ? Math.round(nh * w / nw) : w;
        // No picture needs more pixels than the page shows: a background asked for at the layout's
        // full 1080 x 1920 times the pixel ratio is drawn at the page's size, and stretched by its item.
        var most = Math.min(1, window.innerWidth * ratio / w, window.innerHeight * ratio / h);
        if (most > 0 && most < 1) { w = Math.round(w * most); h = Math.round(h * most); }
        if (w <= 0 || h <= 0) { answer(null); return; }
        var canvas = document.createElement("canvas");
        canvas.width = w;
        canvas.height = h;
        var context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, w, h);
        answer(context.getImageData(0, 0, w, h).data, w, h);
    };
    image.onerror = function() { answer(null); };
    image.src = url;
});
// clang-format on

}  // namespace

QUrl BrowserSvgUrls::intercept(const QUrl& url, DataType type) {
    if (type != UrlString || url.scheme() != QLatin1String("qrc") ||
        !url.path().endsWith(QLatin1String(".svg")))
        return url;
    QUrl svg;
    svg.setScheme(QStringLiteral("image"));
    svg.setHost(QStringLiteral("svg"));
    svg.setPath(url.path());
    return svg;
}

QQuickImageResponse* BrowserSvgProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    return new BrowserSvgResponse(id, requestedSize);
}

BrowserSvgResponse::BrowserSvgResponse(const QString& id, const QSize& requestedSize) : token_(nextToken++) {
    QFile file(QStringLiteral(":") + (id.startsWith(u'/') ? id : QStringLiteral("/") + id));
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("no picture ") + id;
        // Answered after the caller has connected to finished().
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
        return;
    }
    const QByteArray svg = file.readAll();
    Waiting().insert(token_, this);
    jcyl_svg_draw(token_, svg.constData(), static_cast<int>(svg.size()), std::max(0, requestedSize.width()),
                  std::max(0, requestedSize.height()));
}

BrowserSvgResponse::~BrowserSvgResponse() {
    Waiting().remove(token_);
}

QQuickTextureFactory* BrowserSvgResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

void BrowserSvgResponse::Drawn(const unsigned char* rgba, int width, int height) {
    Waiting().remove(token_);
    if (rgba && width > 0 && height > 0)
        image_ = QImage(rgba, width, height, width * 4, QImage::Format_RGBA8888).copy();
    else
        error_ = QStringLiteral("the browser could not draw the picture");
    emit finished();
}

}  // namespace jcyl::qml

void jcyl_svg_drawn(int token, const unsigned char* rgba, int width, int height) {
    if (jcyl::qml::BrowserSvgResponse* response = jcyl::qml::Waiting().value(token))
        response->Drawn(rgba, width, height);
}
