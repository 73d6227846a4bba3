// The trivial Qt Quick program beside the game (bench/startup.sh, bench/frames.sh): the same window size,
// options and commands as the game's window, and nothing else. --offscreen draws with the software
// renderer; --script FILE answers `frame` (draws the window once) and `frames SECONDS` (runs the scene in
// real time and reports its frames), one JSON line each.
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "FrameProbe.h"

int main(int argc, char** argv) {
    QString script;
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--offscreen") {
            offscreen = true;
        } else if (arg == "--script" && i + 1 < argc) {
            script = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--offscreen] --script FILE\n", argv[0]);
            return 2;
        }
    }
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(720, 1280);
    view.setSource(QUrl(QStringLiteral("qrc:/trivial/Trivial.qml")));
    if (view.status() != QQuickView::Ready) return 1;
    auto* probe = new jcyl::qml::FrameProbe(&view);
    view.show();

    QFile in(script);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return 1;
    QTextStream lines(&in);
    QTextStream out(stdout);
    QString line;
    while (lines.readLineInto(&line)) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        QJsonObject answer{{QStringLiteral("ok"), true}};
        QCoreApplication::processEvents();
        if (words[0] == QLatin1String("frame")) {
            if (view.grabWindow().isNull()) answer[QStringLiteral("ok")] = false;
        } else if (words[0] == QLatin1String("frames") && words.size() == 2) {
            probe->Start();
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(words[1].toDouble() * 1000), &loop, &QEventLoop::quit);
            loop.exec();
            answer = probe->Report();
        } else if (words[0] == QLatin1String("quit")) {
            break;
        } else {
            answer = {{QStringLiteral("ok"), false}};
        }
        out << QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
    return 0;
}
