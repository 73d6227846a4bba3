#pragma once
// The HTTP service on Qt Network's sockets: every request checked against its server's base address, timed
// out by the total time of the settings, cut off at the size limit, and never redirected (a 3xx answer
// fails). A request is HTTP/1.0 with the host, the game's name and version and, for a form, its type and
// length: nothing else, so it says nothing about the player (QNetworkAccessManager would add the system's
// language, which cannot be left out). The window uses it as it is; the headless programs only let it
// reach loopback addresses (platform/headless/LoopbackHttp).

#include <QNetworkProxy>
#include <map>

#include "platform/HttpClient.h"

class QAbstractSocket;
class QTimer;

namespace jcyl::platform {

class NetworkHttp : public HttpClient {
    Q_OBJECT

  public:
    explicit NetworkHttp(const Settings& settings, QObject* parent = nullptr);
    ~NetworkHttp() override;

    // The request's bytes as they are sent: the request line and the headers, then the form.
    static QByteArray RequestBytes(const QUrl& url, const QByteArray* form);

  protected:
    // Any host; https only with a TLS library.
    bool Admits(const QUrl& url, QString* why) const override;
    // The window goes through the application's proxy, if one is set; the headless programs never do.
    void SetProxy(const QNetworkProxy& proxy) { proxy_ = proxy; }

  private:
    struct Request {
        Kind kind;
        qint64 limit;
        Done done;
        QByteArray received;  // the answer so far: status line, headers, body
        QString failure;      // set when we cut the request off
        QTimer* timer;
    };
    void Send(Kind kind, const QUrl& url, const QByteArray* form, Done done) override;
    void DropAll() override;
    void OnReadyRead(QAbstractSocket* socket);
    // Ends a request early with our own reason (time, size, the socket's error).
    void Cut(QAbstractSocket* socket, const QString& failure);
    void Finish(QAbstractSocket* socket);

    QNetworkProxy proxy_{QNetworkProxy::DefaultProxy};
    std::map<QAbstractSocket*, Request> requests_;
};

}  // namespace jcyl::platform
