/*
 * Builds a small set of resource texts in memory, writes it to a temporary folder and makes the
 * game's loader read that folder instead of the package. LoadError does the writing, the switch
 * and the load, and turns a GameDataError into a string; Load builds on it and fails the test when
 * that string is not empty. The loaded tables are shared by all tests of the process, so SetUp
 * notes whether they were filled before and TearDown brings that state back.
 */
#include "data/ResourceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "data/GameDatas.h"
#include "platform/Resources.h"

namespace jcyl::testing {

QString Lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

namespace {
// Calls row with 0 to count - 1 and joins the results, so the row index can be worked into the
// text. A count of 0 gives an empty text.
QString Rows(int count, const std::function<QString(int)>& row) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(row(i));
    return Lines(lines);
}
}  // namespace

// Returns a new map on each call, so a test can change or erase one entry to provoke an error
// without touching the set another test gets.
ResourceFiles MinimalResourceFiles() {
    ResourceFiles f;
    // Each cure rate is its own row number, so a test can tell where a row landed.
    f[QStringLiteral("GameDatas/ZhiYuLv")] = Rows(40, [](int i) { return QString::number(i); });
    f[QStringLiteral("GameDatas/ZhiYuShouYi")] =
        Lines({"100", "1234", "125", "400", "800", "1600", "3200", "6400", "12800", "25600"});
    f[QStringLiteral("GameDatas/KeYanChengGongLv")] = Rows(40, [](int i) { return QString::number(i); });
    f[QStringLiteral("GameDatas/YiShengDatas")] =
        Lines({"1001,林知远,3,1,0,1,26", "1002,周若晴,4,2,1,2,33", "1003,沈砚秋,5,3,2,3,41",
               "1004,顾青禾,6,4,3,4,52", "1005,陆听澜,1,1,0,5,23", "1006,许南星,2,2,1,6,35"});
    f[QStringLiteral("GameDatas/JiBingDengJiDatas")] = Rows(100, [](int i) { return QString::number(i); });
    // The first arg() replaces both %1 markers and the second fills %2, so row 3 reads
    // "1,3,3,1,1,0,30000".
    f[QStringLiteral("GameDatas/YiYuanDengJiDatas")] =
        Rows(10, [](int i) { return QStringLiteral("1,%1,%1,1,1,0,%2").arg(i).arg(i * 10000); });
    // The first row gives its title and education as names and the second as numbers, so the set
    // covers both spellings.
    f[QStringLiteral("GameDatas/XueLiLinChuangDatas")] =
        Lines({"ZhuYuanYiShi,BenKe,5,2,30", "2,4,2.5,3,20.5"});
    f[QStringLiteral("GameDatas/JiaoXueZhiChengShengJi")] = Lines({"4,0,30", "4,1,20"});
    f[QStringLiteral("GameDatas/YiShengYanLun")] =
        Lines({"今天的门诊排到了走廊尽头。,NeiKe,NULL", "这台手术我有把握。,2,ZhiYuLvZengJia"});
    f[QStringLiteral("GameDatas/SheBeiDatas")] =
        Lines({"7,心电监护仪,2,30000,NeiKe,YiXing", "8,一次性输液器,12000,50000,1,ErXing"});
    // i % 10 + 1 runs from 1 to 10 and starts again: row 9 gets 10 and row 10 gets 1, which makes
    // seven rounds in 70 rows.
    f[QStringLiteral("GameDatas/ZhongJiDatas")] = Rows(70, [](int i) {
        return QStringLiteral("重疾%1,一种难治的病。,%2,1000000,2000000,300000,5").arg(i).arg(i % 10 + 1);
    });
    // The empty middle line and the comma at the end of the last line are deliberate parts of the
    // set; editors and cleanups should leave them in.
    f[QStringLiteral("PingBiCiKu")] = Lines({"赌博,毒品", "", "傻瓜,"});
    f[QStringLiteral("GameDatas/PromptText")] = Lines({"第一条提示", "第二条提示,多余的格"});
    f[QStringLiteral("GameDatas/LiBaoJinEDatas")] = Lines({"3,50000", "6,100000", "10,200000"});
    return f;
}

void WriteResourceFiles(const QString& dir, const ResourceFiles& files) {
    for (const auto& [name, text] : files) {
        QString path = dir + QLatin1Char('/') + name + QStringLiteral(".txt");
        // Resource names such as "GameDatas/ZhiYuLv" contain a folder, which has to exist before
        // the file can be opened for writing.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(text.toUtf8());
    }
}

void ResourceLoadTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // A filled doctor table stands for a completed load. It must be read here, before the test
    // body replaces the tables.
    packageWasLoaded_ = !GameDatas::yiShengs.empty();
}

void ResourceLoadTest::TearDown() {
    // The override has to go before the reload, or LoadGameDatas would read the test's own folder
    // again. When nothing was loaded before the test, the tables are emptied instead.
    platform::Resources::SetTextOverrideDir(QString());
    if (packageWasLoaded_)
        GameDatas::LoadGameDatas();
    else
        GameDatas::ClearResourceTables();
}

QString ResourceLoadTest::LoadError(const ResourceFiles& files) {
    // A fresh folder per set, so that a file left out of this set is really missing.
    QString setDir = dir.filePath(QString::number(++sets_));
    WriteResourceFiles(setDir, files);
    platform::Resources::SetTextOverrideDir(setDir);
    try {
        GameDatas::LoadGameDatas();
    } catch (const GameDataError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

void ResourceLoadTest::Load(const ResourceFiles& files) {
    QString error = LoadError(files);
    // A failed ASSERT leaves this function but not the test that called it; a test that must stop
    // there has to check HasFatalFailure().
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

}  // namespace jcyl::testing
