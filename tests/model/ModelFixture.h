#pragma once
// A hospital in memory for the model's tests: the real platform services (SQLite store in a temporary
// folder, headless device, virtual-time scheduler), the root object and the day driver, a fixed seed,
// and small resource tables of the test's own so that the arithmetic is exact. The tables a test
// changes are put back afterwards.

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

#include "core/Enums.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "platform/Scheduler.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"

namespace jcyl {
class YiSheng;
class KeShi;
class YiYuan;
}  // namespace jcyl

namespace jcyl::testing {

// Copies of the resource tables, restored when it goes.
class ResourceTablesGuard {
  public:
    ResourceTablesGuard();
    ~ResourceTablesGuard();

  private:
    OrderedMap<int, std::shared_ptr<YiSheng>> yiShengs_;
    OrderedMap<enLinChuangZhiCheng, OrderedMap<int, float>> jiBingZhiYuLvs_;
    OrderedMap<enJiaoXueZhiCheng, OrderedMap<int, float>> keYanChengGongLvs_;
    OrderedMap<enYiYuanDengJi, YiYuanDengJiData> yiYuanDengJiDatas_;
    OrderedMap<enYiYuanDengJi, std::vector<double>> jiBingDengJiRates_;
    OrderedMap<enLinChuangZhiCheng, OrderedMap<enXueLi, std::shared_ptr<XueLiLinChuangData>>>
        xueLiLinChuangDatas_;
    OrderedMap<enYiYuanDengJi, OrderedMap<enJiaoXueZhiCheng, float>> jiaoXueZhiChengShengJiGaiLvs_;
    OrderedMap<int, std::int64_t> zhiYuShouYis_;
    OrderedMap<int, std::shared_ptr<ZhongJiData>> zhongJiDatas_;
    OrderedMap<enKeShi, std::vector<std::shared_ptr<ZhongJiData>>> zhongJiDatas_KeShi_;
    std::vector<int> caiDanYiShengIdList_;
};

// The test tables: every title cures every level at `zhiYuLv`; a patient of level L earns 100 x L;
// every grade sends all its patients with level 1 unless a test says otherwise.
void SetTestTables(float zhiYuLv = 0.5f);

class ModelFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Founds a hospital on slot 0 with the given funds and opens its statistics and ledger.
    void Found(std::int64_t ziJin = 1000000);
    // Puts a doctor in the catalogue and hires him; the hired doctor.
    std::shared_ptr<YiSheng> Hire(int ysId, enLinChuangZhiCheng zhiCheng, enKeShi keShi, int age = 35,
                                  enXueLi xueLi = enXueLi::BenKe,
                                  enJiaoXueZhiCheng jiaoXue = enJiaoXueZhiCheng::NULL_,
                                  enZhaoPinType zhaoPin = enZhaoPinType::SheHuiZhaoPin);
    KeShi& Dept(enKeShi keShi);
    YiYuan& Hospital();
    // Moves the hospital's calendar on without running the day loop.
    void PassDays(int n);

    QTemporaryDir dir;
    std::unique_ptr<platform::SqlitePrefsStore> store;
    std::unique_ptr<platform::HeadlessDevice> device;
    platform::Scheduler scheduler;
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<YiYuanShiJianManager> yiYuanShiJianManager;
    std::unique_ptr<ResourceTablesGuard> tables;
};

}  // namespace jcyl::testing
