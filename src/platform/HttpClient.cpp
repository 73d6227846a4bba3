#include "platform/HttpClient.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

namespace jcyl::platform {

namespace {

// The paths the game asks for are its own fixed names and checked icon names: plain segments only, so
// that no path can leave the server's folder or carry a query.
bool SafePath(const QString& path) {
    static const QRegularExpression segments(QStringLiteral("^[A-Za-z0-9._-]+(/[A-Za-z0-9._-]+)*$"));
    if (!segments.match(path).hasMatch()) return false;
    for (const QString& segment : path.split(u'/'))
        if (segment == QLatin1String(".") || segment == QLatin1String("..")) return false;
    return true;
}

QByteArray FormBody(const Http::Fields& fields) {
    QByteArray form;
    for (const auto& [name, value] : fields) {
        if (!form.isEmpty()) form += '&';
        form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return form;
}

}  // namespace

HttpClient::HttpClient(const Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {}

QUrl HttpClient::Address(const Settings& settings, Settings::Server server, const QString& path,
                         QString* why) {
    const QString base = settings.ServerBase(server);
    if (base.isEmpty()) {
        *why = QStringLiteral("no server is set (") + Settings::ServerKey(server) + u')';
        return QUrl();
    }
    QString relative = path;
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    if (!SafePath(relative)) {
        *why = QStringLiteral("not a plain path: ") + path;
        return QUrl();
    }
    const QUrl baseUrl(base, QUrl::StrictMode);
    const QUrl url(base + u'/' + relative, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != baseUrl.scheme() || url.host() != baseUrl.host() ||
        url.port() != baseUrl.port() || !url.userInfo().isEmpty()) {
        *why = QStringLiteral("not an address on ") + base + QStringLiteral(": ") + path;
        return QUrl();
    }
    return url;
}

QString HttpClient::TooLarge(qint64 limit) {
    return QStringLiteral("the answer is larger than %1 bytes").arg(limit);
}

Http::Reply HttpClient::FromBody(Kind kind, const QByteArray& body) {
    Reply reply;
    if (body.size() > Limit(kind)) {
        reply.error = TooLarge(Limit(kind));
    } else if (kind == Kind::Text) {
        reply.ok = true;
        reply.text = QString::fromUtf8(body);
    } else {
        QByteArray bytes = body;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide)
            reply.image = reader.read();
        reply.ok = !reply.image.isNull();
        if (!reply.ok) reply.error = QStringLiteral("the answer is not a picture of at most 4096 x 4096");
    }
    return reply;
}

bool HttpClient::Admits(const QUrl&, QString*) const {
    return true;
}

void HttpClient::GetText(Settings::Server server, const QString& path, Done done) {
    Request(Kind::Text, server, path, nullptr, std::move(done));
}

void HttpClient::GetImage(Settings::Server server, const QString& path, Done done) {
    Request(Kind::Image, server, path, nullptr, std::move(done));
}

void HttpClient::PostForm(Settings::Server server, const QString& path, const Fields& fields, Done done) {
    const QByteArray form = FormBody(fields);
    Request(Kind::Text, server, path, &form, std::move(done));
}

void HttpClient::Request(Kind kind, Settings::Server server, const QString& path, const QByteArray* form,
                         Done done) {
    QString why;
    const QUrl url = Address(settings_, server, path, &why);
    if (!url.isValid() || !Admits(url, &why)) {
        FailLater(QStringLiteral("refused: ") + why, std::move(done));
        return;
    }
    ++pending_;
    ++sent_;
    Send(kind, url, form, std::move(done));
}

void HttpClient::FailLater(const QString& error, Done done) {
    ++pending_;
    QMetaObject::invokeMethod(
        this,
        [this, generation = generation_, error, done = std::move(done)] {
            if (generation != generation_) return;
            Reply reply;
            reply.error = error;
            Complete(done, reply);
        },
        Qt::QueuedConnection);
}

void HttpClient::Complete(const Done& done, const Reply& reply) {
    if (done) done(reply);
    --pending_;
}

void HttpClient::CancelAll() {
    ++generation_;
    DropAll();
    pending_ = 0;
}

}  // namespace jcyl::platform
