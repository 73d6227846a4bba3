// jcyl-saves: what the game wrote, read as the game reads it. Built with the tests, for the round trip
// of play (tools/saves/roundtrip.py) and the mutated saves (tools/saves/mutate.py).
//
//   jcyl-saves check --data DIR [--watch] [--values] [--no-rewrite]
//       Reads every slot of DIR/jcyl.db that holds a hospital, and its generation in DIR/backup.db, with
//       the game's own readers, and writes the slot back with the game's own writers: every stored key
//       whose writer keeps the whole of some state must come back as it was stored. One JSON line: "ok", and
//       per slot the store's and the backup's state, the keys that did not come back, and with --values
//       every key of the store as it stands. A program playing in DIR may keep it open meanwhile. With
//       --watch, one check per line read from standard input, until it ends; with --no-rewrite the slots
//       are only read (a hand-edited value the game skips on reading stays until the game rewrites it).
//   jcyl-saves write --data DIR < VALUES.json
//       Stores the keys of a JSON object ({"key": "text" | number}, as --values gives them) in
//       DIR/jcyl.db as they are: the edit of a save by hand, for the mutated-save run.
// Exit status: 0 when every slot read is sound (write: when stored), 1 otherwise, 2 for a usage error.
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/GameDatas.h"
#include "driver/GameApp.h"
#include "driver/GameOptions.h"
#include "model/TongJi.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "store/CunDangCheck.h"
#include "store/SaveKeys.h"

