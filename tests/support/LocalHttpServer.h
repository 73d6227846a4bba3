#pragma once
// A small HTTP server for tests, on 127.0.0.1 and a free port only, in a thread of its own so that it
// answers while a test waits for a program it started. It serves fixed answers by path, records every
// request it receives, and can stall (never answer), redirect, or send 5 MB.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>
#include <memory>

namespace jcyl::testing {

class LocalHttpServer {
  public:
    struct Request {
        QString method;
        QString path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        // The body as a form: name → value, percent-decoded as UTF-8.
        QMap<QString, QString> Form() const;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT"; empty when the server could not listen.
    QString BaseUrl() const;

    void Serve(const QString& path, const QByteArray& body);
    void Stall(const QString& path);
    void Redirect(const QString& path, const QString& location);
    // bytes of "x", without a length announced beforehand.
    void ServeHuge(const QString& path, qint64 bytes);
    // The whole answer as given (status line, headers, body); the connection stays open when keepOpen.
    void ServeRaw(const QString& path, const QByteArray& answer, bool keepOpen = false);

    // The headers of a request as the privacy policy names them, in the order of Request::headers.
    static inline const QList<QByteArray> kGetHeaders{"host", "user-agent"};
    static inline const QList<QByteArray> kFormHeaders{"content-length", "content-type", "host",
                                                       "user-agent"};

    // A PNG picture of one colour, for the icons a test serves.
    static QByteArray Png(int width = 16, int height = 16);

    QList<Request> Requests() const;
    int CountOf(const QString& path) const;

    struct Route {
        enum class Kind { Body, Stall, Redirect, Huge, Raw, RawKeptOpen } kind = Kind::Body;
        QByteArray body;
        QString location;
        qint64 bytes = 0;
    };
    struct Shared {
        mutable QMutex mutex;
        QMap<QString, Route> routes;
        QList<Request> requests;
    };

  private:
    std::shared_ptr<Shared> shared_;
    QThread thread_;
    quint16 port_ = 0;
};

}  // namespace jcyl::testing
