#include "TappedWindow.h"

#include <QtQuickTest/quicktest.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <cmath>

#include "AccessibleNames.h"
#include "ItemPath.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "support/GuideDone.h"

namespace jcyl::testing {

namespace {

QStringList problems;
QtMessageHandler previousHandler = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen session has no runtime folder; that one is not the window's.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        problems.append(message);
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

TappedWindow::TappedWindow(const QDate& today) : today_(today) {
    problems.clear();
    previousHandler = qInstallMessageHandler(Record);
}

TappedWindow::~TappedWindow() {
    // The view's bindings go before the screens they read.
    view.reset();
    qInstallMessageHandler(previousHandler);
}

QStringList TappedWindow::Problems() {
    return problems;
}

::testing::AssertionResult TappedWindow::Start(bool agree) {
    if (!dir.isValid()) return ::testing::AssertionFailure() << "no temporary folder";
    driver::GameOptions options;
    options.dataDir = dir.path();
    options.seed = 12345;
    options.today = today_;
    options.settings = settings;
    QString error;
    if (!app.Init(options, &error)) return ::testing::AssertionFailure() << error.toStdString();
    // The size the window takes offscreen.
    view = std::make_unique<qml::GameView>(app.gameManager.get(), QSize(720, 1280));
    if (!view->Load(QStringLiteral("GameWindow.qml"), {}, &error))
        return ::testing::AssertionFailure() << error.toStdString();
    view->show();
    view->requestActivate();
    app.gameManager->Start();
    Settle();
    if (QGuiApplication::focusWindow() != view.get())
        return ::testing::AssertionFailure() << "the window did not become active";
    if (agree && Find(QStringLiteral("YinSiZhengCeSelectPanel/@同  意")))
        return Tap(QStringLiteral("YinSiZhengCeSelectPanel/@同  意"));
    return ::testing::AssertionSuccess();
}

QQuickItem* TappedWindow::Find(const QString& path, QString* why) {
    return qml::FindItem(view->contentItem(), path, why);
}

::testing::AssertionResult TappedWindow::Tap(const QString& path) {
    Settle();
    QString why;
    QQuickItem* item = Find(path, &why);
    if (!item) return ::testing::AssertionFailure() << why.toStdString();
    // Whatever shows can be told apart by a screen reader: every control on screen has its role and name.
    if (const QStringList unnamed = AccessibilityProblems(view->contentItem(), true); !unnamed.isEmpty())
        return ::testing::AssertionFailure() << "before tapping " << path.toStdString() << ":\n"
                                             << unnamed.join(u'\n').toStdString();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A finger can only reach what is on screen and inside every clipped viewport around the item.
    if (!QRectF(QPointF(0, 0), view->size()).contains(centre))
        return ::testing::AssertionFailure() << path.toStdString() << " lies outside the window";
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip() && !p->contains(p->mapFromScene(centre)))
            return ::testing::AssertionFailure() << path.toStdString() << " is scrolled out of sight";
    }
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Settle();
    return ::testing::AssertionSuccess();
}

void TappedWindow::Type(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane is one key of two UTF-16 units.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, view.get(), Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
    Settle();
}

void TappedWindow::Press(Qt::Key key) {
    QTest::keyClick(view.get(), key);
    Settle();
}

void TappedWindow::Frame() {
    app.scheduler.Advance(1.0 / 60);
    QCoreApplication::processEvents();
}

void TappedWindow::Seconds(double seconds) {
    const long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i)
        Frame();
    Settle();
}

bool TappedWindow::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const long frames = std::lround(maxSeconds * 60);
    for (long i = 0; i < frames && !done(); ++i)
        Frame();
    Settle();
    return done();
}

void TappedWindow::Settle() {
    // Rows the screens replaced go at the end of a frame; polishing lays out rows and columns, and a
    // laid-out scene may ask for one more pass. A frame drawn here does both without waiting on a timer.
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        view->grabWindow();
        if (!QQuickTest::qIsPolishScheduled(view.get())) break;
    }
}

::testing::AssertionResult TappedWindow::FoundHospital(const QString& name) {
    if (auto r = Tap(QStringLiteral("CunDangPanel/PreCunDangItem0")); !r) return r;
    if (auto r = Tap(QStringLiteral("CunDangPanel/@请为新医院命名")); !r) return r;
    Type(name);
    return Tap(QStringLiteral("CunDangPanel/@确  定"));
}

::testing::AssertionResult TappedWindow::DeclineGuide() {
    Settle();
    const SelectPanel& dialog = *app.gameManager->selectPanel;
    if (!dialog.IsOpen() || dialog.panelText->text() != kXuYaoZhiDao)
        return ::testing::AssertionFailure() << "the guide's skip question is not asked";
    return Tap(QStringLiteral("SelectPanel/@不需要"));
}

}  // namespace jcyl::testing
