// Loads every view of the window offscreen, shows each dialog layout and notice in it, draws a frame,
// and fails on any QML warning or error, at each of the text sizes of the settings. Every .qml file of the
// module is loaded: a window root (*Window.qml) as the view's source, any other file as "Name {}" inside an
// item, unless the table below says how (a view with required properties needs them given). Every mouse
// area and text field of every view must lie in an item with an accessible role and name.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "AccessibleNames.h"
#include "Gallery.h"
#include "core/BasePanel.h"
#include "core/CorePanels.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/WaitPanel.h"
#include "driver/GameApp.h"
#include "platform/TextMetrics.h"
#include "screens/CunDangPanel.h"
#include "screens/ScreenPanels.h"
#include "services/DialogController.h"
#include "services/ServicePanels.h"
#include "services/TuiJianGame.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "services/YouJiangDiaoChaPanel.h"

Q_IMPORT_QML_PLUGIN(JcylPlugin)

namespace {

QStringList problems;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    // The only warning that is not ours: the offscreen session has no runtime folder.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        problems.append(message);
}

struct View {
    const char* file;    // in the module
    const char* source;  // what loads it
};

const View kViews[] = {
    {"ReferenceCanvas.qml", "ReferenceCanvas { GameButton { width: 230; height: 100; label: \"确  定\" } }"},
    {"GameButton.qml",
     "GameButton { width: 780; height: 116; wide: true; enabled: false; label: \"1、甲\" }"},
    {"GameText.qml", "GameText { element: GameManager.selectPanel.panelText }"},
    {"LazyScreen.qml", "LazyScreen { shown: true; source: \"GongNengPanelView.qml\" }"},
    {"GameScrollView.qml", "GameScrollView { view: GameManager.selectPanel.scrollRectTransform }"},
    {"CaptionedValues.qml", "CaptionedValues { element: smoke.gallery.sampleCaptionedText; valueX: 170 }"},
    {"PreCunDangItemView.qml",
     "PreCunDangItemView { item: GameManager.screens.cunDangPanel.cunDangItemList[0] }"},
    // No purchasing screen is open, so there is no item; the view then draws an empty card.
    {"PreSheBeiItemView.qml", "PreSheBeiItemView { item: null; width: 360; minimumHeight: 520 }"},
    {"ZhongJiItemView.qml",
     "ZhongJiItemView { nameText: null; stateText: null; descriptionText: null; width: 770; minimumHeight: "
     "250 }"},
    {"MainIconButton.qml",
     "MainIconButton { element: GameManager.screens.mainPanel.keShiButton; icon: "
     "\"qrc:/images/MainPanel/Icon/KeShi.svg\" }"},
    {"TuiJianGameView.qml", "TuiJianGameView { game: GameManager.screens.cunDangPanel.tuiJianGame }"},
    {"StartupErrorView.qml",
     "StartupErrorView { width: 540; height: 960; message: \"GameDatas/ZhiYuLv: row 3, column 1: \\\"abc\\\" "
     "is "
     "not a number\" }"},
};

QByteArray SourceOf(const QString& file) {
    for (const View& v : kViews)
        if (file == QLatin1String(v.file)) return QByteArray(v.source);
    return file.chopped(4).toUtf8() + " {}";
}

