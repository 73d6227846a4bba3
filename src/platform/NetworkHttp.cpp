#include "platform/NetworkHttp.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace jcyl::platform {

namespace {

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

NetworkHttp::NetworkHttp(const Settings& settings, QObject* parent) : HttpClient(settings, parent) {}

NetworkHttp::~NetworkHttp() {
    CancelAll();
}

QByteArray NetworkHttp::RequestBytes(const QUrl& url, const QByteArray* form) {
    QByteArray bytes = (form ? "POST " : "GET ") + url.path(QUrl::FullyEncoded).toLatin1() +
                       " HTTP/1.0\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() +
                       "\r\nUser-Agent: jcyl/" JCYL_VERSION "\r\n";
    if (form)
        bytes +=
            "Content-Type: " + kFormType + "\r\nContent-Length: " + QByteArray::number(form->size()) + "\r\n";
    bytes += "\r\n";
    if (form) bytes += *form;
    return bytes;
}

bool NetworkHttp::Admits(const QUrl& url, QString* why) const {
    if (url.scheme() == QLatin1String("https") && !QSslSocket::supportsSsl()) {
        *why = QStringLiteral("no TLS library for ") + url.toString();
        return false;
    }
    return true;
}

void NetworkHttp::Send(Kind kind, const QUrl& url, const QByteArray* form, Done done) {
    const bool tls = url.scheme() == QLatin1String("https");
    QAbstractSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setProxy(proxy_);
    // What the socket holds unread stays bounded, whatever a server sends.
    socket->setReadBufferSize(64 * 1024);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    const int timeoutMs = settings_.HttpTimeoutMs();
    requests_[socket] = Request{kind, Limit(kind), std::move(done), {}, {}, timer};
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
        result = FromBody(r.kind, body);
    }
    Complete(r.done, result);
}

void NetworkHttp::DropAll() {
    for (auto& [socket, request] : requests_) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        delete socket;
    }
    requests_.clear();
}

}  // namespace jcyl::platform