namespace {

using jcyl::CunDangState;
using jcyl::GameDatas;
using jcyl::SaveKeys;
using jcyl::platform::PrefsStore;
using jcyl::platform::SqlitePrefsStore;

const char* const kGlobalKeys[] = {"CurrentCunDangVersionKey",
                                   "SoundKey",
                                   "MusicKey",
                                   "JiaSuKey",
                                   "WanChengXinShouZhiDaoKey",
                                   "TongGuanKey",
                                   "DiaoChaWenJuanKey",
                                   "IsFirstOpenKey",
                                   "qqKey",
                                   "userIdentifierKey",
                                   "WenZiDaXiaoKey"};

void Say(const QString& text) {
    std::fprintf(stderr, "jcyl-saves: %s\n", text.toUtf8().constData());
}

QString SlotKey(int slot, const QString& name) {
    return QString::number(slot) + name;
}

QJsonValue StateJson(const CunDangState& s) {
    switch (s.kind) {
        case CunDangState::Kind::Ok:
            return QStringLiteral("Ok");
        case CunDangState::Kind::Empty:
            return QStringLiteral("Empty");
        default:
            return QJsonObject{{QStringLiteral("damagedKey"), s.damagedKey},
                               {QStringLiteral("damagedField"), s.damagedField}};
    }
}

// The keys whose writer stores the whole of some state the slot's reading builds, with that writer.
// The others are read by their accessors each time they are asked for (recruitment, candidates,
// counters, flags, the black market) or only ever appended to (the timeline, the months' history).
std::vector<std::pair<QString, std::function<void()>>> WholeStateWriters() {
    using G = GameDatas;
    return {
        {QStringLiteral("yiYuanDataKey"), G::SaveYiYuanData},
        {QStringLiteral("YiYuanZhuangTaiStartDateTimeKey"), G::SaveYiYuanZhuangTaiData},
        {QStringLiteral("playerKeShiDataKey"), G::SavePlayerKeShiData},
        {QStringLiteral("LianXuKeYanShiBaiCiShuKey"), G::SaveLianXuKeYanShiBaiCiShus},
        {QStringLiteral("keShiSheBeiKey"), G::SaveKeShiSheBei},
        {QStringLiteral("playerYiShengDataKey"), G::SavePlayerYiShengData},
        {QStringLiteral("YiShengBingRenDatasKey"), G::SaveBingRenDatas},
        {QStringLiteral("YiShengQingXuKey"), G::SaveYiShengQingXuDatas},
        {QStringLiteral("YiShengYanJiuYanKey"), G::SaveYanJiuYuan},
        {QStringLiteral("YiShengZiDingYiNameKey"), G::SaveYiShengZiDingYiNames},
        {QStringLiteral("TongJiMonthKey"), [] { G::SaveTongJi(false); }},
        // Last month is written from this month's dictionary as the month rolls over.
        {QStringLiteral("TongJiMonthKey2"),
         [] {
             std::swap(G::tongJi->tongJi_Month, G::tongJi->tongJi_Month2);
             G::SaveTongJi(true);
             std::swap(G::tongJi->tongJi_Month, G::tongJi->tongJi_Month2);
         }},
        {QStringLiteral("TongGuanTongJiKey"), G::SaveTongGuanTongJiData},
        {QStringLiteral("ZhongJiYanFaKey"), G::SaveZhongJiYanFaData},
        {QStringLiteral("ErTongGuanAiJiJinKey"), G::SaveErTongGuanAiJiJinData},
        {QStringLiteral("NextShiJianDateTimeKey"), G::SaveNextShiJianDateTime},
        {QStringLiteral("ShiJianZongCiShuKey"), G::SaveShiJianZongCiShu},
        {QStringLiteral("YiLingQuRenWuJiangLiKey"), G::SaveYiLingQuRenWuJiangLiIds},
    };
}

QString Shown(const QString& value) {
    return value.size() > 300 ? value.left(300) + QStringLiteral("…") : value;
}

// The slot copied from `from` into the game's own store, opened as the game opens it and written back by
// each whole-state writer: the keys whose value changed, with both values.
QJsonArray RoundTrip(const PrefsStore& from, int slot) {
    PrefsStore& own = *jcyl::platform::Platform::prefs;
    for (const QString& name : SaveKeys::Names()) {
        const QString key = SlotKey(slot, name);
        if (!from.HasKey(key))
            own.DeleteKey(key);
        else if (SaveKeys::IsIntKey(name))
            own.SetInt(key, from.GetInt(key));
        else
            own.SetString(key, from.GetString(key));
    }
    own.Save();
    GameDatas::currentCunDangIndex = slot;
    GameDatas::saveKeys = std::make_shared<SaveKeys>();
    QJsonArray changed;
    if (GameDatas::InitGameDatas().kind != CunDangState::Kind::Ok) {
        changed.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("*")},
                                   {QStringLiteral("stored"), QStringLiteral("opens damaged")}});
        return changed;
    }
    for (const auto& [name, writer] : WholeStateWriters()) {
        writer();
        const QString key = SlotKey(slot, name);
        // A key not yet written reads as the state's defaults, which its writer may well store.
        if (!from.HasKey(key) || (own.HasKey(key) && own.GetString(key) == from.GetString(key))) continue;
        changed.append(QJsonObject{{QStringLiteral("key"), name},
                                   {QStringLiteral("stored"),
                                    from.HasKey(key) ? QJsonValue(Shown(from.GetString(key))) : QJsonValue()},
                                   {QStringLiteral("written"),
                                    own.HasKey(key) ? QJsonValue(Shown(own.GetString(key))) : QJsonValue()}});
    }
    return changed;
}

QJsonObject Values(const PrefsStore& store) {
    QJsonObject values;
    auto add = [&](const QString& key, bool isInt) {
        if (!store.HasKey(key)) return;
        values.insert(key, isInt ? QJsonValue(store.GetInt(key)) : QJsonValue(store.GetString(key)));
    };
    for (const char* key : kGlobalKeys)
        add(QLatin1String(key), false);
    for (int slot = 0; slot < GameDatas::maxCunDangShuLiang; ++slot)
        for (const QString& name : SaveKeys::Names())
            add(SlotKey(slot, name), SaveKeys::IsIntKey(name));
    return values;
}

std::unique_ptr<SqlitePrefsStore> OpenStore(const QString& path, QString* error) {
    if (!QFile::exists(path)) return nullptr;
    return SqlitePrefsStore::Open(path, error);
}