// Runs the dialog in every layout and each notice, drawing frames as it goes.
void Exercise(QQuickView& view, jcyl::driver::GameApp& app, jcyl::qml::Gallery& gallery) {
    auto frame = [&] {
        for (int i = 0; i < 6; ++i)
            app.scheduler.Advance(1.0 / 60);
        QCoreApplication::processEvents();
        if (view.grabWindow().isNull()) problems.append(QStringLiteral("no frame drawn"));
    };
    frame();
    for (int i = 0; i < jcyl::qml::Gallery::SampleCount; ++i) {
        gallery.ShowDialog(i);
        frame();
        app.core->selectPanel->scrollRectTransform->setScrollPosition(300);
        frame();
        app.core->selectPanel->OnButtonClick(0);
    }
    for (int i = 0; i < 4; ++i) {
        gallery.ShowNotice(i);
        frame();
    }
    for (int i = 0; i < 200; ++i)
        app.scheduler.Advance(1.0 / 60);
    frame();
    jcyl::GameManager::gameManagerInsta->waitPanel->OnCloseButtonClick();
    frame();

    // The services' screens shown: consent, the survey with its options, the native dialog and a
    // recommended game with a picture.
    jcyl::ServicePanels& services = *app.services;
    services.yinSiZhengCeSelectPanel->ShowPanel([] {});
    frame();
    services.youJiangDiaoChaPanel->ShowPanel();
    frame();
    services.youJiangDiaoChaPanel->OnBackButtonClick();
    jcyl::DialogController::ShowDialog(QStringLiteral("温馨提醒"),
                                       QStringLiteral("网络异常，请检查手机网络。"),
                                       QStringLiteral("退出游戏"), QStringLiteral("重新认证"), nullptr);
    frame();
    services.dialogController->OnDialogPopUpCallBack(QStringLiteral("1"));
    QImage icon(40, 40, QImage::Format_RGB32);
    icon.fill(Qt::darkCyan);
    jcyl::TuiJianGame::tuiJianList =
        std::vector<jcyl::TuiJianData>{{QStringLiteral("杏林春秋"), QStringLiteral("a.png"), icon, QString(),
                                        QStringLiteral("https://a.example")}};
    services.cunDangTuiJianGame->Start();
    frame();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setFont(jcyl::platform::TextMetrics::GameFont());
    qInstallMessageHandler(Collect);

    QTemporaryDir dir;
    jcyl::driver::GameApp app;
    jcyl::driver::GameOptions options;
    options.dataDir = dir.path();
    QString error;
    if (!app.Init(options, &error)) {
        std::fprintf(stderr, "cannot start the game: %s\n", error.toUtf8().constData());
        return 1;
    }
    jcyl::qml::Gallery gallery;

    const QStringList files =
        QDir(QStringLiteral(":/Jcyl")).entryList({QStringLiteral("*.qml")}, QDir::Files);
    if (files.isEmpty()) problems.append(QStringLiteral("the module holds no views"));
    // Each text size chosen as a player chooses it, in the save slot screen's settings.
    jcyl::CunDangPanel& cunDang = *app.screens->cunDangPanel;
    for (const jcyl::EnumMember& size : jcyl::EnumTraits<jcyl::enWenZiDaXiao>::members) {
        cunDang.ShowPanel();
        cunDang.OnSetClick();
        cunDang.OnWenZiDaXiaoClick(size.value);
        cunDang.OnSetBackClick();
        std::fprintf(stderr, "text size %s (%g)\n", size.name,
                     jcyl::GameManager::gameManagerInsta->TextScale());
        for (const QString& file : files) {
            const auto before = problems.size();
            QQuickView view;
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            view.resize(540, 960);
            std::unique_ptr<QObject> wrapper;
            if (file.endsWith(QLatin1String("Window.qml"))) {
                if (file == QLatin1String("GalleryWindow.qml"))
                    view.setInitialProperties({{QStringLiteral("gallery"), QVariant::fromValue(&gallery)}});
                view.setSource(QUrl(QStringLiteral("qrc:/Jcyl/") + file));
                if (view.status() != QQuickView::Ready)
                    problems.append(file + QStringLiteral(" did not load"));
            } else {
                QQmlComponent component(view.engine());
                component.setData(
                    "import QtQuick\nimport Jcyl\nItem { id: smoke; required property Gallery gallery\n"
                    "anchors.fill: parent\n" +
                        SourceOf(file) + "\n}\n",
                    QUrl(QStringLiteral("qrc:/Jcyl/Smoke") + file));
                wrapper.reset(component.createWithInitialProperties(
                    {{QStringLiteral("gallery"), QVariant::fromValue(&gallery)}}));
                auto* item = qobject_cast<QQuickItem*>(wrapper.get());
                if (!item) {
                    problems.append(file + QStringLiteral(" did not load: ") + component.errorString());
                } else {
                    item->setParentItem(view.contentItem());
                }
            }
            view.show();
            Exercise(view, app, gallery);
            for (const QString& p : jcyl::testing::AccessibilityProblems(view.contentItem(), false))
                problems.append(file + QStringLiteral(": ") + p);
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), problems.size() == before ? "ok" : "FAILED");
            wrapper.reset();
        }
    }

    qInstallMessageHandler(nullptr);
    for (const QString& p : problems)
        std::fprintf(stderr, "problem: %s\n", p.toUtf8().constData());
    return problems.isEmpty() ? 0 : 1;
}
