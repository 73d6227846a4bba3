#include "platform/NetworkHttp.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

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

QString TooLarge(qint64 limit) {
    return QStringLiteral("the answer is larger than %1 bytes").arg(limit);
}

// Icons are small; a picture that claims more than this many pixels a side is refused before decoding.
constexpr int kMaxImageSide = 4096;

}  // namespace

NetworkHttp::NetworkHttp(const Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {}

NetworkHttp::~NetworkHttp() {
    CancelAll();
}

QUrl NetworkHttp::Address(Settings::Server server, const QString& path, QString* why) const {
    const QString base = settings_.ServerBase(server);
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

bool NetworkHttp::Admits(const QUrl&, QString*) const {
    return true;
}

void NetworkHttp::GetText(Settings::Server server, const QString& path, Done done) {
    Send(Kind::Text, server, path, nullptr, std::move(done));
}

void NetworkHttp::GetImage(Settings::Server server, const QString& path, Done done) {
    Send(Kind::Image, server, path, nullptr, std::move(done));
}

void NetworkHttp::PostForm(Settings::Server server, const QString& path, const Fields& fields, Done done) {
    QByteArray form;
    for (const auto& [name, value] : fields) {
        if (!form.isEmpty()) form += '&';
        form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    Send(Kind::Text, server, path, &form, std::move(done));
}

void NetworkHttp::FailLater(const QString& error, Done done) {
    ++pending_;
    QMetaObject::invokeMethod(
        this,
        [this, generation = generation_, error, done = std::move(done)] {
            if (generation != generation_) return;
            --pending_;
            Reply reply;
            reply.error = error;
            if (done) done(reply);
        },
        Qt::QueuedConnection);
}

void NetworkHttp::Send(Kind kind, Settings::Server server, const QString& path, const QByteArray* form,
                       Done done) {
    QString why;
    const QUrl url = Address(server, path, &why);
    if (!url.isValid() || !Admits(url, &why)) {
        FailLater(QStringLiteral("refused: ") + why, std::move(done));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("jcyl/" JCYL_VERSION));
    QNetworkReply* reply = nullptr;
    if (form) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        reply = manager_.post(request, *form);
    } else {
        reply = manager_.get(request);
    }
    ++pending_;
    ++sent_;
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    const int timeoutMs = settings_.HttpTimeoutMs();
    requests_[reply] =
        Request{kind, kind == Kind::Image ? kImageLimit : kTextLimit, std::move(done), {}, {}, timer};
    connect(timer, &QTimer::timeout, this, [this, reply, timeoutMs] {
        Cut(reply, QStringLiteral("no answer within %1 ms").arg(timeoutMs));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        auto it = requests_.find(reply);
        if (it != requests_.end() &&
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > it->second.limit)
            Cut(reply, TooLarge(it->second.limit));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
    timer->start(timeoutMs);
}

void NetworkHttp::OnReadyRead(QNetworkReply* reply) {
    auto it = requests_.find(reply);
    if (it == requests_.end() || !it->second.failure.isEmpty()) return;
    Request& r = it->second;
    r.body += reply->read(r.limit + 1 - r.body.size());
    if (r.body.size() > r.limit) Cut(reply, TooLarge(r.limit));
}

void NetworkHttp::Cut(QNetworkReply* reply, const QString& failure) {
    auto it = requests_.find(reply);
    if (it == requests_.end()) return;
    it->second.failure = failure;
    reply->abort();
}

void NetworkHttp::OnFinished(QNetworkReply* reply) {
    auto it = requests_.find(reply);
    if (it == requests_.end()) return;
    Request r = std::move(it->second);
    requests_.erase(it);
    r.timer->stop();
    // The reply goes once its own signal has returned.
    QMetaObject::invokeMethod(
        this, [reply] { delete reply; }, Qt::QueuedConnection);

    Reply result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!r.failure.isEmpty()) {
        result.error = r.failure;
    } else if (status >= 300 && status < 400) {
        result.error = QStringLiteral("HTTP %1: the redirect to %2 is not followed")
                           .arg(status)
                           .arg(reply->header(QNetworkRequest::LocationHeader).toUrl().toString());
    } else if (status != 0 && (status < 200 || status >= 300)) {
        result.error = QStringLiteral("HTTP %1").arg(status);
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else {
        r.body += reply->read(r.limit + 1 - r.body.size());
        if (r.body.size() > r.limit) {
            result.error = TooLarge(r.limit);
        } else if (r.kind == Kind::Text) {
            result.ok = true;
            result.text = QString::fromUtf8(r.body);
        } else {
            QBuffer buffer(&r.body);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            if (size.isValid() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide)
                result.image = reader.read();
            result.ok = !result.image.isNull();
            if (!result.ok)
                result.error = QStringLiteral("the answer is not a picture of at most 4096 x 4096");
        }
    }
    if (r.done) r.done(result);
    --pending_;
}

void NetworkHttp::CancelAll() {
    ++generation_;
    for (auto& [reply, request] : requests_) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        delete reply;
    }
    requests_.clear();
    pending_ = 0;
}

}  // namespace jcyl::platform
