// The backup generation of a slot: taken when the slot opens cleanly and when a month's payment is settled,
// restored through the slot screen for each damaged key, never offered or kept when it does not read
// cleanly, deleted with its slot, kept through a failing disk, and checked without touching the open game,
// also when the read-back runs on a thread of its own.
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <map>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "data/NameRules.h"
#include "driver/TextDriver.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/CunDangPanel.h"
#include "screens/PreCunDangItem.h"
#include "screens/ScreenPanels.h"
#include "store/SaveKeys.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using testing::GameFixture;

// What every reader refuses: no list, number, date or name it could stand for.
const QString kBad = QStringLiteral("坏");

class CunDangBeiFenTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // As the program starts: the slot screen's version check has passed before any hospital is founded.
        panel().ShowPanel();
    }
    CunDangPanel& panel() { return *app->screens->cunDangPanel; }
    PreCunDangItem& item(int i) { return *panel().cunDangItemList[i]; }
    platform::SqlitePrefsStore& Store() { return *app->store; }
    platform::SqlitePrefsStore& Backup() { return *app->backupStore; }
    YiYuanShiJianManager& Days() { return *app->yiYuanShiJianManager; }

    // The slot's keys in a store, numbers as their text.
    static std::map<QString, QString> SlotValues(const platform::PrefsStore& store, int slot) {
        std::map<QString, QString> values;
        for (const QString& name : SaveKeys::Names()) {
            const QString key = QString::number(slot) + name;
            if (store.HasKey(key)) values[key] = store.GetString(key);
        }
        return values;
    }
    // The same as another program finds it on disk.
    std::map<QString, QString> BackupOnDisk(int slot) {
        QString error;
        auto other = platform::SqlitePrefsStore::Open(Backup().FilePath(), &error);
        EXPECT_TRUE(other) << error.toStdString();
        return other ? SlotValues(*other, slot) : std::map<QString, QString>{};
    }
    void Break(const QString& name) {
        Store().SetString(QStringLiteral("0") + name, kBad);
        ASSERT_TRUE(Store().Save());
    }

    // Ten days of a hospital with four doctors, then opened as the slot screen opens it, which backs it up
    // (the first opening ends the beginner's guide, the second backs up the slot as it stands); its day
    // loop stands still.
    void PlayAndOpen() {
        FoundAndOpen(QDate(2027, 3, 1));
        int hired = 0;
        for (const auto& [id, y] : GameDatas::yiShengs)
            if (hired < 4 && GameDatas::AddPlayerYiSheng(id, enZhaoPinType::SheHuiZhaoPin)) ++hired;
        for (int day = 0; day < 10; ++day) {
            AnswerDialogs();
            AdvanceDays(1);
        }
        AnswerDialogs();
        for (int opening = 0; opening < 2; ++opening) {
            Days().StopShiJianIe();
            ASSERT_TRUE(StartGame(0));
            Days().StopShiJianIe();
            AnswerDialogs();
        }
    }
    // Runs the day loop to the next 1st and pays the month, as a player does.
    void PayNextMonth() {
        Days().StartShiJianIe();
        for (int day = 0; day < 40; ++day) {
            AnswerDialogs();
            AdvanceDays(1);
            if (GameDatas::yiYuan->yiYuanDateTimeNow.day() == 1) break;
        }
        ASSERT_TRUE(DialogText().contains(QStringLiteral("财务结算日")));
        Press(0);
        AnswerDialogs();
        Days().StopShiJianIe();
    }
    static QString Json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson()); }
};

