// A store file that does not read never stops the game and is never deleted: jcyl.db of garbage, cut short
// or with a bad page is kept aside under a name of its own, the game starts with a new store and offers
// every backup that reads cleanly, and says so on the slot screen; a damaged backup.db is kept aside the same
// way and backing up starts again. A jcyl.db that is missing or empty beside a sound backup deletes no
// backup.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <vector>

#include "platform/SqlitePrefsStore.h"
#include "support/Consent.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

const QString kToday = QStringLiteral("2027-03-01");
const QString kKept = QStringLiteral("jcyl.db.damaged-2027-03-01");

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Bytes no store could be: the same on every run.
QByteArray Noise(int size) {
    QByteArray noise(size, '\0');
    quint32 x = 2463534242u;
    for (char& c : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return noise;
}

class DamagedStoreFileTest : public ::testing::Test {
  protected:
    // Two hospitals, in slots 0 and 2, each with its backup generation, written once into a folder that
    // every case copies; the store is written whole into its file.
    static void SetUpTestSuite() {
        origin_ = new QTemporaryDir;
        for (int slot : {0, 2}) {
            QJsonArray doctors;
            for (int id : {1001, 1002, 2001, 2002, 3001})
                doctors.append(QJsonObject{{QStringLiteral("id"), id + slot * 2}});
            originData_ = testing::WriteFixtureFolder(
                origin_->path(),
                QJsonObject{
                    {QStringLiteral("slot"), slot},
                    {QStringLiteral("name"), slot == 0 ? QStringLiteral("仁心") : QStringLiteral("春晖")},
                    {QStringLiteral("doctors"), doctors},
                    {QStringLiteral("backedUp"), true}},
                kToday);
        }
    }
    static void TearDownTestSuite() { delete origin_; }

    // A fresh copy of the two hospitals' folder.
    void Fresh() {
        data_ = dir_.filePath(QStringLiteral("data%1").arg(++copies_));
        QDir().mkpath(data_);
        for (const QString& name : QDir(originData_).entryList(QDir::Files))
            QFile::copy(originData_ + u'/' + name, Path(name));
    }
    QString Path(const QString& name) const { return data_ + u'/' + name; }
    testing::ProgramRun Run(const QString& script) const {
        return testing::RunProgram(QStringLiteral(JCYL_CLI_PATH),
                                   {QStringLiteral("--data"), data_, QStringLiteral("--today"), kToday},
                                   QStringLiteral(JCYL_START_AGREEING) + script + QStringLiteral("quit\n"));
    }
    // The slots that hold a hospital in a store file, as another program reads it.
    std::vector<int> SlotsIn(const QString& file) const {
        QString error;
        auto store = platform::SqlitePrefsStore::Open(Path(file), &error);
        EXPECT_TRUE(store) << error.toStdString();
        std::vector<int> held;
        for (int slot = 0; store && slot < 4; ++slot)
            if (store->HasKey(QString::number(slot) + QStringLiteral("yiYuanDataKey"))) held.push_back(slot);
        return held;
    }

    static inline QTemporaryDir* origin_ = nullptr;
    static inline QString originData_;
    QTemporaryDir dir_;
    QString data_;
    int copies_ = 0;
};

const char kOffered[] =
    "get PreCunDangItem[0].huiFuBeiFenButton.visible\nget PreCunDangItem[1].huiFuBeiFenButton.visible\n"
    "get PreCunDangItem[2].huiFuBeiFenButton.visible\n";

TEST_F(DamagedStoreFileTest, AnUnreadableStoreIsKeptAsideAndEveryBackupIsOffered) {
    const QByteArray whole = ReadAll(originData_ + QStringLiteral("/jcyl.db"));
    ASSERT_GE(whole.size(), 2 * 4096) << "the store should span its schema page and a page of keys";
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage", Noise(20000)},
        {"a note", QByteArray("this is not a database, just a note\n")},
        {"cut short", whole.left(4096)},
        {"a bad page", whole.left(4096) + Noise(4096) + whole.mid(8192)},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        Fresh();
        WriteAll(Path(QStringLiteral("jcyl.db")), damaged);
        const testing::ProgramRun run = Run(QStringLiteral("dialog\n") + QLatin1String(kOffered));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.answers.size(), 6);
        const QString told = run.answers[1][QStringLiteral("text")].toString();
        EXPECT_TRUE(told.startsWith(QStringLiteral("<color=#ff0000>存档文件已损坏，无法读取。</color>")))
            << told.toStdString();
        for (const QString& shown : {kKept, QStringLiteral("仁心医院"), QStringLiteral("春晖医院")})
            EXPECT_TRUE(told.contains(shown)) << shown.toStdString();
        EXPECT_TRUE(run.errors.contains(kKept)) << run.errors.toStdString();
        EXPECT_EQ(run.answers[2][QStringLiteral("value")], true);
        EXPECT_EQ(run.answers[3][QStringLiteral("value")], false);
        EXPECT_EQ(run.answers[4][QStringLiteral("value")], true);
        // Kept as it was found, and the backups are all there.
        EXPECT_EQ(ReadAll(Path(kKept)), damaged);
        EXPECT_EQ(SlotsIn(QStringLiteral("backup.db")), (std::vector<int>{0, 2}));
    }

    // The last folder: a backup restored opens its hospital, doctors and all.
    const testing::ProgramRun restored = Run(QStringLiteral(
        "call PreCunDangItem[2].OnHuiFuBeiFenClick\ndialog\npress 1\ndialog\npress 0\n"
        "call PreCunDangItem[2].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\nstate\n"));
    ASSERT_EQ(restored.exitCode, 0) << restored.errors.toStdString();
    ASSERT_EQ(restored.answers.size(), 10);
    EXPECT_TRUE(restored.answers[2][QStringLiteral("text")].toString().contains(QStringLiteral("春晖医院")));
    EXPECT_EQ(restored.answers[4][QStringLiteral("text")], QStringLiteral("存档恢复成功！"));
    EXPECT_EQ(restored.answers[8][QStringLiteral("yiYuanName")], QStringLiteral("春晖医院"));
    EXPECT_EQ(restored.answers[8][QStringLiteral("playerYiShengs")].toArray().size(), 5);

    // A second damage is kept beside the first, which stays as it was.
    const QByteArray first = ReadAll(Path(kKept));
    WriteAll(Path(QStringLiteral("jcyl.db")), Noise(5000));
    const testing::ProgramRun again = Run(QStringLiteral("dialog\n"));
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_TRUE(again.answers[1][QStringLiteral("text")].toString().contains(kKept + QStringLiteral("-2")));
    EXPECT_EQ(ReadAll(Path(kKept)), first);
    EXPECT_EQ(ReadAll(Path(kKept + QStringLiteral("-2"))), Noise(5000));
}

