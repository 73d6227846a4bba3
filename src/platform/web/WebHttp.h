#pragma once
// The HTTP service in the browser, over the page's fetch (a page opens no sockets, and the web build's Qt
// has no TLS): the desktop's rules (HttpClient: the settings' servers, plain paths, the size limits, the
// picture's checks), the total timeout, no redirect followed (fetch's redirect "manual": a redirect fails),
// no cookies and no referrer. The only header the game chooses is a form's type; the browser adds its own
// (its user agent, Accept, Accept-Language, Accept-Encoding…), which a page cannot leave out.

#include <map>

#include "platform/HttpClient.h"

class QTimer;

namespace jcyl::platform {

class WebHttp : public HttpClient {
    Q_OBJECT

  public:
    // How a fetch ended, as the page's code (jcyl-http.lib.js) tells it.
    enum class Outcome { Body = 0, Status = 1, Redirect = 2, TooLarge = 3, Failed = 4 };

    explicit WebHttp(const Settings& settings, QObject* parent = nullptr);
    ~WebHttp() override;

    // Called by the page's code when the fetch of request id ended: its body (Body), its status (Status),
    // or the browser's reason (Failed).
    void Ended(int id, Outcome outcome, int status, const QString& reason, const QByteArray& body);

  private:
    struct Request {
        Kind kind;
        Done done;
        QTimer* timer;
    };
    void Send(Kind kind, const QUrl& url, const QByteArray* form, Done done) override;
    void DropAll() override;
    void End(int id, const Reply& reply);

    std::map<int, Request> requests_;
    int nextId_ = 0;
};

}  // namespace jcyl::platform
