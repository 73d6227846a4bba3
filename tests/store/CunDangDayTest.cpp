// What one day of the day loop stores: every key at most once in the day's one commit, the departments
// once and not once per department, the statistics of the month exactly in their stored form.
#include <gtest/gtest.h>
#include <QStringList>
#include <map>

#include "core/BasePanel.h"
#include "core/EnumUtil.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "store/SaveKeys.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// The real store, counting how often each key is set or deleted.
class CountingPrefs : public platform::PrefsStore {
  public:
    explicit CountingPrefs(platform::PrefsStore& store) : store_(store) {}
    bool HasKey(const QString& key) const override { return store_.HasKey(key); }
    QString GetString(const QString& key) const override { return store_.GetString(key); }
    void SetString(const QString& key, const QString& value) override {
        ++writes[key];
        store_.SetString(key, value);
    }
    int GetInt(const QString& key) const override { return store_.GetInt(key); }
    void SetInt(const QString& key, int value) override {
        ++writes[key];
        store_.SetInt(key, value);
    }
    void DeleteKey(const QString& key) override {
        ++writes[key];
        store_.DeleteKey(key);
    }
    bool Save() override {
        ++saves;
        return store_.Save();
    }
    void Discard() override { store_.Discard(); }
    bool FullSync() override { return store_.FullSync(); }
    void RequestFullSync() override { store_.RequestFullSync(); }

    std::map<QString, int> writes;
    int saves = 0;

  private:
    platform::PrefsStore& store_;
};

class CunDangDayTest : public testing::GameFixture {};

TEST_F(CunDangDayTest, ADayStoresEachKeyOnceInOneCommit) {
    FoundAndOpen();
    int hired = 0;
    for (const auto& [id, y] : GameDatas::yiShengs)
        if (hired < 12 && GameDatas::AddPlayerYiSheng(id, enZhaoPinType::SheHuiZhaoPin)) ++hired;
    app->yiYuanShiJianManager->StopShiJianIe();
    CountingPrefs counting(*app->store);
    platform::Platform::prefs = &counting;
    YiYuanShiJianManager& days = *app->yiYuanShiJianManager;

    // Two months: month starts, logistics budget, the monthly report and ordinary days.
    for (int day = 0; day < 60; ++day) {
        counting.writes.clear();
        counting.saves = 0;
        {
            GameDatas::SaveBatch batch;  // as the day loop runs a day
            GameDatas::yiYuan->AddYiYuanDay();
            days.DoNewDay();
        }
        const QString date = GameDatas::yiYuan->GetDayString();
        EXPECT_EQ(counting.saves, 1) << date.toStdString();
        for (const auto& [key, n] : counting.writes)
            EXPECT_EQ(n, 1) << key.toStdString() << " on " << date.toStdString();
        EXPECT_EQ(counting.writes.count(GameDatas::saveKeys->playerKeShiDataKey()), 1u);
        AnswerDialogs();
        while (!BasePanel::OpenPanels().empty())
            BasePanel::OpenPanels().back()->OnBackButtonClick();
    }
    platform::Platform::prefs = app->store.get();

    // The statistics of the month are stored as four fields per entry, in the order of the enumerations.
    QStringList fields;
    for (const auto& [eKeShi, types] : *GameDatas::tongJi->tongJi_Month)
        for (const auto& [type, levels] : types)
            for (const auto& [dengJi, value] : levels)
                fields << EnumName(eKeShi) << EnumName(type) << QString::number(dengJi)
                       << QString::number(value);
    ASSERT_FALSE(fields.isEmpty());
    EXPECT_EQ(app->store->GetString(GameDatas::saveKeys->TongJiMonthKey()), fields.join(u','));
}

}  // namespace
}  // namespace jcyl
