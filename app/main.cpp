// jcyl: the game window. With --script FILE it runs the text driver's commands from the file instead
// of the player, in virtual time, and can save pictures of the window (shot FILE).
#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickView>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "FramesCommand.h"
#include "Gallery.h"
#include "GameView.h"
#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "driver/GameOptions.h"
#include "driver/TextDriver.h"
#include "platform/TextMetrics.h"
#include "platform/qt/FrameTimer.h"
#include "platform/qt/QtAudio.h"
#include "platform/qt/QtDevice.h"
#include "screens/CunDangPanel.h"

Q_IMPORT_QML_PLUGIN(JcylPlugin)

namespace {

using jcyl::driver::TextDriver;

void Fail(const QString& message) {
    std::fprintf(stderr, "jcyl: %s\n", message.toUtf8().constData());
}

// Runs the script's commands one per line, each answer on its own line, then leaves.
int RunScript(const QString& file, TextDriver& driver) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read the script ") + file);
        return 1;
    }
    QTextStream lines(&in);
    QTextStream out(stdout);
    QString line;
    while (!driver.QuitRequested() && lines.readLineInto(&line)) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#')) continue;
        QCoreApplication::processEvents();
        QJsonObject answer = driver.Execute(line);
        out << QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
    QString reason;
    const int status = driver.Finish(&reason);
    if (status != 0) Fail(reason);
    return status;
}

