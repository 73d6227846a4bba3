// The store under stress: a full sync at month start and when the program leaves, a disk that refuses
// commits, and arbitrary bytes under every key of a slot.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <random>
#include <set>

#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/PromptPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/TextDriver.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/SqlitePrefsStore.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using testing::GameFixture;

class CunDangReliabilityTest : public GameFixture {
  protected:
    platform::SqlitePrefsStore& Store() { return *app->store; }
    qint64 WalSize() { return QFileInfo(Store().FilePath() + QStringLiteral("-wal")).size(); }
    std::map<QString, QString> SlotValues(int slot) {
        std::map<QString, QString> values;
        for (const QString& name : SaveKeys::Names()) {
            const QString key = QString::number(slot) + name;
            if (Store().HasKey(key)) values[key] = Store().GetString(key);
        }
        return values;
    }
    // The hospital on the last day of January, so that the next tick starts a month.
    void ToJanuary31() {
        FoundAndOpen();
        app->yiYuanShiJianManager->StopShiJianIe();
        GameDatas::yiYuan->yiYuanCunHuoDay = 30;
        GameDatas::yiYuan->GetYiYuanDateTimeNow();
        GameDatas::SaveYiYuanData();
        app->yiYuanShiJianManager->StartShiJianIe();
    }
};

TEST_F(CunDangReliabilityTest, EveryMonthStartAndLeavingSyncTheStoreInTheBackground) {
    ToJanuary31();
    const int before = Store().FullSyncCount();
    for (int month = 1; month <= 3; ++month) {
        do {
            AnswerDialogs();
            AdvanceDays(1);
        } while (GameDatas::yiYuan->yiYuanDateTimeNow.day() != 1);
        // The day loop only asked for it; the test lets the month's second day follow once it is done.
        ASSERT_TRUE(Store().WaitForFullSyncs());
        EXPECT_EQ(Store().FullSyncCount(), before + month);
        // The month-start day's own commit came first, and all of the WAL went into the synced file.
        const auto report = Store().LastSync();
        EXPECT_GT(report.walFrames, 0);
        EXPECT_EQ(report.checkpointedFrames, report.walFrames);
        AnswerDialogs();
        AdvanceDays(1);
        ASSERT_EQ(GameDatas::yiYuan->yiYuanDateTimeNow.day(), 2);
    }
    EXPECT_EQ(Store().FullSyncCount(), before + 3);

    // Leaving returns only once its sync is done.
    GameDatas::yiYuan->ChangeYiYuanZiJin(-1);
    const int beforeQuit = Store().FullSyncCount();
    driver::TextDriver text(*app);
    EXPECT_TRUE(text.Execute(QStringLiteral("quit"))["ok"].toBool());
    EXPECT_EQ(Store().FullSyncCount(), beforeQuit + 1);
    EXPECT_EQ(Store().LastSync().checkpointedFrames, Store().LastSync().walFrames);
}

TEST_F(CunDangReliabilityTest, AFullDiskKeepsTheGameRunningTellsAtOnceAndLosesNothing) {
    FoundAndOpen();
    app->yiYuanShiJianManager->StopShiJianIe();
    const QString recordKey = GameDatas::saveKeys->yiYuanDataKey();
    const QString storedRecord = Store().GetString(recordKey);
    // A tip slides on the notice line, which would hold up any other notice for many days.
    GameManager::gameManagerInsta->promptPanel->ShowPromptText(QStringLiteral("一条很长的小贴士"), false);
    Store().SetMaxPageCount(1);

    const int ysId = GameDatas::yiShengs.begin()->first;
    GameDatas::yiShengZiDingYiNames[ysId] = QString(200000, QChar(u'名'));
    GameDatas::SaveYiShengZiDingYiNames();
    EXPECT_TRUE(Store().SaveFailing());
    MovePromptPanel& toast = *GameManager::gameManagerInsta->movePromptPanel;
    EXPECT_TRUE(toast.visible());
    EXPECT_TRUE(toast.promptText->text().contains(QStringLiteral("存档失败，磁盘空间不足，稍后自动重试")));

    // The game goes on in memory; once the notice has gone, further failures of this outage stay quiet.
    AdvanceSeconds(10);
    ASSERT_FALSE(toast.visible());
    GameDatas::yiYuan->ChangeYiYuanZiJin(-5);
    EXPECT_TRUE(Store().SaveFailing());
    EXPECT_FALSE(toast.visible());
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, GameDatas::ChuShiYiYuanZiJin - 5);
    {
        // What was stored before the outage is still there for anyone reading the file.
        QString error;
        auto other = platform::SqlitePrefsStore::Open(Store().FilePath(), &error);
        ASSERT_TRUE(other) << error.toStdString();
        EXPECT_EQ(other->GetString(recordKey), storedRecord);
    }

    // Suspending tries once more; the player is told again when the game comes back.
    app->Suspend();
    EXPECT_FALSE(toast.visible());
    app->Resume();
    EXPECT_TRUE(toast.visible());
    AdvanceSeconds(10);

    // Quitting tries once more too, and the window asks before progress is lost.
    QString reason;
    EXPECT_FALSE(app->SaveBeforeLeaving(&reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("could not be saved"))) << reason.toStdString();
    int left = 0;
    app->AskToLeaveUnsaved([&] { ++left; });
    EXPECT_EQ(DialogText(), QStringLiteral("存档失败，磁盘空间不足，退出将丢失最近的进度，是否仍要退出？"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("退  出")}));
    Press(0);
    EXPECT_EQ(left, 0);
    app->AskToLeaveUnsaved([&] { ++left; });
    Press(1);
    EXPECT_EQ(left, 1);
    driver::TextDriver text(*app);
    EXPECT_FALSE(text.Execute(QStringLiteral("quit"))["ok"].toBool());
    EXPECT_EQ(text.Finish(&reason), 1);

    Store().SetMaxPageCount(0);
    GameDatas::yiYuan->ChangeYiYuanZiJin(-5);  // the next operation saves everything pending
    EXPECT_FALSE(Store().SaveFailing());
    EXPECT_EQ(Store().PendingCount(), 0);
    EXPECT_TRUE(app->SaveBeforeLeaving(&reason));
    QString error;
    auto other = platform::SqlitePrefsStore::Open(Store().FilePath(), &error);
    ASSERT_TRUE(other) << error.toStdString();
    EXPECT_EQ(other->GetString(GameDatas::saveKeys->YiShengZiDingYiNameKey()).size(),
              200000 + 1 + QString::number(ysId).size());
    EXPECT_TRUE(other->GetString(recordKey).contains(QStringLiteral("yiYuanZiJin,999990,")));
}

