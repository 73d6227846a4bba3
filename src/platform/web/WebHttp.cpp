#include "platform/web/WebHttp.h"

#include <emscripten.h>

#include <QTimer>

extern "C" {
// jcyl-http.lib.js
void jcyl_http_fetch(void* self, int id, const char* url, const char* form, int formLength,
                     const char* formType, double limit);
void jcyl_http_abort(int id);

EMSCRIPTEN_KEEPALIVE void jcyl_http_done(void* self, int id, int outcome, int status, const char* reason,
                                         const char* body, int length) {
    static_cast<jcyl::platform::WebHttp*>(self)->Ended(id, jcyl::platform::WebHttp::Outcome(outcome), status,
                                                       QString::fromUtf8(reason), QByteArray(body, length));
}
}

namespace jcyl::platform {

WebHttp::WebHttp(const Settings& settings, QObject* parent) : HttpClient(settings, parent) {}

WebHttp::~WebHttp() {
    CancelAll();
}

void WebHttp::Send(Kind kind, const QUrl& url, const QByteArray* form, Done done) {
    const int id = ++nextId_;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    const int timeoutMs = settings_.HttpTimeoutMs();
    connect(timer, &QTimer::timeout, this, [this, id, timeoutMs] {
        jcyl_http_abort(id);
        Reply reply;
        reply.error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
        End(id, reply);
    });
    requests_[id] = Request{kind, std::move(done), timer};
    const QByteArray address = url.toString(QUrl::FullyEncoded).toUtf8();
    jcyl_http_fetch(this, id, address.constData(), form ? form->constData() : nullptr,
                    form ? int(form->size()) : -1, kFormType.constData(), double(Limit(kind)));
    timer->start(timeoutMs);
}

void WebHttp::Ended(int id, Outcome outcome, int status, const QString& reason, const QByteArray& body) {
    const auto it = requests_.find(id);
    if (it == requests_.end()) return;
    Reply reply;
    switch (outcome) {
        case Outcome::Body:
            reply = FromBody(it->second.kind, body);
            break;
        case Outcome::Status:
            reply.error = QStringLiteral("HTTP %1").arg(status);
            break;
        case Outcome::Redirect:
            reply.error = QStringLiteral("the server's redirect is not followed");
            break;
        case Outcome::TooLarge:
            reply.error = TooLarge(Limit(it->second.kind));
            break;
        case Outcome::Failed:
            reply.error = reason;
            break;
    }
    End(id, reply);
}

void WebHttp::End(int id, const Reply& reply) {
    const auto it = requests_.find(id);
    if (it == requests_.end()) return;
    Request r = std::move(it->second);
    requests_.erase(it);
    r.timer->stop();
    r.timer->deleteLater();
    Complete(r.done, reply);
}

void WebHttp::DropAll() {
    for (auto& [id, request] : requests_) {
        jcyl_http_abort(id);
        delete request.timer;
    }
    requests_.clear();
}

}  // namespace jcyl::platform