// Closing the window (or quitting from the slot screen) with progress that could not be saved asks the
// player first, with the game's decision dialog.
class CloseGuard : public QObject {
  public:
    explicit CloseGuard(jcyl::driver::GameApp& game) : game_(game) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || leaving_) return QObject::eventFilter(watched, event);
        QString reason;
        if (game_.SaveBeforeLeaving(&reason)) return QObject::eventFilter(watched, event);
        Fail(reason);
        event->ignore();
        game_.AskToLeaveUnsaved([this] {
            leaving_ = true;
            QCoreApplication::quit();
        });
        return true;
    }

  private:
    jcyl::driver::GameApp& game_;
    bool leaving_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    jcyl::driver::GameOptions options;
    QString error;
    if (!jcyl::driver::ParseGameOptions(args, true, &options, &error)) {
        Fail(error);
        return 2;
    }
    // Answered before anything needs a display.
    if (jcyl::driver::AnswerHelpOrVersion(options, true)) return 0;
    if (options.offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a display there is no GPU to draw with; pictures come from the software renderer.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication qtApp(argc, argv);
    // The data folder is ~/.local/share/jcyl (no organisation), and the window is the desktop entry's.
    QGuiApplication::setApplicationName(QStringLiteral("jcyl"));
    QGuiApplication::setDesktopFileName(QStringLiteral("jcyl"));
    QGuiApplication::setFont(jcyl::platform::TextMetrics::GameFont());

    // Offscreen nobody could look at a browser; the addresses are only recorded.
    jcyl::platform::QtDevice device(options.today, !options.offscreen);
    // Offscreen runs have no one to listen and often no sound device.
    std::unique_ptr<jcyl::platform::QtAudio> audio;
    if (!options.offscreen) audio = std::make_unique<jcyl::platform::QtAudio>();
    jcyl::driver::GameApp game(&device, audio.get(), true);
    if (!game.Init(options, &error)) {
        Fail(error);
        // A player sees the reason on screen too; scripted and offscreen runs only print it.
        if (!options.offscreen && options.scriptFile.isEmpty()) {
            QQuickView errorView;
            errorView.setResizeMode(QQuickView::SizeRootObjectToView);
            errorView.setTitle(QStringLiteral("霁川医录"));
            errorView.resize(540, 960);
            errorView.setInitialProperties({{QStringLiteral("message"), error}});
            errorView.setSource(QUrl(QStringLiteral("qrc:/Jcyl/StartupErrorView.qml")));
            errorView.show();
            qtApp.exec();
        }
        return 1;
    }

    // The window has threads to spare: a month's backup reads back beside the frames.
    jcyl::GameDatas::CheckBeiFenInBackground(true);

    // Declared before the view, so that the view's bindings never outlive it.
    std::unique_ptr<jcyl::qml::Gallery> gallery;
    jcyl::ObjectRegistry::Registration galleryName;
    const bool scripted = !options.scriptFile.isEmpty();
    jcyl::qml::GameView view(game.gameManager.get(),
                             scripted || options.offscreen ? QSize(720, 1280) : QSize(540, 960));
    bool loaded = false;
    if (options.gallery) {
        gallery = std::make_unique<jcyl::qml::Gallery>();
        galleryName =
            jcyl::ObjectRegistry::Register(QStringLiteral("Gallery"), gallery.get(), [] { return true; });
        loaded = view.Load(QStringLiteral("GalleryWindow.qml"),
                           {{QStringLiteral("gallery"), QVariant::fromValue(gallery.get())}}, &error);
    } else {
        loaded = view.Load(QStringLiteral("GameWindow.qml"), {}, &error);
    }
    if (!loaded) {
        Fail(error);
        return 1;
    }
    CloseGuard closeGuard(game);
    if (!scripted) view.installEventFilter(&closeGuard);
    view.show();

    int exitCode = 0;
    if (scripted) {
        TextDriver driver(game);
        jcyl::qml::RegisterFramesCommand(driver, game, view);
        // shot FILE [X Y W H SCALE]: the window, or a close-up of a part of it in reference units (1080
        // wide) drawn SCALE times larger, from a window drawn that much larger, not a blown-up picture.
        driver.Register(QStringLiteral("shot"), [&view, &game](const QStringList& a) {
            const auto usage = [] {
                return TextDriver::Error(QStringLiteral("usage: shot FILE [X Y W H SCALE]"));
            };
            if (a.size() != 1 && a.size() != 6) return usage();
            QRectF part;
            double scale = 1;
            if (a.size() == 6) {
                bool ok[5];
                part = QRectF(a[1].toDouble(&ok[0]), a[2].toDouble(&ok[1]), a[3].toDouble(&ok[2]),
                              a[4].toDouble(&ok[3]));
                scale = a[5].toDouble(&ok[4]);
                if (!std::all_of(ok, ok + 5, [](bool b) { return b; }) || part.isEmpty() || scale <= 0 ||
                    scale > 8)
                    return usage();
            }
            // A question that has just opened is pictured whole: its short entry runs out first.
            const jcyl::SelectPanel* dialog = game.gameManager->selectPanel;
            for (int i = 0; i < 60 && dialog && dialog->IsOpen() && dialog->EntryProgress() < 1; ++i)
                game.Frame(1.0 / 60);
            const QSize size = view.size();
            if (a.size() == 6) {
                // The reference width of 1080 spans the window; a close-up draws it at the scale asked.
                const double toWindow = size.width() * scale / 1080.0;
                view.resize(size * scale);
                part = QRectF(part.topLeft() * toWindow, part.size() * toWindow);
            }
            QCoreApplication::processEvents();
            QImage image = view.grabWindow();
            if (a.size() == 6) {
                image = image.copy(part.toAlignedRect());
                view.resize(size);
                QCoreApplication::processEvents();
            }
            if (image.isNull() || !image.save(a[0], "PNG"))
                return TextDriver::Error(QStringLiteral("cannot save ") + a[0]);
            return QJsonObject{{QStringLiteral("ok"), true}};
        });
        // frame: draws the window once, as a frame of the window does, and keeps nothing (start-up timing:
        // `start agree` then `frame` is the first frame of the save slot screen).
        driver.Register(QStringLiteral("frame"), [&view](const QStringList& a) {
            if (!a.isEmpty()) return TextDriver::Error(QStringLiteral("usage: frame"));
            QCoreApplication::processEvents();
            if (view.grabWindow().isNull())
                return TextDriver::Error(QStringLiteral("the window draws nothing"));
            return QJsonObject{{QStringLiteral("ok"), true}};
        });
        exitCode = RunScript(options.scriptFile, driver);
        return exitCode;
    }

    // Program start: the consent screen of a first start, then the save slot screen with its version check.
    if (!options.gallery) game.gameManager->Start();
    jcyl::platform::FrameTimer frames(game.scheduler, &view);
    frames.Start();
    // A phone may end a suspended app without warning: make what is saved safe against power loss first.
    QObject::connect(&qtApp, &QGuiApplication::applicationStateChanged, [&game](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) game.Suspend();
        if (state == Qt::ApplicationActive) game.Resume();
    });
    exitCode = QGuiApplication::exec();
    return exitCode;
}
