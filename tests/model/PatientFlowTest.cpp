// The day's patient flow: one day in the model, and a year of days through the headless driver.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "driver/GameApp.h"
#include "driver/TextDriver.h"
#include "model/KeShi.h"
#include "model/ModelFixture.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using Z = enLinChuangZhiCheng;

// Adds up the day's counts over the disease levels of one department, for one kind of statistic.
std::int64_t DayTotal(enKeShi keShi, enTongJiType type) {
    std::int64_t sum = 0;
    for (const auto& entry : GameDatas::tongJi->tongJi_Day->at(keShi).at(type))
        sum += entry.second;
    return sum;
}

// Unlike the department's and the doctor's fixtures, this one does not found a hospital in SetUp;
// the test does it itself.
class PatientFlowTest : public testing::ModelFixture {};

// Runs the daily patient check three times and follows its results to the places they are booked:
// funds, day and month statistics, ledger, project records and reputation. Income is there on the
// first day already, so one call covers both admission and cure.
TEST_F(PatientFlowTest, ADayBooksItsIncomeOnceAndFeedsLedgerResearchAndReputation) {
    Found();
    Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    Hire(2, Z::ZhuYuanYiShi, enKeShi::NeiKe);
    Hire(3, Z::ZhuRenYiShi, enKeShi::KouQiangKe);
    auto idle = Hire(4, Z::ZhuZhiYiShi, enKeShi::WaiKe);
    // WaiKe has a doctor, but he is off duty, so the department must admit nobody.
    idle->isZuoZhen = false;
    auto project = std::make_shared<ZhongJiData>();
    project->eKeShi = enKeShi::NeiKe;
    project->jiBingDengJi = 1;
    // The target of 2000 cures is far beyond what three days can bring, so this project stays open
    // and has to count each cure.
    project->zhiYuBingRenShuLiang = 2000;
    // A separate copy, so that lowering its target to 1 leaves the first project at 2000.
    auto done = std::make_shared<ZhongJiData>(*project);
    done->zhiYuBingRenShuLiang = 1;
    GameDatas::zhongJiYanJiuDatas = std::make_shared<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>>();
    auto& records = *GameDatas::zhongJiYanJiuDatas;
    records[0] = std::make_shared<ZhongJiYanFaData>(project);
    records[1] = std::make_shared<ZhongJiYanFaData>(done);
    // This record starts with its target already reached. Further cures must not raise it, and it
    // is still at 1 when the days are over.
    records[1]->yiZhiYuBingRenShuLiang = 1;

    std::int64_t funds = Hospital().yiYuanZiJin;
    std::int64_t cured = 0;
    // With 20 admitted and 12 cured a day would change the reputation by 24 - 20 = +4.
    std::int64_t shengWang = 0;  // level 1 only: a cure is worth +2, an admission -1
    for (int day = 0; day < 3; ++day) {
        yiYuanShiJianManager->CheckBingRenChuRuYuan();
        std::int64_t income = 0;
        // Only these two departments have a doctor on duty, so their income is the hospital's
        // whole income for the day.
        for (enKeShi k : {enKeShi::NeiKe, enKeShi::KouQiangKe})
            income += DayTotal(k, enTongJiType::ZhiYuShouYi);
        EXPECT_GT(income, 0);
        // The rise is compared with the funds of the day before. Booking the income twice, or
        // leaving a day out, would show on that very day.
        EXPECT_EQ(Hospital().yiYuanZiJin, funds + income);
        funds = Hospital().yiYuanZiJin;
        EXPECT_EQ(DayTotal(enKeShi::WaiKe, enTongJiType::JieDaiBingRen), 0);
        EXPECT_GE(DayTotal(enKeShi::NeiKe, enTongJiType::JieDaiBingRen), 18);
        cured += DayTotal(enKeShi::NeiKe, enTongJiType::BingRenZhiYu);
        shengWang += 2 * DayTotal(enKeShi::NeiKe, enTongJiType::BingRenZhiYu) -
                     DayTotal(enKeShi::NeiKe, enTongJiType::JieDaiBingRen);
        // Yesterday's patients are gone: a doctor holds today's only.
        const YiSheng& y = *Hospital().playerYiShengs.at(1);
        // The workload has to equal the patients he holds, counted over the levels. At 35 his
        // capacity is 20, and the admission stays within it.
        int holds = 0;
        for (const auto& entry : y.zhiLiaoBingRenDatas)
            holds += entry.second;
        EXPECT_EQ(y.gongZuoQiangDu, holds);
        EXPECT_LE(holds, 20);
    }
    // Both projects belong to NeiKe and level 1, so the open one must have counted exactly that
    // department's cures.
    EXPECT_EQ(records[0]->yiZhiYuBingRenShuLiang, cured);
    EXPECT_EQ(records[1]->yiZhiYuBingRenShuLiang, 1);

    const TongGuanTongJi& ledger = *GameDatas::tongGuanTongJi;
    std::int64_t jieZhen = 0;
    std::int64_t zhiYu = 0;
    std::int64_t shouYi = 0;
    // The month's statistics are summed over departments and levels. The calendar does not move in
    // this test, so the month holds all three days and must agree with the ledger, which keeps one
    // running total per kind.
    for (const auto& [keShi, types] : *GameDatas::tongJi->tongJi_Month) {
        for (const auto& entry : types.at(enTongJiType::JieDaiBingRen))
            jieZhen += entry.second;
        for (const auto& entry : types.at(enTongJiType::BingRenZhiYu))
            zhiYu += entry.second;
        for (const auto& entry : types.at(enTongJiType::ZhiYuShouYi))
            shouYi += entry.second;
    }
    EXPECT_EQ(ledger.GetValue(QStringLiteral("jieZhenBingRenShu")), jieZhen);
    EXPECT_EQ(ledger.GetValue(QStringLiteral("zhiYuBingRenShu")), zhiYu);
    EXPECT_EQ(ledger.GetValue(QStringLiteral("zhiYuShouYi")), shouYi);
    // Cures are the only thing that moves money in this test, so the income equals the growth over
    // the founding sum of 1000000.
    EXPECT_EQ(shouYi, funds - 1000000);
    EXPECT_EQ(Dept(enKeShi::NeiKe).keShiShengWang, shengWang);
}