TEST_F(DamagedStoreFileTest, AnUnreadableBackupIsKeptAsideAndBackingUpStartsAgain) {
    Fresh();
    WriteAll(Path(QStringLiteral("backup.db")), Noise(9000));
    const testing::ProgramRun run =
        Run(QStringLiteral("dialog\n") + QLatin1String(kOffered) +
            QStringLiteral(
                "press 0\ncall PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n"
                "state\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.answers.size(), 10);
    const QString told = run.answers[1][QStringLiteral("text")].toString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("<color=#ff0000>备份文件已损坏，无法读取。</color>")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("backup.db.damaged-2027-03-01")));
    EXPECT_FALSE(told.contains(QStringLiteral("存档文件已损坏")));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(run.answers[i][QStringLiteral("value")], false) << i;
    EXPECT_EQ(run.answers[8][QStringLiteral("yiYuanName")], QStringLiteral("仁心医院"));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("backup.db.damaged-2027-03-01"))), Noise(9000));
    EXPECT_EQ(SlotsIn(QStringLiteral("backup.db")), (std::vector<int>{0}));
}

// What a new installation and a store that lost its file look alike to the version check: neither may take
// the backups with it; the emptied slots offer them, and founding over one asks first.
TEST_F(DamagedStoreFileTest, AMissingOrEmptyStoreBesideASoundBackupDeletesNoBackup) {
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        Fresh();
        for (const QString& name :
             {QStringLiteral("jcyl.db"), QStringLiteral("jcyl.db-wal"), QStringLiteral("jcyl.db-shm")})
            QFile::remove(Path(name));
        if (!missing) WriteAll(Path(QStringLiteral("jcyl.db")), QByteArray());
        const testing::ProgramRun run =
            Run(QStringLiteral("dialog\n") + QLatin1String(kOffered) +
                QStringLiteral("call PreCunDangItem[0].OnCunDangClick\ndialog\npress 0\n"));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.answers.size(), 9);
        EXPECT_FALSE(run.answers[1][QStringLiteral("open")].toBool());
        EXPECT_EQ(run.answers[2][QStringLiteral("value")], true);
        EXPECT_EQ(run.answers[3][QStringLiteral("value")], false);
        EXPECT_EQ(run.answers[4][QStringLiteral("value")], true);
        EXPECT_TRUE(run.answers[6][QStringLiteral("text")].toString().contains(
            QStringLiteral("在此新建医院将删除这份备份")));
        EXPECT_EQ(SlotsIn(QStringLiteral("backup.db")), (std::vector<int>{0, 2}));
        EXPECT_FALSE(QFileInfo::exists(Path(kKept)));
    }
}

}  // namespace
}  // namespace jcyl
