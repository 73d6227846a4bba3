#pragma once
// The HTTP service on Qt Network's sockets: every request checked against its server's base address, timed
// out by the total time of the settings, cut off at the size limit, and never redirected (a 3xx answer
// fails). A request is HTTP/1.0 with the host, the game's name and version and, for a form, its type and
// length: nothing else, so it says nothing about the player (QNetworkAccessManager would add the system's
// language, which cannot be left out). The window uses it as it is; the headless programs only let it
// reach loopback addresses (platform/headless/LoopbackHttp).

#include <QNetworkProxy>
#include <QObject>
#include <QUrl>
#include <map>

#include "platform/Http.h"

class QAbstractSocket;
class QTimer;

namespace jcyl::platform {

class NetworkHttp : public QObject, public Http {
    Q_OBJECT

  public:
    explicit NetworkHttp(const Settings& settings, QObject* parent = nullptr);
    ~NetworkHttp() override;

    void GetText(Settings::Server server, const QString& path, Done done) override;
    void GetImage(Settings::Server server, const QString& path, Done done) override;
    void PostForm(Settings::Server server, const QString& path, const Fields& fields, Done done) override;
    int Pending() const override { return pending_; }
    void CancelAll() override;

    // Requests that reached the network, for tests: a refused one never does.
    int SentCount() const { return sent_; }
    // The address a request for path on server goes to; invalid with the reason when there is none.
    QUrl Address(Settings::Server server, const QString& path, QString* why) const;
    // The request's bytes as they are sent: the request line and the headers, then the form.
    static QByteArray RequestBytes(const QUrl& url, const QByteArray* form);

  protected:
    // Whether a request may go to url; false with the reason. The window reaches any host.
    virtual bool Admits(const QUrl& url, QString* why) const;
    // The window goes through the application's proxy, if one is set; the headless programs never do.
    void SetProxy(const QNetworkProxy& proxy) { proxy_ = proxy; }

  private:
    enum class Kind { Text, Image };
    struct Request {
        Kind kind;
        qint64 limit;
        Done done;
        QByteArray received;  // the answer so far: status line, headers, body
        QString failure;      // set when we cut the request off
        QTimer* timer;
    };
    void Send(Kind kind, Settings::Server server, const QString& path, const QByteArray* form, Done done);
    // Completes with a failure on the next pass of the event loop.
    void FailLater(const QString& error, Done done);
    void OnReadyRead(QAbstractSocket* socket);
    // Ends a request early with our own reason (time, size, the socket's error).
    void Cut(QAbstractSocket* socket, const QString& failure);
    void Finish(QAbstractSocket* socket);

    const Settings& settings_;
    QNetworkProxy proxy_{QNetworkProxy::DefaultProxy};
    std::map<QAbstractSocket*, Request> requests_;
    int pending_ = 0;
    int sent_ = 0;
    // Grows with CancelAll, so that failures scheduled before it are dropped.
    int generation_ = 0;
};

}  // namespace jcyl::platform
