#pragma once
// What the desktop's client (NetworkHttp, on sockets) and the browser's (web/WebHttp, on the page's fetch)
// share: a request's address (the server's base + "/" + plain path segments, nothing without a server),
// its size limit, the form's encoding, what an answer's body becomes (a text, or a picture within its
// size), a refusal completed on the next pass of the event loop, and the count of requests pending.
// A client sends what passed these checks and ends each request through Complete.

#include <QObject>
#include <QUrl>

#include "platform/Http.h"

namespace jcyl::platform {

class HttpClient : public QObject, public Http {
    Q_OBJECT

  public:
    static constexpr int kMaxImageSide = 4096;
    enum class Kind { Text, Image };

    void GetText(Settings::Server server, const QString& path, Done done) override;
    void GetImage(Settings::Server server, const QString& path, Done done) override;
    void PostForm(Settings::Server server, const QString& path, const Fields& fields, Done done) override;
    int Pending() const override { return pending_; }
    void CancelAll() override;

    // Requests that reached the network, for tests: a refused one never does.
    int SentCount() const { return sent_; }

    // The address a request for path on server goes to; invalid with the reason when there is none.
    static QUrl Address(const Settings& settings, Settings::Server server, const QString& path, QString* why);
    static qint64 Limit(Kind kind) { return kind == Kind::Image ? kImageLimit : kTextLimit; }
    static QString TooLarge(qint64 limit);
    static inline const QByteArray kFormType = "application/x-www-form-urlencoded; charset=utf-8";
    // A whole answer's body (a 2xx status) as the reply of its kind.
    static Reply FromBody(Kind kind, const QByteArray& body);

  protected:
    explicit HttpClient(const Settings& settings, QObject* parent = nullptr);

    // Whether a request may go to url; false with the reason. By default any host.
    virtual bool Admits(const QUrl& url, QString* why) const;
    // Sends a request that passed the checks; form is null for a GET. It ends through Complete.
    virtual void Send(Kind kind, const QUrl& url, const QByteArray* form, Done done) = 0;
    // Drops every request under way without completing it (CancelAll).
    virtual void DropAll() = 0;
    // Runs a request's completion and counts it off.
    void Complete(const Done& done, const Reply& reply);

    const Settings& settings_;

  private:
    void Request(Kind kind, Settings::Server server, const QString& path, const QByteArray* form, Done done);
    // Completes with a failure on the next pass of the event loop.
    void FailLater(const QString& error, Done done);

    int pending_ = 0;
    int sent_ = 0;
    // Grows with CancelAll, so that failures scheduled before it are dropped.
    int generation_ = 0;
};

}  // namespace jcyl::platform