TEST_F(CunDangBeiFenTest, EachDamagedKeyShowsTheDamagedLookAndRestoresExactlyTheBackup) {
    PlayAndOpen();
    const auto backup = SlotValues(Backup(), 0);
    ASSERT_EQ(backup, SlotValues(Store(), 0));
    ASSERT_EQ(backup, BackupOnDisk(0));
    const QString opened = Json(driver::HospitalStateJson());

    int restored = 0;
    for (const QString& name : SaveKeys::Names()) {
        SCOPED_TRACE(name.toStdString());
        Break(name);
        panel().ShowPanel();
        // A presence flag has no value to read, and the timeline's entries are texts shown as they are.
        if (name == QLatin1String("IsJuShouXiaoNvHaiErKey") ||
            name == QLatin1String("YiYuanShiJianXianKey")) {
            EXPECT_TRUE(item(0).youCunDangGo->visible());
            const QString key = QStringLiteral("0") + name;
            if (backup.count(key))
                Store().SetString(key, backup.at(key));
            else
                Store().DeleteKey(key);
            ASSERT_TRUE(Store().Save());
            continue;
        }
        ASSERT_TRUE(item(0).sunHuaiCunDangGo->visible());
        EXPECT_TRUE(item(0).sunHuaiText->text().contains(name));
        EXPECT_TRUE(item(0).sunHuaiText->text().contains(QStringLiteral("可恢复备份或删除此存档")));
        ASSERT_TRUE(item(0).huiFuBeiFenButton->visible());

        item(0).OnHuiFuBeiFenClick();
        EXPECT_EQ(DialogText(),
                  QStringLiteral("该存档已损坏，可恢复到最近一次备份（一级丙等，第1年1月11日），"
                                 "备份之后的进度将会丢失，是否恢复？"));
        EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("恢  复")}));
        if (restored == 0) {
            Press(0);  // cancelled: nothing changes
            EXPECT_EQ(Store().GetString(QStringLiteral("0") + name), kBad);
            item(0).OnHuiFuBeiFenClick();
        }
        Press(1);
        EXPECT_EQ(DialogText(), QStringLiteral("存档恢复成功！"));
        Press(0);
        EXPECT_EQ(SlotValues(Store(), 0), backup);
        EXPECT_EQ(Store().PendingCount(), 0);
        EXPECT_TRUE(item(0).youCunDangGo->visible());
        EXPECT_FALSE(item(0).huiFuBeiFenButton->visible());

        ASSERT_TRUE(StartGame(0));
        Days().StopShiJianIe();
        AnswerDialogs();
        EXPECT_EQ(Json(driver::HospitalStateJson()), opened);
        ++restored;
    }
    EXPECT_EQ(restored, static_cast<int>(SaveKeys::Names().size()) - 2);

    // The game runs on from the restored hospital, through a month's payment, which backs it up anew.
    PayNextMonth();
    EXPECT_EQ(GameDatas::yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString(), QStringLiteral("第1年2月1日"));
    EXPECT_EQ(SlotValues(Backup(), 0), SlotValues(Store(), 0));
    EXPECT_EQ(GameDatas::CheckBeiFen(0)->cunHuoShiJian.ShiJianToString(), QStringLiteral("第1年2月1日"));
}

TEST_F(CunDangBeiFenTest, ASlotDamagedBeforeItsFirstCleanOpeningOffersOnlyDeletion) {
    FoundAndOpen();  // founded and read, but never opened through the slot screen
    Days().StopShiJianIe();
    EXPECT_TRUE(SlotValues(Backup(), 0).empty());
    Break(QStringLiteral("TongJiLiShiKey"));
    panel().ShowPanel();
    ASSERT_TRUE(item(0).sunHuaiCunDangGo->visible());
    EXPECT_TRUE(item(0).sunHuaiText->text().contains(QStringLiteral("只能删除此存档")));
    EXPECT_FALSE(item(0).huiFuBeiFenButton->visible());
    item(0).OnHuiFuBeiFenClick();
    EXPECT_FALSE(DialogOpen());
    driver::TextDriver text(*app);
    EXPECT_FALSE(text.Execute(QStringLiteral("call PreCunDangItem[0].OnHuiFuBeiFenClick"))["ok"].toBool());

    item(0).OnCunDangClick();
    EXPECT_TRUE(DialogText().contains(QStringLiteral("只能删除此存档，删除后不可恢复")));
}

TEST_F(CunDangBeiFenTest, DeletingASlotByThePlayerOrByTheVersionCheckDeletesItsBackup) {
    PlayAndOpen();
    GameDatas::SaveYiYuanName(1, QStringLiteral("春晖医院"), false);
    ASSERT_TRUE(StartGame(1));
    Days().StopShiJianIe();
    AnswerDialogs();
    ASSERT_FALSE(SlotValues(Backup(), 0).empty());
    ASSERT_FALSE(SlotValues(Backup(), 1).empty());

    // A damaged slot with a backup: deleting it says the backup goes too, and it does.
    Break(QStringLiteral("playerKeShiDataKey"));
    panel().ShowPanel();
    item(0).OnCunDangClick();
    EXPECT_TRUE(DialogText().contains(QStringLiteral("删除后存档和它的备份都不可恢复")));
    Press(1);
    EXPECT_TRUE(item(0).wuCunDangGo->visible());
    EXPECT_TRUE(SlotValues(Backup(), 0).empty());
    EXPECT_TRUE(BackupOnDisk(0).empty());
    EXPECT_FALSE(SlotValues(Backup(), 1).empty());

    Store().SetString(QStringLiteral("CurrentCunDangVersionKey"), QStringLiteral("14"));
    ASSERT_TRUE(Store().Save());
    panel().ShowPanel();
    AnswerDialogs();
    EXPECT_TRUE(item(1).wuCunDangGo->visible());
    EXPECT_TRUE(BackupOnDisk(1).empty());
}