// Plays a whole year through the text driver's commands, as a player would, with two doctors in
// each of the seven departments. The days are stopped now and then by a panel or a dialog, which
// the test answers before it goes on.
TEST(PatientFlowDriverTest, AYearOfDaysInTheHeadlessDriverEarnsEveryDay) {
    QTemporaryDir dir;
    driver::GameApp app;
    driver::GameOptions options;
    options.dataDir = dir.path();
    options.seed = 7;
    options.today = QDate(2027, 3, 1);
    QString error;
    ASSERT_TRUE(app.Init(options, &error)) << error.toStdString();
    // This test does not use ModelFixture and so needs a guard of its own. It is created after
    // Init, to copy the tables as Init left them, and before the test tables replace them.
    testing::ResourceTablesGuard tables;
    testing::SetTestTables(0.8f);
    driver::TextDriver text(app);
    // Founded in slot 0 and opened as the save slot screen does it, by a director who needs no guide.
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    ASSERT_TRUE(testing::GameFixture::StartGame(0));
    ASSERT_NE(GameDatas::tongGuanTongJi, nullptr);
    int id = 0;
    for (const auto& entry : GameDatas::yiYuan->playerkeShis) {
        // The ids run from 1 to 14 and the ages from 31 to 44. Nobody reaches 50 within the year,
        // the age at which capacity begins to fall.
        for (Z z : {Z::ZhuZhiYiShi, Z::ZhuYuanYiShi}) {
            ++id;
            GameDatas::yiShengs[id] =
                std::make_shared<YiSheng>(id, QStringLiteral("医生%1").arg(id), enXueLi::BenKe, z,
                                          enJiaoXueZhiCheng::NULL_, entry.first, 30 + id);
            ASSERT_TRUE(GameDatas::AddPlayerYiSheng(id, enZhaoPinType::SheHuiZhaoPin));
        }
    }
    // The ledger's running total, not the income of one day.
    auto income = [] { return GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhiYuShouYi")); };
    std::int64_t lastIncome = income();
    int earningDays = 0;
    // The hook compares the running total with the one at its last call and counts the day if it
    // has grown. It holds references to local variables, so it must be taken out again before they
    // go.
    app.yiYuanShiJianManager->onDayDispatch = [&](char, const QString&) {
        if (income() > lastIncome) ++earningDays;
        lastIncome = income();
    };
    // The director approves whatever the year asks (wages, logistics budget, ...): the last button.
    int passed = 0;
    // A run may end early, so each round asks for what is left: after 31 days the next request is
    // for 334. The limit of 200 rounds turns a stop that does not clear into a failed assertion
    // instead of an endless loop.
    for (int guard = 0; passed < 365 && guard < 200; ++guard) {
        const QJsonObject days = text.Execute(QStringLiteral("days %1").arg(365 - passed));
        ASSERT_TRUE(days["ok"].toBool());
        passed += days["days"].toInt();
        // Nothing stopped this run, so there is nothing to answer.
        if (days["stoppedBy"].isNull()) continue;
        // The month's statistics are read and closed.
        if (days["stoppedBy"].toString() == QStringLiteral("TongJiPanel")) {
            // The statistics panel is closed with its own button and not through the dialog
            // commands.
            ASSERT_TRUE(text.Execute(QStringLiteral("call TongJiPanel.OnBackButtonClick"))["ok"].toBool());
            continue;
        }
        // Anything else that stops the days must be an open dialog. Buttons are numbered from 0,
        // so the last one is the count less one.
        const QJsonObject dialog = text.Execute(QStringLiteral("dialog"));
        ASSERT_TRUE(dialog["open"].toBool()) << days["stoppedBy"].toString().toStdString();
        const int buttons = static_cast<int>(dialog["buttons"].toArray().size());
        ASSERT_TRUE(text.Execute(QStringLiteral("press %1").arg(buttons - 1))["ok"].toBool());
    }
    ASSERT_EQ(passed, 365);
    // The hook is removed before the remaining checks, because app outlives the counters it refers
    // to.
    app.yiYuanShiJianManager->onDayDispatch = nullptr;
    EXPECT_EQ(earningDays, 365);

    const QJsonObject state = text.Execute(QStringLiteral("state"));
    ASSERT_TRUE(state["ok"].toBool());
    EXPECT_FALSE(state["isPoChan"].toBool());
    // 7 departments x about 19 patients x 0.8 cured x 100 yuan a day, for a year.
    const std::int64_t earned = income();
    // The estimate is 365 x 7 x 19 x 80 = 3883600. With a tenth either way the income must lie
    // between 3495240 and 4271960, which leaves room for the random draws.
    EXPECT_GT(earned, 365 * 7 * 19 * 80 * 9 / 10);
    EXPECT_LT(earned, 365 * 7 * 19 * 80 * 11 / 10);
    EXPECT_GT(state["yiYuanZiJin"].toInteger(), 1000000);

    // Every department has its doctors, so the evaluation of 12/20 raised the hospital by one grade, which
    // brings ten more patients a department: 90 % to 100 % of 30 on the last day.
    EXPECT_EQ(state["yiYuanDengJi"].toString(), QStringLiteral("YiJiYiDeng"));
    const QJsonArray keShis = state["playerkeShis"].toArray();
    ASSERT_EQ(keShis.size(), 7);
    EXPECT_EQ(keShis[0].toObject()["eKeShi"].toString(), QStringLiteral("NeiKe"));
    for (const QJsonValue& v : keShis) {
        const QJsonObject k = v.toObject();
        EXPECT_EQ(k["keShiDengJi"].toString(), QStringLiteral("XianJi"));
        EXPECT_GE(k["jieDaiBingRen"].toInteger(), 27);
        EXPECT_LE(k["jieDaiBingRen"].toInteger(), 30);
        // A patient has to be admitted before he can be cured, so the cures cannot exceed the
        // day's admissions.
        EXPECT_LE(k["bingRenZhiYu"].toInteger(), k["jieDaiBingRen"].toInteger());
        // All patients are on level 1 and nobody is a researcher, so a cure pays exactly 100: 24
        // cures would give 2400.
        EXPECT_EQ(k["zhiYuShouYi"].toInteger(), 100 * k["bingRenZhiYu"].toInteger());
        EXPECT_EQ(k["GetZuoZhenRenShu"].toInt(), 2);
    }
    const QJsonArray yiShengs = state["playerYiShengs"].toArray();
    // Seven departments with two doctors each; the year must not have cost the hospital anyone.
    ASSERT_EQ(yiShengs.size(), 14);
    for (const QJsonValue& v : yiShengs) {
        const QJsonObject y = v.toObject();
        EXPECT_TRUE(y["isZuoZhen"].toBool());
        // At most 30 patients meet two doctors with 20 places apiece. Both must have got some, and
        // neither more than his capacity.
        EXPECT_GT(y["gongZuoQiangDu"].toInt(), 0);
        EXPECT_LE(y["gongZuoQiangDu"].toInt(), 20);
        const double zhiYuLv = y["zhiYuLvs"].toObject()["1"].toDouble();
        EXPECT_GT(zhiYuLv, 0.0);
        // A remark's mood may have raised it.
        if (y["qingXus"].toArray().isEmpty()) {
            // The rate is held in single precision, where 0.8 is slightly more than the double
            // 0.8. The bound is widened from 0.8f so that a doctor at exactly the basic rate
            // passes.
            EXPECT_LE(zhiYuLv, static_cast<double>(0.8f));
        }
        EXPECT_GT(y["GetYiShengXinZi"].toInteger(), 0);
    }
    EXPECT_EQ(yiShengs[0].toObject()["GetAge"].toInt(), 32);  // hired at 31, a year ago
}

}  // namespace
}  // namespace jcyl
