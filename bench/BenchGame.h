#pragma once
// The real game for a benchmark: the program's composition on a store in a temporary folder, with a fixed
// seed. A game that cannot start skips the benchmark with the reason.

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <memory>

#include "driver/GameApp.h"

struct BenchGame {
    // The folder is a temporary one, or one made from a template (QTemporaryDir's "...-XXXXXX").
    explicit BenchGame(const QString& dirTemplate = {})
        : dir(dirTemplate.isEmpty() ? std::make_unique<QTemporaryDir>()
                                    : std::make_unique<QTemporaryDir>(dirTemplate)) {}

    bool Init(benchmark::State& state) {
        jcyl::driver::GameOptions options;
        options.dataDir = dir->path();
        options.seed = 1;
        QString error;
        if (app.Init(options, &error)) return true;
        state.SkipWithError(error.toStdString().c_str());
        return false;
    }

    // The frames a window draws between two days at 加速, 0.3 s of 1/60 s frames: the scheduler's tasks
    // run (the fund figures rise and go) and what they let go of is deleted, as the window's event loop
    // deletes it. A benchmark of days passes them between its days, outside the timing.
    void PassFrames(double seconds = 0.3) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            app.scheduler.Advance(1.0 / 60);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QTemporaryDir> dir;
    jcyl::driver::GameApp app;  // after the folder, so it closes its store first
};
