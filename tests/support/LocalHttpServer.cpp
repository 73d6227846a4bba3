#include "support/LocalHttpServer.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace jcyl::testing {

namespace {

// Lives in the server's thread: accepts, reads one request a connection, answers by the routes.
class Worker : public QObject {
  public:
    explicit Worker(std::shared_ptr<LocalHttpServer::Shared> shared) : shared_(std::move(shared)) {}

    // Runs in the worker's thread, because the server created here and its sockets must belong to
    // the thread whose event loop serves them. Port 0 lets the system pick a free port; a return
    // of 0 means that listening failed.
    quint16 Listen() {
        server_ = new QTcpServer(this);
        if (!server_->listen(QHostAddress::LocalHost, 0)) return 0;
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                // The worker becomes the owner, so sockets still open, such as stalled ones, go
                // when it is deleted.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return server_->serverPort();
    }

  private:
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        LocalHttpServer::Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = QString::fromLatin1(first.value(0));
        request.path = QString::fromLatin1(first.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qint64 length = request.headers.value("content-length").toLongLong();
        if (buffer.size() - end - 4 < length) return;
        request.body = buffer.mid(end + 4, length);
        buffers_.remove(socket);

        LocalHttpServer::Route route;
        bool known = false;
        {
            QMutexLocker lock(&shared_->mutex);
            shared_->requests.append(request);
            known = shared_->routes.contains(request.path);
            route = shared_->routes.value(request.path);
        }
        using Kind = LocalHttpServer::Route::Kind;
        if (!known) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (route.kind == Kind::Stall) {
            return;
        } else if (route.kind == Kind::Redirect) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + route.location.toUtf8() +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (route.kind == Kind::Raw || route.kind == Kind::RawKeptOpen) {
            socket->write(route.body);
            if (route.kind == Kind::RawKeptOpen) return;
        } else if (route.kind == Kind::Huge) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(64 * 1024, 'x');
            for (qint64 sent = 0; sent < route.bytes; sent += chunk.size())
                socket->write(chunk);
        } else {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(route.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + route.body);
        }
        socket->disconnectFromHost();
    }

    std::shared_ptr<LocalHttpServer::Shared> shared_;
    QTcpServer* server_ = nullptr;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace

// A pair without "=" is skipped, and of repeated names the last one wins.
QMap<QString, QString> LocalHttpServer::Request::Form() const {
    QMap<QString, QString> form;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0) continue;
        QByteArray name = pair.left(eq);
        QByteArray value = pair.mid(eq + 1);
        // Plus signs become spaces before the percent decoding; the other way round, an encoded
        // "%2B" would end up as a space as well.
        form[QUrl::fromPercentEncoding(name.replace('+', ' '))] =
            QUrl::fromPercentEncoding(value.replace('+', ' '));
    }
    return form;
}

LocalHttpServer::LocalHttpServer() : shared_(std::make_shared<Shared>()) {
    // Created without a parent, since an object with one can't be moved to another thread.
    auto* worker = new Worker(shared_);
    worker->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
    thread_.start();
    // The constructor blocks until Listen has returned, so port_ is set before anyone can ask for
    // the base URL.
    QMetaObject::invokeMethod(
        worker, [this, worker] { port_ = worker->Listen(); }, Qt::BlockingQueuedConnection);
}

LocalHttpServer::~LocalHttpServer() {
    thread_.quit();
    // The thread must have ended before its QThread member is destroyed; the worker is deleted as
    // the thread finishes.
    thread_.wait();
}

QString LocalHttpServer::BaseUrl() const {
    return port_ ? QStringLiteral("http://127.0.0.1:%1").arg(port_) : QString();
}

void LocalHttpServer::Serve(const QString& path, const QByteArray& body) {
    // Replaces any earlier route for the path and applies from the next request looked up.
    QMutexLocker lock(&shared_->mutex);
    shared_->routes[path] = Route{Route::Kind::Body, body, {}, 0};
}

void LocalHttpServer::ServeRaw(const QString& path, const QByteArray& answer, bool keepOpen) {
    QMutexLocker lock(&shared_->mutex);
    shared_->routes[path] = Route{keepOpen ? Route::Kind::RawKeptOpen : Route::Kind::Raw, answer, {}, 0};
}

void LocalHttpServer::Stall(const QString& path) {
    QMutexLocker lock(&shared_->mutex);
    shared_->routes[path] = Route{Route::Kind::Stall, {}, {}, 0};
}

void LocalHttpServer::Redirect(const QString& path, const QString& location) {
    QMutexLocker lock(&shared_->mutex);
    shared_->routes[path] = Route{Route::Kind::Redirect, {}, location, 0};
}

void LocalHttpServer::ServeHuge(const QString& path, qint64 bytes) {
    QMutexLocker lock(&shared_->mutex);
    shared_->routes[path] = Route{Route::Kind::Huge, {}, {}, bytes};
}

QByteArray LocalHttpServer::Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QList<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    QMutexLocker lock(&shared_->mutex);
    return shared_->requests;
}

int LocalHttpServer::CountOf(const QString& path) const {
    int n = 0;
    // Counts over a copy. Requests() takes the lock itself, so holding it here as well would
    // deadlock.
    for (const Request& r : Requests())
        n += r.path == path;
    return n;
}

}  // namespace jcyl::testing