// The version check deletes only the hospitals that a version key which reads names as of an older format,
// with every backup; a store without a readable version (a new one beside a backup that lost its file, a
// damaged key) keeps every slot and backup and is given the current version; a newer format's is left.
TEST_F(CunDangBeiFenTest, TheVersionCheckDeletesOnlyHospitalsOfAnOlderFormat) {
    struct Case {
        const char* what;
        const char* version;  // null: no version key
        bool hospitals;       // false: the store has lost its slots, the backups hold them
        int deleted;
        const char* after;
    };
    const Case cases[] = {
        {"a store that lost its hospitals", nullptr, false, 0, "15"},
        {"no version key", nullptr, true, 0, "15"},
        {"an unreadable version key", "1\u0015", true, 0, "15"},
        {"an empty version key", "", true, 0, "15"},
        {"an older format with no hospitals", "14", false, 0, "15"},
        {"an older format", "14", true, 2, "15"},
        {"a newer format", "16", true, 0, "16"},
    };
    const QString versionKey = QStringLiteral("CurrentCunDangVersionKey");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot = 0; slot < GameDatas::maxCunDangShuLiang; ++slot)
            GameDatas::DeleteCunDang(slot);
        for (int slot : {0, 2}) {
            GameDatas::SaveYiYuanName(slot, QStringLiteral("测试医院"), false);
            GameDatas::SaveBeiFen();
        }
        const auto backups = SlotValues(Backup(), 0);
        ASSERT_FALSE(backups.empty());
        if (!c.hospitals) {
            for (int slot : {0, 2})
                for (const QString& name : SaveKeys::Names())
                    Store().DeleteKey(QString::number(slot) + name);
        }
        if (c.version)
            Store().SetString(versionKey, QString::fromUtf8(c.version));
        else
            Store().DeleteKey(versionKey);
        ASSERT_TRUE(Store().Save());

        ASSERT_FALSE(GameDatas::CheckVersion());
        EXPECT_EQ(GameDatas::UpgradeCunDangVersion(), c.deleted);
        EXPECT_EQ(Store().GetString(versionKey), QString::fromUtf8(c.after));
        for (int slot : {0, 2}) {
            EXPECT_EQ(GameDatas::CheckCunDang(slot).kind,
                      c.hospitals && c.deleted == 0 ? CunDangState::Kind::Ok : CunDangState::Kind::Empty);
            EXPECT_EQ(BackupOnDisk(slot).empty(), c.deleted > 0) << slot;
        }
    }
}

TEST_F(CunDangBeiFenTest, ABackupThatDoesNotReadCleanlyIsNeverOfferedAndNeverReplacesAGoodOne) {
    PlayAndOpen();
    const auto good = SlotValues(Backup(), 0);

    // The slot holds a value no reader accepts when the month is paid: its copy is not kept.
    Store().SetString(QStringLiteral("0ZhaoPinKeShiKey"), kBad);
    ASSERT_TRUE(Store().Save());
    PayNextMonth();
    EXPECT_EQ(SlotValues(Backup(), 0), good);
    EXPECT_EQ(BackupOnDisk(0), good);
    EXPECT_EQ(Backup().PendingCount(), 0);

    // A backup damaged in its own file is not offered.
    Backup().SetString(QStringLiteral("0TongJiMonthKey"), kBad);
    ASSERT_TRUE(Backup().Save());
    panel().ShowPanel();
    ASSERT_TRUE(item(0).sunHuaiCunDangGo->visible());
    EXPECT_FALSE(item(0).huiFuBeiFenButton->visible());
    EXPECT_FALSE(GameDatas::CheckBeiFen(0));
    EXPECT_FALSE(GameDatas::HuiFuBeiFen(0));
    EXPECT_EQ(Store().GetString(QStringLiteral("0ZhaoPinKeShiKey")), kBad);
}