// Arbitrary text, and valid values with one piece broken, under every key of a slot: opening never
// crashes; it either opens the hospital or names a damaged key and writes nothing.
TEST_F(CunDangReliabilityTest, ArbitraryBytesUnderEveryKeyEitherReadOrAreReportedDamaged) {
    FoundAndOpen();
    for (const auto& [id, y] : GameDatas::yiShengs) {
        if (GameDatas::yiYuan->playerYiShengs.size() >= 6) break;
        GameDatas::AddPlayerYiSheng(id, enZhaoPinType::SheHuiZhaoPin);
    }
    AdvanceDays(5);
    app->yiYuanShiJianManager->StopShiJianIe();
    const auto valid = SlotValues(0);

    std::mt19937 rng(20270301);
    const QStringList tokens{QStringLiteral(","),
                             QStringLiteral("\r\n"),
                             QStringLiteral(""),
                             QStringLiteral("-1"),
                             QStringLiteral("2147483648"),
                             QStringLiteral("99999999999999999999"),
                             QStringLiteral("True"),
                             QStringLiteral("NULL"),
                             QStringLiteral("NeiKe"),
                             QStringLiteral("255"),
                             QStringLiteral("12/31/9999 00:00:00"),
                             QStringLiteral("01/01/0001 00:00:00"),
                             QStringLiteral("名")};
    auto randomText = [&] {
        QString t;
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            if (rng() % 3 == 0)
                t += tokens[static_cast<qsizetype>(rng() % tokens.size())];
            else
                t += QChar(static_cast<char16_t>(rng() % 0x10000));
        }
        return t;
    };
    auto mutate = [&](const QString& value) {
        QStringList pieces = value.split(u',');
        const auto i = static_cast<qsizetype>(rng() % pieces.size());
        switch (rng() % 3) {
            case 0:
                pieces[i] = tokens[static_cast<qsizetype>(rng() % tokens.size())];
                break;
            case 1:
                pieces.removeAt(i);
                break;
            default:
                pieces.insert(i, randomText());
                break;
        }
        return pieces.join(u',');
    };

    int opened = 0, damaged = 0;
    for (int round = 0; round < 300; ++round) {
        // Round r breaks r % 5 keys (none every fifth round), so both outcomes are met often.
        std::set<qsizetype> broken;
        while (broken.size() < static_cast<std::size_t>(round % 5))
            broken.insert(rng() % SaveKeys::Names().size());
        for (qsizetype n = 0; n < static_cast<qsizetype>(SaveKeys::Names().size()); ++n) {
            const QString key = QStringLiteral("0") + SaveKeys::Names()[static_cast<std::size_t>(n)];
            const auto it = valid.find(key);
            if (!broken.count(n)) {
                if (it != valid.end())
                    Store().SetString(key, it->second);
                else
                    Store().DeleteKey(key);
            } else if (rng() % 2 == 0 || it == valid.end()) {
                Store().SetString(key, randomText());
            } else {
                Store().SetString(key, mutate(it->second));
            }
        }
        Store().Save();
        const auto stored = SlotValues(0);
        const CunDangState checked = GameDatas::CheckCunDang(0);
        const bool started = GameManager::gameManagerInsta->StartGame(0);
        app->yiYuanShiJianManager->StopShiJianIe();
        if (started) {
            ++opened;
            continue;
        }
        EXPECT_NE(GameDatas::cunDangState.kind, CunDangState::Kind::Ok);
        EXPECT_EQ(checked.kind, GameDatas::cunDangState.kind);
        EXPECT_EQ(checked.damagedKey, GameDatas::cunDangState.damagedKey);
        EXPECT_EQ(SlotValues(0), stored);
        EXPECT_EQ(Store().PendingCount(), 0);
        ++damaged;
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(damaged, 0);
}

}  // namespace
}  // namespace jcyl
