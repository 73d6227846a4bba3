#include "platform/NetworkHttp.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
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
// The status line and headers of an answer, and what a chunked body may add to its limit in chunk lines.
constexpr qsizetype kHeadLimit = 16 * 1024;
constexpr qsizetype kChunkLines = 16 * 1024;

// An answer split at the end of its headers.
struct Answer {
    bool headComplete = false;
    int status = 0;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

Answer Split(const QByteArray& received) {
    Answer answer;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) return answer;
    answer.headComplete = true;
    const QList<QByteArray> lines = received.left(end).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    if (statusLine.size() >= 2 && statusLine[0].startsWith("HTTP/1.")) answer.status = statusLine[1].toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            answer.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                  lines[i].mid(colon + 1).trimmed());
    }
    answer.body = received.mid(end + 4);
    return answer;
}

// The most of an answer ever read: one byte past the most a request accepts, so that a larger one shows.
qint64 ReadCap(qint64 limit) {
    return kHeadLimit + limit + kChunkLines + 1;
}

bool Chunked(const Answer& answer) {
    return answer.headers.value("transfer-encoding").toLower().contains("chunked");
}

// A chunked body put together; false when it is malformed or not yet whole.
bool Dechunk(const QByteArray& chunked, QByteArray* body) {
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = chunked.indexOf("\r\n", at);
        if (lineEnd < 0) return false;
        bool ok = false;
        const qint64 size = chunked.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) return false;
        at = lineEnd + 2;
        if (size == 0) return true;
        if (chunked.size() < at + size + 2) return false;
        body->append(chunked.mid(at, size));
        at += size + 2;
    }
}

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

QByteArray NetworkHttp::RequestBytes(const QUrl& url, const QByteArray* form) {
    QByteArray bytes = (form ? "POST " : "GET ") + url.path(QUrl::FullyEncoded).toLatin1() +
                       " HTTP/1.0\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() +
                       "\r\nUser-Agent: jcyl/" JCYL_VERSION "\r\n";
    if (form)
        bytes += "Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(form->size()) + "\r\n";
    bytes += "\r\n";
    if (form) bytes += *form;
    return bytes;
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
    const bool tls = url.scheme() == QLatin1String("https");
    if (tls && !QSslSocket::supportsSsl()) {
        FailLater(QStringLiteral("no TLS library for ") + url.toString(), std::move(done));
        return;
    }
    QAbstractSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setProxy(proxy_);
    // What the socket holds unread stays bounded, whatever a server sends.
    socket->setReadBufferSize(64 * 1024);
    ++pending_;
    ++sent_;
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    const int timeoutMs = settings_.HttpTimeoutMs();
    requests_[socket] =
        Request{kind, kind == Kind::Image ? kImageLimit : kTextLimit, std::move(done), {}, {}, timer};
    connect(timer, &QTimer::timeout, this, [this, socket, timeoutMs] {
        Cut(socket, QStringLiteral("no answer within %1 ms").arg(timeoutMs));
    });
    connect(socket, &QAbstractSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { Finish(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) {
                // The server closing the connection ends an HTTP/1.0 answer.
                if (error == QAbstractSocket::RemoteHostClosedError)
                    Finish(socket);
                else
                    Cut(socket, socket->errorString());
            });
    const quint16 port = static_cast<quint16>(url.port(tls ? 443 : 80));
    if (tls)
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);
    // Written once the connection (and for https its encryption) stands.
    socket->write(RequestBytes(url, form));
    timer->start(timeoutMs);
}

void NetworkHttp::OnReadyRead(QAbstractSocket* socket) {
    auto it = requests_.find(socket);
    if (it == requests_.end()) return;
    Request& r = it->second;
    r.received += socket->read(ReadCap(r.limit) - r.received.size());
    const Answer answer = Split(r.received);
    if (!answer.headComplete) {
        if (r.received.size() > kHeadLimit)
            Cut(socket, QStringLiteral("the answer's headers are larger than %1 bytes").arg(kHeadLimit));
        return;
    }
    bool known = false;
    const qint64 length = answer.headers.value("content-length").toLongLong(&known);
    const bool chunked = Chunked(answer);
    // The read stops at the cap, which lies past this bound: a larger answer is always cut here.
    if ((known && length > r.limit) || answer.body.size() > r.limit + (chunked ? kChunkLines : 0)) {
        Cut(socket, TooLarge(r.limit));
        return;
    }
    // A server that keeps the connection open has still said how much it sends.
    if (known && !chunked && answer.body.size() >= length) Finish(socket);
}

void NetworkHttp::Cut(QAbstractSocket* socket, const QString& failure) {
    auto it = requests_.find(socket);
    if (it == requests_.end()) return;
    it->second.failure = failure;
    Finish(socket);
}

void NetworkHttp::Finish(QAbstractSocket* socket) {
    auto it = requests_.find(socket);
    if (it == requests_.end()) return;
    Request r = std::move(it->second);
    requests_.erase(it);
    r.timer->stop();
    disconnect(socket, nullptr, this, nullptr);
    if (r.failure.isEmpty()) r.received += socket->read(ReadCap(r.limit) - r.received.size());
    socket->abort();
    // The socket goes once its own signal has returned.
    QMetaObject::invokeMethod(
        this, [socket] { delete socket; }, Qt::QueuedConnection);

    Reply result;
    const Answer answer = Split(r.received);
    bool known = false;
    const qint64 length = answer.headers.value("content-length").toLongLong(&known);
    QByteArray body;
    const bool chunked = Chunked(answer);
    if (!r.failure.isEmpty()) {
        result.error = r.failure;
    } else if (!answer.headComplete || answer.status == 0) {
        result.error = QStringLiteral("the server's answer is not HTTP");
    } else if (answer.status >= 300 && answer.status < 400) {
        result.error = QStringLiteral("HTTP %1: the redirect to %2 is not followed")
                           .arg(answer.status)
                           .arg(QString::fromLatin1(answer.headers.value("location")));
    } else if (answer.status < 200 || answer.status >= 300) {
        result.error = QStringLiteral("HTTP %1").arg(answer.status);
    } else if (chunked ? !Dechunk(answer.body, &body) : known && answer.body.size() < length) {
        result.error = QStringLiteral("the answer was cut short");
    } else {
        if (!chunked) body = known ? answer.body.left(length) : answer.body;
        if (body.size() > r.limit) {
            result.error = TooLarge(r.limit);
        } else if (r.kind == Kind::Text) {
            result.ok = true;
            result.text = QString::fromUtf8(body);
        } else {
            QBuffer buffer(&body);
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
    for (auto& [socket, request] : requests_) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        delete socket;
    }
    requests_.clear();
    pending_ = 0;
}

}  // namespace jcyl::platform
