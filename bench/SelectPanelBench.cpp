// Laying out the decision dialog for a 2000-character listing (the longest text the game collects),
// measurement of the text in the game's font included.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/CommonDefine.h"
#include "core/CorePanels.h"
#include "core/SelectPanel.h"
#include "driver/GameApp.h"

namespace {

QString Listing(QChar name) {
    QString text = QStringLiteral("本年度职称考试成绩已公布，通过考试的医生如下：");
    for (int i = 1; text.size() < jcyl::CommonDefine::MaxShowStringLength; ++i)
        text += QStringLiteral("\r\n") + QString::number(i) + QStringLiteral("、<color=#ca8f43>") + name +
                QStringLiteral("清和</color>晋升为<color=#93f279>主治医师</color>");
    return text.left(jcyl::CommonDefine::MaxShowStringLength);
}

void BM_SelectPanelLayout2000Chars(benchmark::State& state) {
    BenchGame game;
    if (!game.Init(state)) return;
    jcyl::driver::GameApp& app = game.app;
    // Two texts in turn, so that every showing measures afresh.
    const QString texts[2] = {Listing(u'林'), Listing(u'苏')};
    const QStringList labels{QStringLiteral("确  定")};
    int i = 0;
    for (auto _ : state) {
        app.core->selectPanel->ShowPanel(labels, texts[i ^= 1]);
        benchmark::DoNotOptimize(app.core->selectPanel->bk1RectTransfrom->height());
        app.core->selectPanel->OnBackButtonClick();
    }
    state.counters["textHeight"] = app.core->selectPanel->panelText->preferredHeight();
}
BENCHMARK(BM_SelectPanelLayout2000Chars)->Unit(benchmark::kMicrosecond);

}  // namespace