TEST_F(CunDangBeiFenTest, WithAFailingDiskTheGameRunsOnAndThePreviousBackupStays) {
    PlayAndOpen();
    const auto opened = SlotValues(Backup(), 0);
    // The next generation is larger than the file may grow: every doctor named, with the longest name.
    for (const auto& entry : GameDatas::yiShengs)
        GameDatas::yiShengZiDingYiNames[entry.first] =
            QString(NameRules::kMaxYiShengNameLength, QChar(u'名'));
    GameDatas::SaveYiShengZiDingYiNames();
    Backup().SetMaxPageCount(1);

    PayNextMonth();
    EXPECT_FALSE(Store().SaveFailing());
    EXPECT_EQ(SlotValues(Backup(), 0), opened);
    EXPECT_EQ(BackupOnDisk(0), opened);
    EXPECT_EQ(GameDatas::CheckBeiFen(0)->cunHuoShiJian.ShiJianToString(), QStringLiteral("第1年1月11日"));
    Days().StartShiJianIe();
    AdvanceDays(3);
    AnswerDialogs();
    EXPECT_EQ(GameDatas::yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString(), QStringLiteral("第1年2月4日"));

    // Once the disk takes it again, the next settled month is backed up.
    Backup().SetMaxPageCount(0);
    PayNextMonth();
    EXPECT_EQ(BackupOnDisk(0), SlotValues(Store(), 0));
    EXPECT_EQ(GameDatas::CheckBeiFen(0)->cunHuoShiJian.ShiJianToString(), QStringLiteral("第1年3月1日"));
}

TEST_F(CunDangBeiFenTest, CheckingTheBackupLeavesTheOpenHospitalAndTheDoctorTemplatesAsTheyWere) {
    PlayAndOpen();
    const int named = GameDatas::yiYuan->playerYiShengs.begin()->first;
    GameDatas::yiShengZiDingYiNames[named] = QStringLiteral("华佗");
    GameDatas::SaveYiShengZiDingYiNames();
    GameDatas::yiShengs.at(named)->renYuanName = QStringLiteral("华佗");
    // The backup names him otherwise and has a head-hunter's candidate waiting.
    int candidate = 0;
    for (const auto& [id, y] : GameDatas::yiShengs)
        if (!GameDatas::yiYuan->playerYiShengs.count(id)) candidate = id;
    GameDatas::yiShengs.at(candidate)->isLieTouZhaoPin = false;
    Backup().SetString(QStringLiteral("0YiShengZiDingYiNameKey"),
                       QString::number(named) + QStringLiteral(",扁鹊"));
    Backup().SetString(QStringLiteral("0ZhaoPinTypeKey"), QStringLiteral("LieTouZhaoPin"));
    Backup().SetString(QStringLiteral("0CurrentMianShiYiShengIdListKey"), QString::number(candidate));
    ASSERT_TRUE(Backup().Save());

    const YiYuan* open = GameDatas::yiYuan.get();
    const QString state = Json(driver::HospitalStateJson());
    ASSERT_TRUE(GameDatas::CheckBeiFen(0));
    EXPECT_EQ(GameDatas::yiYuan.get(), open);
    EXPECT_EQ(GameDatas::currentCunDangIndex, 0);
    EXPECT_EQ(GameDatas::yiShengs.at(named)->renYuanName, QStringLiteral("华佗"));
    EXPECT_FALSE(GameDatas::yiShengs.at(candidate)->isLieTouZhaoPin);
    EXPECT_EQ(GameDatas::yiShengZiDingYiNames.at(named), QStringLiteral("华佗"));
    EXPECT_EQ(Json(driver::HospitalStateJson()), state);
}

TEST_F(CunDangBeiFenTest, ReadBackOnAThreadOfItsOwnKeepsACleanCopyAsTheFramesGoOnAndDropsABrokenOne) {
    PlayAndOpen();
    GameDatas::CheckBeiFenInBackground(true);
    const YiYuan* open = GameDatas::yiYuan.get();
    PayNextMonth();
    // The copy waits, made but not kept, while it reads back; one of the next frames keeps it.
    EXPECT_GT(Backup().PendingCount(), 0);
    for (int frame = 0; frame < 600 && SlotValues(Backup(), 0) != BackupOnDisk(0); ++frame)
        AdvanceSeconds(1.0 / 60);
    EXPECT_EQ(Backup().PendingCount(), 0);
    EXPECT_EQ(BackupOnDisk(0), SlotValues(Store(), 0));
    EXPECT_EQ(GameDatas::yiYuan.get(), open);

    const auto good = SlotValues(Backup(), 0);
    Store().SetString(QStringLiteral("0ZhaoPinKeShiKey"), kBad);
    ASSERT_TRUE(Store().Save());
    PayNextMonth();
    // Quitting, suspending or any other use of the backup settles the read-back first.
    GameDatas::FinishBeiFen();
    EXPECT_EQ(SlotValues(Backup(), 0), good);
    EXPECT_EQ(BackupOnDisk(0), good);
    EXPECT_EQ(Backup().PendingCount(), 0);
    GameDatas::CheckBeiFenInBackground(false);
}

}  // namespace
}  // namespace jcyl
