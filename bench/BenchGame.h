#pragma once
// The real game for a benchmark: the program's composition on a store in a temporary folder, with a fixed
// seed. A game that cannot start skips the benchmark with the reason.

#include <benchmark/benchmark.h>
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

    std::unique_ptr<QTemporaryDir> dir;
    jcyl::driver::GameApp app;  // after the folder, so it closes its store first
};
