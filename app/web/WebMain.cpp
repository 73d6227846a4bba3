// jcyl in the browser: the same composition and QML module as the desktop window, on the web platform
// layer (src/platform/web/). There is no command line: the data folder is the page's (/data, kept in
// IndexedDB), the seed comes from the clock. QGuiApplication::exec() hands the page back to the browser
// and keeps this function's objects alive for the page's life.
#include <QtQml/qqmlextensionplugin.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "BrowserSvg.h"
#include "GameView.h"
#include "WebStorageObject.h"
#include "WebTestHook.h"
#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "driver/GameApp.h"
#include "driver/GameOptions.h"
#include "platform/TextMetrics.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebFrameLoop.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"
#include "screens/CunDangPanel.h"
#include "screens/MainPanel.h"
#include "screens/ZhiDaoPanel.h"

Q_IMPORT_QML_PLUGIN(JcylPlugin)

namespace {

using jcyl::platform::WebStorage;

// A page has no system fonts: the game's two faces come with it, subset to the characters it can show.
void LoadFonts() {
    for (const char* face : {":/fonts/NotoSansCJKsc-Regular.otf", ":/fonts/NotoSansCJKsc-Bold.otf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0)
            std::fprintf(stderr, "jcyl: the font %s cannot be loaded\n", face);
    QGuiApplication::setFont(jcyl::platform::TextMetrics::GameFont());
}

void DrawSvgInBrowser(QQmlEngine* engine) {
    static jcyl::qml::BrowserSvgUrls svgUrls;
    engine->addUrlInterceptor(&svgUrls);
    engine->addImageProvider(QStringLiteral("svg"), new jcyl::qml::BrowserSvgProvider);
}

// What the page says instead of the game: another tab plays, or the game cannot start.
void ShowMessage(const QString& message) {
    jcyl::platform::WebPage::Say(message);
    auto* view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    DrawSvgInBrowser(view->engine());
    view->setInitialProperties({{QStringLiteral("message"), message}, {QStringLiteral("canQuit"), false}});
    view->setSource(QUrl(QStringLiteral("qrc:/Jcyl/StartupErrorView.qml")));
    view->showFullScreen();
}

// The storage's trouble, each told once with the game's dialog: the browser refuses to keep anything (at
// the start, on the save slot screen; or at a later write, wherever the player is, since the days played
// from then on last only as long as the page), or some file's records were damaged (on the slot screen).
class StorageNotices {
  public:
    QString Next(bool onSlotScreen) {
        WebStorage& storage = WebStorage::Instance();
        if (!toldRefused_ && storage.Refused()) {
            toldRefused_ = true;
            return QStringLiteral("浏览器禁止保存，存档将在关闭页面后丢失");
        }
        if (!toldDamaged_ && onSlotScreen) {
            toldDamaged_ = true;
            QStringList damaged;
            for (const QString& file : storage.DamagedFiles())
                damaged.append(file == QLatin1String("jcyl.db")     ? QStringLiteral("存档")
                               : file == QLatin1String("backup.db") ? QStringLiteral("存档备份")
                                                                    : file);
            if (!damaged.isEmpty())
                return QStringLiteral("浏览器中保存的%1已损坏，已原样另存，其余数据不受影响")
                    .arg(damaged.join(QStringLiteral("、")));
        }
        return {};
    }

  private:
    bool toldRefused_ = false;
    bool toldDamaged_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("jcyl"));
    QGuiApplication::setApplicationName(QStringLiteral("jcyl"));
    LoadFonts();

    if (!jcyl::platform::WebPage::HoldsLock()) {
        ShowMessage(jcyl::platform::WebPage::kOtherTabText);
        return QGuiApplication::exec();
    }
    WebStorage::Instance().Start();

    static jcyl::platform::WebDevice device;
    static jcyl::platform::WebAudio audio;
    static jcyl::driver::GameApp game(&device, &audio, true);
    jcyl::driver::GameOptions options;
    options.dataDir = WebStorage::DataDir();
    QString error;
    if (!game.Init(options, &error)) {
        std::fprintf(stderr, "jcyl: %s\n", error.toUtf8().constData());
        ShowMessage(error);
        return QGuiApplication::exec();
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    static jcyl::qml::GameView view(game.gameManager.get(), screen ? screen->size() : QSize(390, 844));
    DrawSvgInBrowser(view.engine());
    if (!view.Load(QStringLiteral("GameWindow.qml"), {}, &error)) {
        std::fprintf(stderr, "jcyl: %s\n", error.toUtf8().constData());
        ShowMessage(error);
        return QGuiApplication::exec();
    }
    view.showFullScreen();
    static jcyl::qml::WebTestHook testHook(game, view);
    static jcyl::qml::WebStorageObject storageObject;
    static const jcyl::ObjectRegistry::Registration storageName =
        jcyl::ObjectRegistry::Register(QStringLiteral("WebStorage"), &storageObject, [] { return false; });

    game.gameManager->Start();

    // The page's lifecycle: hidden or left, everything saved is flushed; the browser's back is the game's.
    jcyl::platform::WebPage::Listen({
        .hidden =
            [] {
                game.Suspend();
                WebStorage::Instance().FlushNow();
            },
        .shown = [] { game.Resume(); },
        .back =
            [] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
                QCoreApplication::sendEvent(&view, &press);
            },
    });
    // A page cannot close: quitting saves, leaves the hospital if one is open and starts over.
    device.onQuit = [] {
        QString reason;
        if (!game.SaveBeforeLeaving(&reason)) std::fprintf(stderr, "jcyl: %s\n", reason.toUtf8().constData());
        WebStorage::Instance().FlushNow();
        jcyl::MainPanel* main = game.gameManager->mainPanelView;
        if (main && main->IsActive())
            main->DoTuiChuCunDang();
        else
            game.gameManager->Start();
    };

    static jcyl::platform::WebFrameLoop frames(game.scheduler);
    static StorageNotices notices;
    frames.afterFrame = [] {
        jcyl::GameManager& manager = *game.gameManager;
        jcyl::SelectPanel* dialog = manager.selectPanel;
        if (!dialog || dialog->IsOpen()) return;
        const bool onSlotScreen = manager.cunDangPanel && manager.cunDangPanel->visible();
        // In the hospital the guide's steps are not interrupted: the notice waits for the guide to end.
        const bool playing = manager.mainPanelView && manager.mainPanelView->IsActive() &&
                             !(manager.zhiDaoPanel && manager.zhiDaoPanel->IsOpen());
        if (!onSlotScreen && !playing) return;
        if (const QString notice = notices.Next(onSlotScreen); !notice.isEmpty())
            dialog->ShowPanel({QStringLiteral("确  定")},
                              QStringLiteral("<color=#ff0000>") + notice + QStringLiteral("</color>"));
    };
    frames.Start();
    return QGuiApplication::exec();
}
