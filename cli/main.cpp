// jcyl-cli: the game without a window, driven by text commands on standard input.
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "driver/GameApp.h"
#include "driver/GameOptions.h"
#include "driver/TextDriver.h"

int main(int argc, char** argv) {
    // Text is measured as in the window, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qtApp(argc, argv);
    // The data folder is ~/.local/share/jcyl, the window's.
    QGuiApplication::setApplicationName(QStringLiteral("jcyl"));

    jcyl::driver::GameOptions options;
    QString error;
    QStringList args = QGuiApplication::arguments().mid(1);
    if (!jcyl::driver::ParseGameOptions(args, false, &options, &error)) {
        std::fprintf(stderr, "jcyl-cli: %s\n", error.toUtf8().constData());
        return 2;
    }
    if (jcyl::driver::AnswerHelpOrVersion(options, false)) return 0;
    jcyl::driver::GameApp app;
    if (!app.Init(options, &error)) {
        std::fprintf(stderr, "jcyl-cli: %s\n", error.toUtf8().constData());
        return 1;
    }
    jcyl::driver::TextDriver driver(app);
    QTextStream in(stdin);
    QTextStream out(stdout);
    driver.Run(in, out);
    const int status = driver.Finish(&error);
    if (status != 0) std::fprintf(stderr, "jcyl-cli: %s\n", error.toUtf8().constData());
    return status;
}