QJsonObject Check(const QString& dataDir, bool withValues, bool rewrite) {
    QString error;
    const auto store = OpenStore(jcyl::driver::GameApp::StoreFilePath(dataDir), &error);
    const auto backup = OpenStore(jcyl::driver::GameApp::BackupFilePath(dataDir), &error);
    if (!store) return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
    bool ok = true;
    QJsonArray cunDangs;
    for (int slot = 0; slot < GameDatas::maxCunDangShuLiang; ++slot) {
        const QString recordKey = SlotKey(slot, QStringLiteral("yiYuanDataKey"));
        const bool inStore = store->HasKey(recordKey);
        const bool inBackup = backup && backup->HasKey(recordKey);
        if (!inStore && !inBackup) continue;
        QJsonObject s{{QStringLiteral("slot"), slot}};
        if (inStore) {
            const CunDangState state = jcyl::cundang::CheckSlot(slot, store.get()).state;
            s.insert(QStringLiteral("store"), StateJson(state));
            ok = ok && state.kind == CunDangState::Kind::Ok;
            if (rewrite && state.kind == CunDangState::Kind::Ok) {
                const QJsonArray changed = RoundTrip(*store, slot);
                s.insert(QStringLiteral("changed"), changed);
                ok = ok && changed.isEmpty();
            }
        }
        if (inBackup) {
            const CunDangState state = jcyl::cundang::CheckSlot(slot, backup.get()).state;
            s.insert(QStringLiteral("backup"), StateJson(state));
            ok = ok && state.kind == CunDangState::Kind::Ok;
        }
        cunDangs.append(s);
    }
    QJsonObject answer{{QStringLiteral("ok"), ok}, {QStringLiteral("slots"), cunDangs}};
    if (withValues) answer.insert(QStringLiteral("values"), Values(*store));
    return answer;
}

bool Write(const QString& dataDir, QString* error) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        *error = QStringLiteral("standard input cannot be read");
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject()) {
        *error = QStringLiteral("needs a JSON object of keys on standard input");
        return false;
    }
    auto store = SqlitePrefsStore::Open(jcyl::driver::GameApp::StoreFilePath(dataDir), error);
    if (!store) return false;
    const QJsonObject values = document.object();
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.value().isDouble())
            store->SetInt(it.key(), it.value().toInt());
        else
            store->SetString(it.key(), it.value().toString());
    }
    if (!store->Save() || !store->FullSync()) {
        *error = store->LastError();
        return false;
    }
    return true;
}

void Print(const QJsonObject& answer) {
    std::printf("%s\n", QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qtApp(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    const QString command = args.value(0);
    const qsizetype dataAt = args.indexOf(QStringLiteral("--data"));
    const QString dataDir = dataAt >= 0 ? args.value(dataAt + 1) : QString();
    if ((command != QLatin1String("check") && command != QLatin1String("write")) || dataDir.isEmpty()) {
        Say(QStringLiteral(
            "usage: jcyl-saves check --data DIR [--watch] [--values] [--no-rewrite] | write --data DIR"));
        return 2;
    }
    QString error;
    if (command == QLatin1String("write")) {
        if (Write(dataDir, &error)) return 0;
        Say(error);
        return 1;
    }

    // The game's readers and writers run on a program of their own, on a store of their own.
    QTemporaryDir own;
    jcyl::driver::GameOptions options;
    options.dataDir = own.path();
    jcyl::driver::GameApp app;
    if (!own.isValid() || !app.Init(options, &error)) {
        Say(error);
        return 1;
    }
    const bool withValues = args.contains(QStringLiteral("--values"));
    const bool rewrite = !args.contains(QStringLiteral("--no-rewrite"));
    if (!args.contains(QStringLiteral("--watch"))) {
        const QJsonObject answer = Check(dataDir, withValues, rewrite);
        Print(answer);
        return answer.value(QStringLiteral("ok")).toBool() ? 0 : 1;
    }
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line))
        Print(Check(dataDir, withValues, rewrite));
    return 0;
}
