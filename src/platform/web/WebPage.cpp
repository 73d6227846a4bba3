#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/val.h>

extern "C" {
EMSCRIPTEN_KEEPALIVE void jcyl_page_hidden() {
    jcyl::platform::WebPage::Hidden();
}
EMSCRIPTEN_KEEPALIVE void jcyl_page_shown() {
    jcyl::platform::WebPage::Shown();
}
EMSCRIPTEN_KEEPALIVE void jcyl_page_back() {
    jcyl::platform::WebPage::Back();
}
}

namespace jcyl::platform {

namespace {

// clang-format off
EM_JS(void, jcyl_page_listen, (), {
    document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') _jcyl_page_hidden(); else _jcyl_page_shown();
    });
    window.addEventListener('pagehide', function() { _jcyl_page_hidden(); });
    window.addEventListener('pageshow', function(e) { if (e.persisted) _jcyl_page_shown(); });
    // The game's own entry lies on top of the page's; a back leaves it, and it is pushed again.
    if (!history.state || history.state.jcyl !== "game") history.pushState({jcyl: "game"}, "");
    window.addEventListener('popstate', function() {
        history.pushState({jcyl: "game"}, "");
        _jcyl_page_back();
    });
});
// clang-format on

}  // namespace

WebPage::Handlers WebPage::handlers_;

bool WebPage::HoldsLock() {
    const emscripten::val web = emscripten::val::module_property("jcylWeb");
    return !web.isUndefined() && !web["lockRefused"].as<bool>();
}

QString WebPage::SiteUrl(const QString& fileName) {
    const emscripten::val url = emscripten::val::global("URL").new_(
        fileName.toStdString(), emscripten::val::global("document")["baseURI"]);
    return QString::fromStdString(url["href"].as<std::string>());
}

QString WebPage::Origin() {
    const emscripten::val location = emscripten::val::global("location");
    const std::string protocol = location["protocol"].as<std::string>();
    if (protocol != "http:" && protocol != "https:") return {};
    std::string port = location["port"].as<std::string>();
    if (port.empty()) port = protocol == "https:" ? "443" : "80";
    return QString::fromStdString(protocol + "//" + location["hostname"].as<std::string>() + ":" + port);
}

void WebPage::Open(const QString& url) {
    emscripten::val::global("window").call<emscripten::val>("open", url.toStdString(), std::string("_blank"),
                                                            std::string("noopener"));
}

void WebPage::Say(const QString& text) {
    emscripten::val notice =
        emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("notice"));
    if (!notice.isNull()) notice.set("textContent", text.toStdString());
}

void WebPage::Listen(Handlers handlers) {
    handlers_ = std::move(handlers);
    jcyl_page_listen();
}

void WebPage::Hidden() {
    if (handlers_.hidden) handlers_.hidden();
}

void WebPage::Shown() {
    if (handlers_.shown) handlers_.shown();
}

void WebPage::Back() {
    if (handlers_.back) handlers_.back();
}

}  // namespace jcyl::platform
