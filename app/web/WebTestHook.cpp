#include "WebTestHook.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <memory>

#include "ItemPath.h"
#include "driver/TextDriver.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/web/WebStorage.h"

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
EM_JS(void, jcyl_test_resolve, (int call, const char* json), {
    var calls = Module.jcylTestCalls;
    var resolve = calls[call];
    delete calls[call];
    if (resolve) resolve(JSON.parse(UTF8ToString(json)));
});
// clang-format on

void Resolve(int call, const QJsonObject& answer) {
    jcyl_test_resolve(call, QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
}

QJsonObject Failure(const QString& error) {
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

// One request of the game's HTTP service, as a feature makes it: kind "text", "image" or "form" (fields a
// JSON array of [name, value]); the answer says what the completion got and whether it ran inside the call.
void HookHttp(int call, const std::string& kind, const std::string& server, const std::string& path,
              const std::string& fields) {
    using platform::Settings;
    platform::Http* http = platform::Platform::http;
    const QString name = QString::fromStdString(server);
    const Settings::Server which = name == QLatin1String("survey") ? Settings::Server::Survey
                                   : name == QLatin1String("recommendedGames")
                                       ? Settings::Server::RecommendedGames
                                       : Settings::Server::GroupNumber;
    if (!http) return Resolve(call, Failure(QStringLiteral("the game is not running")));
    auto inCall = std::make_shared<bool>(true);
    platform::Http::Done done = [call, inCall](const platform::Http::Reply& reply) {
        Resolve(call, QJsonObject{{QStringLiteral("ok"), reply.ok},
                                  {QStringLiteral("error"), reply.error},
                                  {QStringLiteral("text"), reply.text},
                                  {QStringLiteral("width"), reply.image.width()},
                                  {QStringLiteral("height"), reply.image.height()},
                                  {QStringLiteral("inCall"), *inCall}});
    };
    const QString at = QString::fromStdString(path);
    if (kind == "image") {
        http->GetImage(which, at, std::move(done));
    } else if (kind == "form") {
        platform::Http::Fields form;
        for (const QJsonValue& field : QJsonDocument::fromJson(QByteArray::fromStdString(fields)).array())
            form.append({field[0].toString(), field[1].toString()});
        http->PostForm(which, at, form, std::move(done));
    } else {
        http->GetText(which, at, std::move(done));
    }
    *inCall = false;
}

// The files the page wrote into folder become what IndexedDB holds (WebStorage::Replace).
void HookReplaceFolder(int call, const std::string& folder) {
    QString why;
    const bool started = platform::WebStorage::Instance().Replace(
        QString::fromStdString(folder),
        [call](bool ok) {
            Resolve(call, ok ? QJsonObject{{QStringLiteral("ok"), true}}
                             : Failure(platform::WebStorage::Instance().Problem()));
        },
        &why);
    if (!started) Resolve(call, Failure(why));
}

// clang-format off
// The item's rectangle comes in the window's coordinates, the canvas's CSS pixels; the canvas's place on
// the page is added here.
EM_JS(void, jcyl_install_test_hook, (), {
    var module = Module;
    var calls = module.jcylTestCalls = {next: 0};
    var called = function(start) {
        return new Promise(function(resolve) {
            var call = ++calls.next;
            calls[call] = resolve;
            start(call);
        });
    };
    window.jcylTest = {
        ready: false,
        http: function(kind, server, path, fields) {
            return called(function(call) {
                module.jcylTestHttp(call, String(kind), String(server), String(path), JSON.stringify(fields || []));
            });
        },
        // files: {name: the file's bytes in base64}. The page's next start loads them as its saves.
        importFolder: function(files) {
            calls.imports = (calls.imports || 0) + 1;
            var folder = '/import-' + calls.imports;
            FS.mkdir(folder);
            Object.keys(files).forEach(function(name) {
                FS.writeFile(folder + '/' + name, Uint8Array.from(atob(files[name]), function(c) {
                    return c.charCodeAt(0);
                }));
            });
            return called(function(call) { module.jcylTestReplaceFolder(call, folder); });
        },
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
    emscripten::function("jcylTestHttp", &HookHttp);
    emscripten::function("jcylTestReplaceFolder", &HookReplaceFolder);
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
