/*
 * Builds and takes down the global state that the model's tests run on. SetUp opens the services,
 * hands plain pointers to them to Platform, creates the managers, fixes the random seed and swaps
 * the resource tables for small ones. A test then calls Found, and after it the helpers that hire
 * doctors, reach departments and move the calendar. Everything they touch lives in GameDatas, so
 * TearDown has to clear it and put the tables back before the next test.
 */
#include "model/ModelFixture.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::testing {

// The containers are copied, but the shared pointers in them still lead to the same objects. The
// guard brings back which entries a table had, not changes made inside such an object. A further
// table needs a member, a copy here and an assignment in the destructor.
ResourceTablesGuard::ResourceTablesGuard()
    : yiShengs_(GameDatas::yiShengs),
      jiBingZhiYuLvs_(GameDatas::jiBingZhiYuLvs),
      keYanChengGongLvs_(GameDatas::keYanChengGongLvs),
      yiYuanDengJiDatas_(GameDatas::yiYuanDengJiDatas),
      jiBingDengJiRates_(GameDatas::jiBingDengJiRates),
      xueLiLinChuangDatas_(GameDatas::xueLiLinChuangDatas),
      jiaoXueZhiChengShengJiGaiLvs_(GameDatas::jiaoXueZhiChengShengJiGaiLvs),
      zhiYuShouYis_(GameDatas::zhiYuShouYis),
      zhongJiDatas_(GameDatas::zhongJiDatas),
      zhongJiDatas_KeShi_(GameDatas::zhongJiDatas_KeShi),
      caiDanYiShengIdList_(GameDatas::caiDanYiShengIdList) {}

ResourceTablesGuard::~ResourceTablesGuard() {
    GameDatas::yiShengs = yiShengs_;
    GameDatas::jiBingZhiYuLvs = jiBingZhiYuLvs_;
    GameDatas::keYanChengGongLvs = keYanChengGongLvs_;
    GameDatas::yiYuanDengJiDatas = yiYuanDengJiDatas_;
    GameDatas::jiBingDengJiRates = jiBingDengJiRates_;
    GameDatas::xueLiLinChuangDatas = xueLiLinChuangDatas_;
    GameDatas::jiaoXueZhiChengShengJiGaiLvs = jiaoXueZhiChengShengJiGaiLvs_;
    GameDatas::zhiYuShouYis = zhiYuShouYis_;
    GameDatas::zhongJiDatas = zhongJiDatas_;
    GameDatas::zhongJiDatas_KeShi = zhongJiDatas_KeShi_;
    GameDatas::caiDanYiShengIdList = caiDanYiShengIdList_;
}

// Must run while a ResourceTablesGuard is alive, since it overwrites the global tables. It empties
// them first, so that a lookup finds nothing but what the test has put there.
void SetTestTables(float zhiYuLv) {
    GameDatas::yiShengs.clear();
    GameDatas::caiDanYiShengIdList.clear();
    GameDatas::jiBingZhiYuLvs.clear();
    for (int t = 1; t <= 4; ++t)
        for (int level = 1; level <= 10; ++level)
            GameDatas::jiBingZhiYuLvs[static_cast<enLinChuangZhiCheng>(t)][level] = zhiYuLv;
    GameDatas::zhiYuShouYis.clear();
    for (int level = 1; level <= 10; ++level)
        GameDatas::zhiYuShouYis[level] = 100 * level;
    GameDatas::jiBingDengJiRates.clear();
    // Each of the ten grades gets ten shares, one per disease level. Index 0 stands for level 1,
    // so a share of 1.0 there sends all patients with that level.
    for (int g = 1; g <= 10; ++g) {
        std::vector<double> rates(10, 0.0);
        rates[0] = 1.0;
        GameDatas::jiBingDengJiRates[static_cast<enYiYuanDengJi>(g)] = rates;
    }
    // These tables stay empty on purpose: a test that needs research, exams, teaching or diseases
    // adds just the entries it checks.
    GameDatas::keYanChengGongLvs.clear();
    GameDatas::xueLiLinChuangDatas.clear();
    GameDatas::jiaoXueZhiChengShengJiGaiLvs.clear();
    GameDatas::yiYuanDengJiDatas.clear();
    GameDatas::zhongJiDatas.clear();
    GameDatas::zhongJiDatas_KeShi.clear();
}

void ModelFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    QString error;
    store = platform::SqlitePrefsStore::Open(dir.filePath(QStringLiteral("jcyl.db")), &error);
    ASSERT_NE(store, nullptr) << error.toStdString();
    device = std::make_unique<platform::HeadlessDevice>();
    device->SetToday(QDate(2027, 3, 1));
    // Platform receives plain pointers and the fixture stays the owner. They are set before the
    // managers are created and cleared again in TearDown.
    platform::Platform::prefs = store.get();
    platform::Platform::scheduler = &scheduler;
    platform::Platform::device = device.get();
    gameManager = std::make_unique<GameManager>();
    yiYuanShiJianManager = std::make_unique<YiYuanShiJianManager>();
    gameManager->yiYuanShiJianManager = yiYuanShiJianManager.get();
    CommonDefine::SeedRandom(20270301);
    // The copies must be taken before SetTestTables runs; otherwise the guard would restore the
    // test's values.
    tables = std::make_unique<ResourceTablesGuard>();
    SetTestTables();
}

void ModelFixture::TearDown() {
    // The day driver is stopped first, while the scheduler, the managers and the game data are
    // still there.
    yiYuanShiJianManager->StopShiJianIe();
    GameDatas::ResetAll();
    // The guard writes its copies back after ResetAll, so the restored tables are what remains.
    tables.reset();
    yiYuanShiJianManager.reset();
    gameManager.reset();
    // The pointers are cleared before the store is closed, so Platform does not keep the address
    // of a destroyed object. The temporary folder, a member of the fixture, goes last.
    platform::Platform::prefs = nullptr;
    platform::Platform::scheduler = nullptr;
    platform::Platform::device = nullptr;
    store.reset();
}

// Has to run before Hire, Dept, Hospital and PassDays, which go through GameDatas::yiYuan. A
// second call replaces the hospital, its statistics and its ledger.
void ModelFixture::Found(std::int64_t ziJin) {
    GameDatas::currentCunDangIndex = 0;
    GameDatas::saveKeys = std::make_shared<SaveKeys>();
    GameDatas::yiYuan = std::make_shared<YiYuan>(QStringLiteral("测试医院"));
    GameDatas::yiYuan->yiYuanZiJin = ziJin;
    GameDatas::tongJi = std::make_shared<TongJi>();
    GameDatas::tongGuanTongJi = std::make_shared<TongGuanTongJi>();
}

std::shared_ptr<YiSheng> ModelFixture::Hire(int ysId, enLinChuangZhiCheng zhiCheng, enKeShi keShi, int age,
                                            enXueLi xueLi, enJiaoXueZhiCheng jiaoXue, enZhaoPinType zhaoPin) {
    // An entry with the same id is overwritten. The name is built from the id, for example 医生1,
    // and the teaching tests look for it in their messages.
    GameDatas::yiShengs[ysId] = std::make_shared<YiSheng>(ysId, QStringLiteral("医生%1").arg(ysId), xueLi,
                                                          zhiCheng, jiaoXue, keShi, age);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void. What is returned is the doctor on the staff, not the template in the catalogue.
    EXPECT_TRUE(GameDatas::AddPlayerYiSheng(ysId, zhaoPin));
    return GameDatas::yiYuan->playerYiShengs.at(ysId);
}

KeShi& ModelFixture::Dept(enKeShi keShi) {
    return *GameDatas::yiYuan->playerkeShis.at(keShi);
}

YiYuan& ModelFixture::Hospital() {
    return *GameDatas::yiYuan;
}

void ModelFixture::PassDays(int n) {
    // The date is worked out from the day count. The second call is made for its effect on
    // yiYuanDateTimeNow, and its result is dropped.
    GameDatas::yiYuan->yiYuanCunHuoDay += n;
    GameDatas::yiYuan->GetYiYuanDateTimeNow();
}

}  // namespace jcyl::testing
