#include "CliRun.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace jcyl::crash {

namespace {

// The ledger's money counters (TongGuanTongJi); the loan counter and the staff snapshot are not money.
const char* const kMoney[] = {
    "zhiYuShouYi",   "lianHeHuiZhenShouYi", "kaiFaZheZiJin",    "zhongJiZhuanLiShouYi", "zhaoPinFeiYong",
    "keYanFeiYong",  "kuoJianFeiYong",      "weiHuZongFeiYong", "ceLueFeiYong",         "gongZiFeiYong",
    "houQinFeiYong", "peiYangFeiYong",      "jieGuFeiYong",     "shiGuPeiChangJin",     "yiLaoPeiChangJin",
    "zhongJiYanFa",  "erTongGuanAiJiJin"};

}  // namespace

QStringList CliArgs(const QString& dataDir, int seed) {
    return {QStringLiteral("--data"), dataDir, QStringLiteral("--today"), kToday, QStringLiteral("--seed"),
            QString::number(seed)};
}

CliRun RunCli(const QString& dataDir, const QString& script, qint64 killAtWrite, KillCounted counted) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("JCYL_KILL_AT_WRITE"));
    env.remove(QStringLiteral("JCYL_KILL_AFTER_MARK"));
    if (killAtWrite > 0)
        env.insert(counted == KillCounted::FromMark ? QStringLiteral("JCYL_KILL_AFTER_MARK")
                                                    : QStringLiteral("JCYL_KILL_AT_WRITE"),
                   QString::number(killAtWrite));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(JCYL_CLI_PATH), CliArgs(dataDir, 7));
    CliRun run;
    if (!p.waitForStarted()) return run;
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    run.killed = p.exitStatus() == QProcess::CrashExit;
    run.exitCode = run.killed ? -1 : p.exitCode();
    run.errors = QString::fromUtf8(p.readAllStandardError());
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) run.answers.append(QJsonDocument::fromJson(line).object());
    return run;
}

bool WriteFixture(const QString& dataDir, const QString& json, QString* error) {
    const QString file = dataDir + QStringLiteral(".json");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(json.toUtf8());
    }
    QProcess p;
    p.start(QStringLiteral(JCYL_FIXTURE_PATH),
            {file, QStringLiteral("--data"), dataDir, QStringLiteral("--today"), kToday});
    p.waitForFinished(60000);
    *error = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

StoreContent ReadStore(const QString& dataDir, const char* file) {
    StoreContent content;
    const QString path = dataDir + u'/' + QLatin1String(file);
    if (!QFile::exists(path)) return content;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                auto text = [&](int column) {
                    return QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
                };
                // The anti-addiction identifier is drawn at random once per data folder at start,
                // whatever the player does next; it is no part of any action.
                if (text(0) == QLatin1String("userIdentifierKey")) continue;
                content[text(0)] = text(1) + u':' + text(2);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return content;
}

void BreakValue(const QString& dataDir, const QString& key) {
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(dataDir + QStringLiteral("/jcyl.db"));
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // Kind 0 is text as the database holds it.
        if (sqlite3_prepare_v2(db, "UPDATE prefs SET kind = 0, value = '坏' WHERE key = ?1", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            const QByteArray k = key.toUtf8();
            sqlite3_bind_text(stmt, 1, k.constData(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
            sqlite3_step(stmt);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

qint64 LedgerMoney(const QJsonObject& state) {
    const QJsonObject ledger = state[QStringLiteral("tongGuanTongJi")].toObject();
    qint64 sum = 0;
    for (const char* name : kMoney)
        sum += ledger[QLatin1String(name)].toInteger();
    return sum;
}

qint64 NianZhongJiangIn(const QString& dialogText) {
    static const QRegularExpression re(QStringLiteral("发放的年终奖: <color=#[0-9a-f]{6}>([0-9,]+)元"));
    const QRegularExpressionMatch m = re.match(dialogText);
    return m.hasMatch() ? m.captured(1).remove(u',').toLongLong() : 0;
}

}  // namespace jcyl::crash
