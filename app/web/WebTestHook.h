#pragma once
// The page's test hook, window.jcylTest: the text driver's read-only commands (state, get, key, dialog),
// where a named item of the window is drawn, and whether the first frame has shown. The browser tests
// read the game through it; they tap with the browser's own touch events.

#include <QQuickWindow>
#include <QString>

namespace jcyl::driver {
class GameApp;
class TextDriver;
}  // namespace jcyl::driver

namespace jcyl::qml {

class WebTestHook {
  public:
    WebTestHook(driver::GameApp& game, QQuickWindow& window);
    ~WebTestHook();

    // The JSON text of the driver's answer; other commands than the read-only ones are refused.
    std::string Command(const std::string& line);
    // {"x","y","width","height"} in CSS pixels of the page, or "null".
    std::string ItemRect(const std::string& path);

  private:
    driver::TextDriver* driver_;
    QQuickWindow& window_;
};

}  // namespace jcyl::qml
