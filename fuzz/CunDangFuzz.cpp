// libFuzzer target: arbitrary bytes under the keys of a slot, then the slot is checked and opened, and a
// hospital that opens is played for forty days (a month start among them), so that every sum the game
// makes of stored values runs. It must never crash or trip a sanitizer, and any undefined behaviour stops
// it (-fno-sanitize-recover=undefined); a slot either opens or is reported damaged. Build with clang:
//   CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DJCYL_FUZZ=ON -DJCYL_BUILD_TESTS=OFF
//   ninja -C build-fuzz jcyl_fuzz_cundang
//   mkdir CORPUS_DIR; JCYL_FUZZ_SEEDS=CORPUS_DIR [JCYL_FUZZ_SNAPSHOTS=FILE] \
//     build-fuzz/fuzz/jcyl_fuzz_cundang -runs=0 CORPUS_DIR
//   LSAN_OPTIONS=suppressions=fuzz/lsan.supp \
//   build-fuzz/fuzz/jcyl_fuzz_cundang -max_total_time=600 -jobs=4 -workers=4 -timeout=20 -rss_limit_mb=4096 \
//     CORPUS_DIR
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "model/YiYuan.h"
#include "platform/SqlitePrefsStore.h"
#include "store/SaveKeys.h"

namespace {

struct World {
    std::unique_ptr<QGuiApplication> qt;
    QTemporaryDir dir;
    std::unique_ptr<jcyl::driver::GameApp> app;
    std::map<QString, QString> valid;  // a sound slot 0, restored before every input
};

void WriteSeed(const QString& dir, const QString& name, const QByteArray& input) {
    QFile file(QDir(dir).filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(input);
}

// With JCYL_FUZZ_SEEDS=DIR, one input per stored key is written there first: the sound value of that key
// in its place, so that mutations start from values the game writes and reach the checks of each field.
// With JCYL_FUZZ_SNAPSHOTS=FILE too (tools/saves/roundtrip.py --snapshots), one input per saved slot of a
// director's play, all its keys in theirs: the states, records and decisions of a whole game.
void WriteSeeds(const World& w) {
    const QString dir = qEnvironmentVariable("JCYL_FUZZ_SEEDS");
    if (dir.isEmpty()) return;
    const auto& names = jcyl::SaveKeys::Names();
    for (std::size_t n = 0; n < names.size(); ++n) {
        auto it = w.valid.find(QStringLiteral("0") + names[n]);
        if (it == w.valid.end()) continue;
        QByteArray input(static_cast<qsizetype>(n), '\xff');
        input += it->second.toUtf8();
        WriteSeed(dir, QStringLiteral("seed-%1").arg(names[n]), input);
    }
    QFile snapshots(qEnvironmentVariable("JCYL_FUZZ_SNAPSHOTS"));
    if (!snapshots.open(QIODevice::ReadOnly)) return;
    for (int line = 0; !snapshots.atEnd(); ++line) {
        const QJsonObject values =
            QJsonDocument::fromJson(snapshots.readLine()).object()["values"].toObject();
        QByteArray input;
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (n > 0) input += '\xff';
            const QJsonValue v = values.value(QStringLiteral("0") + names[n]);
            input += (v.isDouble() ? QString::number(v.toInt()) : v.toString()).toUtf8();
        }
        WriteSeed(dir, QStringLiteral("seed-play-%1").arg(line), input);
    }
}

World& TheWorld() {
    static World* world = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "jcyl_fuzz_cundang";
        static char* argv[] = {name, nullptr};
        auto* w = new World;
        w->qt = std::make_unique<QGuiApplication>(argc, argv);
        w->app = std::make_unique<jcyl::driver::GameApp>();
        jcyl::driver::GameOptions options;
        options.dataDir = w->dir.path();
        options.seed = 1;
        QString error;
        if (!w->app->Init(options, &error)) std::abort();
        using jcyl::GameDatas;
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        jcyl::GameManager::gameManagerInsta->StartGame(0);
        // The director declines the beginner's guide ("不需要"): the sound slot opens without it.
        if (jcyl::GameManager::gameManagerInsta->selectPanel->IsOpen())
            jcyl::GameManager::gameManagerInsta->selectPanel->OnButtonClick(0);
        for (const auto& [id, y] : GameDatas::yiShengs) {
            if (GameDatas::yiYuan->playerYiShengs.size() >= 6) break;
            GameDatas::AddPlayerYiSheng(id, jcyl::enZhaoPinType::SheHuiZhaoPin);
        }
        for (int i = 0; i < 5 * 60; ++i)
            w->app->scheduler.Advance(1.0 / 60);
        w->app->yiYuanShiJianManager->StopShiJianIe();
        for (const QString& n : jcyl::SaveKeys::Names()) {
            const QString key = QStringLiteral("0") + n;
            if (w->app->store->HasKey(key)) w->valid[key] = w->app->store->GetString(key);
        }
        WriteSeeds(*w);
        return w;
    }();
    return *world;
}

// Answers the open questions with their first button and closes the other screens; false when one stays.
bool CloseEverything() {
    jcyl::SelectPanel& dialog = *jcyl::GameManager::gameManagerInsta->selectPanel;
    for (int step = 0; step < 16; ++step) {
        if (dialog.IsOpen()) {
            dialog.OnButtonClick(0);
            continue;
        }
        const auto& open = jcyl::BasePanel::OpenPanels();
        if (open.empty()) return true;
        jcyl::BasePanel* top = open.back();
        top->OnBackButtonClick();
        if (!open.empty() && open.back() == top) return false;
    }
    return false;
}

}  // namespace

// Input: pieces separated by 0xFF; piece i, if present and non-empty, replaces the value of key i.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = TheWorld();
    jcyl::platform::SqlitePrefsStore& store = *w.app->store;
    const auto& names = jcyl::SaveKeys::Names();
    std::size_t piece = 0, start = 0;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const QString key = QStringLiteral("0") + names[n];
        auto it = w.valid.find(key);
        if (it != w.valid.end())
            store.SetString(key, it->second);
        else
            store.DeleteKey(key);
    }
    for (std::size_t i = 0; i <= size && piece < names.size(); ++i) {
        if (i == size || data[i] == 0xFF) {
            if (i > start)
                store.SetString(QStringLiteral("0") + names[piece],
                                QString::fromUtf8(reinterpret_cast<const char*>(data + start),
                                                  static_cast<qsizetype>(i - start)));
            ++piece;
            start = i + 1;
        }
    }
    store.Save();
    jcyl::GameDatas::CheckCunDang(0);
    if (!jcyl::GameManager::gameManagerInsta->StartGame(0)) return 0;
    using jcyl::GameDatas;
    jcyl::YiYuanShiJianManager& days = *w.app->yiYuanShiJianManager;
    days.StopShiJianIe();
    // Forty days as the loop runs them; what a day asks is answered with its first button, and every
    // other screen is closed by its back button. A screen that stays (the beginner's guide, which only its
    // steps end) ends the input's play.
    for (int day = 0; day < 40 && GameDatas::yiYuan && !GameDatas::yiYuan->isPoChan; ++day) {
        {
            GameDatas::SaveBatch batch;
            GameDatas::yiYuan->AddYiYuanDay();
            days.DoNewDay();
        }
        if (!CloseEverything()) break;
    }
    // What the screens handed to deleteLater goes now, as the window's event loop would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
