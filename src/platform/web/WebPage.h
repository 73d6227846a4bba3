#pragma once
// The page the game runs in: the one-tab lock taken before main, the page's addresses, and its lifecycle
// (hidden or left, shown again, the browser's back button) handed to the game's handlers.

#include <QString>
#include <functional>

namespace jcyl::platform {

class WebPage {
  public:
    static inline const QString kOtherTabText = QStringLiteral("游戏已在另一个标签页中打开");

    // Whether this page holds the game's lock (no other tab of the site plays).
    static bool HoldsLock();
    // An address beside the game's page (the documents are pages of the site).
    static QString SiteUrl(const QString& fileName);
    // The page's own server as the settings write a server, scheme://host:port; empty when the page did
    // not come from an http(s) server.
    static QString Origin();
    // Opens an address in a new tab of the browser, which gets no hold on this page.
    static void Open(const QString& url);
    // What the page says in place of the game (another tab plays, the game cannot start): the canvas draws
    // it, and the page's live region #notice carries its text for screen readers, which cannot read a canvas.
    static void Say(const QString& text);

    // The page's lifecycle: hidden (visibilitychange to hidden, pagehide), shown again, and the browser's
    // back button or gesture, which never leaves the page: an entry of the game's own is pushed onto the
    // history and pushed again after each back.
    struct Handlers {
        std::function<void()> hidden;
        std::function<void()> shown;
        std::function<void()> back;
    };
    static void Listen(Handlers handlers);

    // Called by the page's listeners (WebPage.cpp).
    static void Hidden();
    static void Shown();
    static void Back();

  private:
    static Handlers handlers_;
};

}  // namespace jcyl::platform
