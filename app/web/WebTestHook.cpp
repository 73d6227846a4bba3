#include "WebTestHook.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include "ItemPath.h"
#include "driver/TextDriver.h"

namespace jcyl::qml {

namespace {

WebTestHook* hook = nullptr;

std::string HookCommand(const std::string& line) {
    return hook ? hook->Command(line) : std::string("{\"ok\":false,\"error\":\"the game is not running\"}");
}

std::string HookItemRect(const std::string& path) {
    return hook ? hook->ItemRect(path) : std::string("null");
}

// clang-format off
// The item's rectangle comes in the window's coordinates, the canvas's CSS pixels; the canvas's place on
// the page is added here.
EM_JS(void, jcyl_install_test_hook, (), {
    var module = Module;
    window.jcylTest = {
        ready: false,
        command: function(line) { return module.jcylTestCommand(String(line)); },
        itemRect: function(path) {
            var rect = JSON.parse(module.jcylTestItemRect(String(path)));
            var canvas = document.querySelector('canvas');
            if (rect && canvas) {
                var box = canvas.getBoundingClientRect();
                rect.x += box.left;
                rect.y += box.top;
            }
            return rect;
        },
    };
});
// clang-format on

EMSCRIPTEN_BINDINGS(jcyl_test_hook) {
    emscripten::function("jcylTestCommand", &HookCommand);
    emscripten::function("jcylTestItemRect", &HookItemRect);
}

}  // namespace

WebTestHook::WebTestHook(driver::GameApp& game, QQuickWindow& window)
    : driver_(new driver::TextDriver(game)), window_(window) {
    hook = this;
    jcyl_install_test_hook();
    // The first frame that shows makes the page ready.
    QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &window_,
        [] { emscripten::val::global("window")["jcylTest"].set("ready", true); }, Qt::SingleShotConnection);
}

WebTestHook::~WebTestHook() {
    hook = nullptr;
    delete driver_;
}

std::string WebTestHook::Command(const std::string& line) {
    const QString text = QString::fromStdString(line).trimmed();
    const QString name = text.section(u' ', 0, 0);
    QJsonObject answer;
    if (name == QLatin1String("state") || name == QLatin1String("get") || name == QLatin1String("key") ||
        name == QLatin1String("dialog"))
        answer = driver_->Execute(text);
    else
        answer =
            driver::TextDriver::Error(QStringLiteral("the page's hook only reads: state, get, key, dialog"));
    return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

std::string WebTestHook::ItemRect(const std::string& path) {
    QQuickItem* item = FindItem(window_.contentItem(), QString::fromStdString(path));
    if (!item) return "null";
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPoint origin = window_.position();
    const QJsonObject rect{{QStringLiteral("x"), origin.x() + scene.x()},
                           {QStringLiteral("y"), origin.y() + scene.y()},
                           {QStringLiteral("width"), scene.width()},
                           {QStringLiteral("height"), scene.height()}};
    return QJsonDocument(rect).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace jcyl::qml
