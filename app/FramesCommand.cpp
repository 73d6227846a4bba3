#include "FramesCommand.h"

#include <QEventLoop>
#include <QTimer>

#include "FrameProbe.h"
#include "GameView.h"
#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "driver/StrictNumber.h"
#include "driver/TextDriver.h"
#include "model/YiYuan.h"
#include "platform/qt/FrameTimer.h"

namespace jcyl::qml {

namespace {

constexpr qint64 kAnswerAfterNs = 300'000'000;

int DayCount() {
    return GameDatas::yiYuan ? GameDatas::yiYuan->yiYuanCunHuoDay : -1;
}

// The answer a careful director gives without reading further: pay, approve, else the first one.
int Answer(const SelectPanel& panel) {
    const QStringList labels = panel.ShownLabels();
    for (int i = 0; i < labels.size(); ++i)
        if (labels[i] == QStringLiteral("支  付") || labels[i] == QStringLiteral("批  准")) return i;
    return 0;
}

}  // namespace

void RegisterFramesCommand(driver::TextDriver& driver, driver::GameApp& game, GameView& view) {
    auto* probe = new FrameProbe(&view);
    driver.Register(QStringLiteral("frames"), [&game, &view, probe](const QStringList& a) {
        const std::optional<double> seconds = a.size() == 1 ? driver::ParseStrictDouble(a[0]) : std::nullopt;
        if (!seconds || *seconds <= 0 || *seconds > 3600)
            return driver::TextDriver::Error(QStringLiteral("usage: frames SECONDS (up to 3600)"));
        platform::FrameTimer frames(game.scheduler, &view);
        QElapsedTimer clock;
        clock.start();
        qint64 openSince = -1;
        int day = DayCount();
        frames.SetTickObserver([&](qint64 ns) {
            const int now = DayCount();
            probe->AddTick(ns, now != day);
            day = now;
            SelectPanel* dialog = GameManager::gameManagerInsta->selectPanel;
            const bool open = (dialog && dialog->IsOpen()) || !BasePanel::OpenPanels().empty();
            if (!open) {
                openSince = -1;
                return;
            }
            if (openSince < 0) openSince = clock.nsecsElapsed();
            if (clock.nsecsElapsed() - openSince < kAnswerAfterNs) return;
            openSince = -1;
            if (dialog && dialog->IsOpen())
                dialog->OnButtonClick(Answer(*dialog));
            else
                BasePanel::OpenPanels().back()->OnBackButtonClick();
        });
        probe->Start();
        frames.Start();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(*seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        frames.Stop();
        QJsonObject report = probe->Report();
        report[QStringLiteral("days")] = DayCount();
        return report;
    });
}

}  // namespace jcyl::qml
