// The tapped-window tests run in an offscreen Qt application drawn by the software renderer, in the
// game's font, as `jcyl --offscreen` runs.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

#include "platform/TextMetrics.h"

Q_IMPORT_QML_PLUGIN(JcylPlugin)

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(jcyl::platform::TextMetrics::GameFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
