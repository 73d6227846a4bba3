// The department: admission, both assignments, equipment wear and bonuses, research and maintenance.
#include "model/KeShi.h"

#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "model/ModelFixture.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {
namespace {

using Z = enLinChuangZhiCheng;

// Each test starts with a founded hospital whose departments exist but have no doctors, so it can
// hire at once. Found must come after the base SetUp, which puts the platform, the managers and
// the test tables in place.
class KeShiTest : public testing::ModelFixture {
  protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Found();
    }
    // Copies the counts in the order the doctor's container yields them. Comparing with a vector
    // of pairs therefore checks the order in which levels were given to him as well as how many
    // patients came of each.
    static std::vector<std::pair<int, int>> Patients(const YiSheng& y) {
        std::vector<std::pair<int, int>> list;
        for (const auto& [level, n] : y.zhiLiaoBingRenDatas)
            list.emplace_back(level, n);
        return list;
    }
    // A level nobody was booked under reads as 0, so a test can ask for a level that may be
    // missing. The department and the type are looked up with at() and have to be there already.
    static std::int64_t Day(enKeShi keShi, enTongJiType type, int level) {
        const TongJiDengJi& levels = GameDatas::tongJi->tongJi_Day->at(keShi).at(type);
        auto it = levels.find(level);
        return it != levels.end() ? it->second : 0;
    }
    // Builds an item that belongs to no department yet. The tests hand AddSheBei the object and
    // not this pointer, so they read wear back from keShiSheBeis. The department is fixed to
    // NeiKe; count is the wear the item starts with.
    static std::shared_ptr<SheBeiData> SheBei(int id, enSheBeiJiBie jiBie, std::int64_t count = 0) {
        auto s = std::make_shared<SheBeiData>();
        s->sheBeiId = id;
        s->eKeShi = enKeShi::NeiKe;
        s->sheBeiJiBie = jiBie;
        s->zhiLiaoBingRenCount = count;
        return s;
    }
};

// A doctor of 35 has capacity 20, so three of them hold 60 of the 70 patients. The last 10 are
// dealt one at a time in roster order: 4, 3 and 3, which gives 24, 23 and 23.
TEST_F(KeShiTest, WithoutTheStrategyCapacityIsFilledInTurnThenTheRestGoesRound) {
    auto a = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    auto b = Hire(2, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    auto c = Hire(3, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    LevelCounts bingRen;
    bingRen.Add(1, 70);
    // The assignment takes patients out of bingRen as it places them. A total of 0 afterwards
    // means that a full roster turned nobody away.
    Dept(enKeShi::NeiKe).RandomZhiLiao(bingRen);
    EXPECT_EQ(bingRen.Total(), 0);
    EXPECT_EQ(a->gongZuoQiangDu, 24);
    EXPECT_EQ(b->gongZuoQiangDu, 23);
    EXPECT_EQ(c->gongZuoQiangDu, 23);
}

// The 53 patients stay below the joint capacity of 60, so what is tested is who gets whom and not
// the overflow. The chief takes 20, the associate chief 3 + 2 + 15 = 20, and the resident the
// remaining 13.
TEST_F(KeShiTest, TheStrategyGivesEachTitleItsLevelsFirstAndTheRestBySeverity) {
    auto zhuYuan = Hire(1, Z::ZhuYuanYiShi, enKeShi::NeiKe);  // roster order is not title order
    auto fuZhuRen = Hire(2, Z::FuZhuRenYiShi, enKeShi::NeiKe);
    auto zhuRen = Hire(3, Z::ZhuRenYiShi, enKeShi::NeiKe);
    LevelCounts bingRen;
    bingRen.Add(2, 6);
    bingRen.Add(4, 17);
    bingRen.Add(5, 2);
    bingRen.Add(8, 3);
    bingRen.Add(10, 25);
    Dept(enKeShi::NeiKe).YouXianZhiLiao(bingRen);
    EXPECT_EQ(bingRen.Total(), 0);
    // The chief fills up on level 10; the associate chief walks 7, 8, 6, 5, 4 and is full within 4; the
    // resident takes level 2 in his own walk, and the rest of 10 and 4 only once all above him are full.
    EXPECT_EQ(Patients(*zhuRen), (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_EQ(Patients(*fuZhuRen), (std::vector<std::pair<int, int>>{{8, 3}, {5, 2}, {4, 15}}));
    // Of the 25 patients on level 10 the chief left 5, and of the 17 on level 4 the associate
    // chief left 2. The resident gets the 5 before the 2, because the rest is handed out from the
    // highest level down.
    EXPECT_EQ(Patients(*zhuYuan), (std::vector<std::pair<int, int>>{{2, 6}, {10, 5}, {4, 2}}));
}

TEST_F(KeShiTest, ADepartmentWithoutDoctorsOnDutyAdmitsNobody) {
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    y->isZuoZhen = false;
    // The day's statistics are opened anew, so that empty level tables afterwards show that the
    // admission booked nothing for this department.
    GameDatas::tongJi->InitTongJiDay();
    EXPECT_EQ(Dept(enKeShi::NeiKe).DoJieZhenBingRen(), 0);
    for (const auto& type : GameDatas::tongJi->tongJi_Day->at(enKeShi::NeiKe))
        EXPECT_TRUE(type.second.empty());
    EXPECT_TRUE(y->zhiLiaoBingRenDatas.empty());
}

// Drops from different families multiply: 0.5 x 0.5 leaves a quarter of the patients. A drawn
// number of 20 then becomes 5, and 18, which gives 4.5, is booked as 4.
TEST_F(KeShiTest, TwoReputationDropsQuarterTheNewPatients) {
    Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    Hospital().AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::YiLiaoShiGu, {"0.5"});
    Hospital().AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::LingDaoShiCha, {"0.5"});
    ASSERT_EQ(Hospital().yiYuanZhuangTaiList.size(), 1u);  // same family: the second replaced the first
    EXPECT_EQ(Hospital().yiYuanZhuangTaiList[0]->shiJianType, enShiJianType::LingDaoShiCha);
    // This cause belongs to another family, so the state is added beside the existing one and the
    // list grows to two.
    Hospital().AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::WeiShengWeiXunShi,
                                  {"0.5"});
    ASSERT_EQ(Hospital().yiYuanZhuangTaiList.size(), 2u);
    KeShi& neiKe = Dept(enKeShi::NeiKe);
    EXPECT_FLOAT_EQ(neiKe.GetShengWangBingRenBiLi(), 0.25f);

    // The day's first draw is the new-patient number; replaying a seed shows which one the day got.
    std::map<int, int> admittedFor;
    // Sixty seeds are meant to bring up both ends of the draw, 18 and 20; the assertion after the
    // loop makes sure they did.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        CommonDefine::SeedRandom(seed);
        const int a = neiKe.GetXinBingRenShuLiang();
        // The same seed is set a second time so that DoJieZhenBingRen draws the number just read
        // into a. Any other draw between the two would break the pairing.
        CommonDefine::SeedRandom(seed);
        // The statistics and the doctors' patients are emptied for each seed. Otherwise the
        // admissions of earlier seeds would add up in the day's count and fill the doctor.
        GameDatas::tongJi->InitTongJiDay();
        for (const auto& y : Hospital().playerYiShengs)
            y.second->zhiLiaoBingRenDatas.clear();
        neiKe.DoJieZhenBingRen();
        // Reading level 1 is enough, because the test tables send all new patients with that
        // level.
        admittedFor[a] = static_cast<int>(Day(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 1));
    }
    // Looking up a missing key with [] would insert a 0, so the presence of both numbers is
    // asserted before they are compared.
    ASSERT_TRUE(admittedFor.count(20) && admittedFor.count(18));
    EXPECT_EQ(admittedFor[20], 5);
    EXPECT_EQ(admittedFor[18], 4);
    for (const auto& [a, n] : admittedFor)
        EXPECT_GE(a, 18);
}

// The fund's table maps a disease id to a number of patients, here 25 to 3. The disease record
// supplies the department and the level they arrive with, so ErKe must book 3 patients of level 5
// a day.
TEST_F(KeShiTest, ThePaediatricFundSendsItsPatientsEveryDay) {
    auto zhongJi = std::make_shared<ZhongJiData>();
    zhongJi->zhongJiId = 25;
    zhongJi->eKeShi = enKeShi::ErKe;
    zhongJi->jiBingDengJi = 5;
    GameDatas::zhongJiDatas[25] = zhongJi;
    GameDatas::erTongGuanAiJiJinDatas = std::make_shared<OrderedMap<int, int>>();
    (*GameDatas::erTongGuanAiJiJinDatas)[25] = 3;
    Hire(1, Z::ZhuZhiYiShi, enKeShi::ErKe);
    // NeiKe gets a doctor on duty too. Without him its 0 would prove nothing, since a department
    // without doctors admits nobody anyway.
    Hire(2, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    // The count is 3 on all three days and not 3, 6, 9: the day's statistics start afresh with
    // each run, while the fund's patients come again.
    for (int day = 0; day < 3; ++day) {
        yiYuanShiJianManager->CheckBingRenChuRuYuan();
        EXPECT_EQ(Day(enKeShi::ErKe, enTongJiType::JieDaiBingRen, 5), 3);
        EXPECT_EQ(Day(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 5), 0);
        const TongJiDengJi& levels =
            GameDatas::tongJi->tongJi_Day->at(enKeShi::ErKe).at(enTongJiType::JieDaiBingRen);
        // Just two levels may appear: level 1 from the ordinary draw and level 5 from the fund.
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels.begin()->first, 1);  // the drawn level first, the fund's after it
    }
}

// Two items of kind 7 start with wear 5 and 9. They are added in the opposite of the expected
// order, so the checks on position can only pass if the department sorts them.
TEST_F(KeShiTest, WearGoesOnTheFirstItemOfAKindAndItsBonusCountsOnce) {
    KeShi& neiKe = Dept(enKeShi::NeiKe);
    neiKe.AddSheBei(*SheBei(7, enSheBeiJiBie::YiXing, 5));
    neiKe.AddSheBei(*SheBei(7, enSheBeiJiBie::YiXing, 9));
    neiKe.AddSheBei(*SheBei(9, enSheBeiJiBie::SiXing));
    // Saving sorts: kinds by id, highest first; within a kind the most worn first.
    ASSERT_EQ(neiKe.keShiSheBeis.begin()->first, 9);
    // This is a reference into the department's own table, so wear added later can be read through
    // it. After an item has been removed the test looks the kind up again instead.
    const auto& yiXing = neiKe.keShiSheBeis.at(7);
    ASSERT_EQ(yiXing.size(), 2u);
    EXPECT_EQ(yiXing[0]->zhiLiaoBingRenCount, 9);
    // Kind 7 gives 0.1 on level 1 although the department owns two of it, not 0.2. Kind 9 gives
    // 0.25 on level 10, and level 4 is covered by neither.
    const auto jiaCheng = neiKe.GetZhiYuLvJiaChengs();
    EXPECT_FLOAT_EQ(jiaCheng.at(1), 0.1f);
    EXPECT_FLOAT_EQ(jiaCheng.at(4), 0.0f);
    EXPECT_FLOAT_EQ(jiaCheng.at(10), 0.25f);

    // Three doctors have room for 60 patients, so capacity does not hold back the day's admission.
    for (int i = 1; i <= 3; ++i)
        Hire(i, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    GameDatas::tongJi->InitTongJiDay();
    neiKe.DoJieZhenBingRen();
    const std::int64_t admitted = Day(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 1);
    EXPECT_GE(admitted, 18);
    // The whole admission is booked on the most worn item: with 18 patients it would go from 9 to
    // 27. The second item of the kind keeps its 5.
    EXPECT_EQ(yiXing[0]->zhiLiaoBingRenCount, 9 + admitted);
    EXPECT_EQ(yiXing[1]->zhiLiaoBingRenCount, 5);
    EXPECT_EQ(neiKe.keShiSheBeis.at(9)[0]->zhiLiaoBingRenCount, 0);  // serves levels 9 and 10 only

    // A pointer of the test's own keeps the item alive once the department has let go of it.
    const std::shared_ptr<SheBeiData> worn = yiXing[0];
    neiKe.RemoveSheBei(worn);
    ASSERT_EQ(neiKe.keShiSheBeis.at(7).size(), 1u);
    EXPECT_EQ(neiKe.keShiSheBeis.at(7)[0]->zhiLiaoBingRenCount, 5);
    // Kind 9 had a single item. When the last item of a kind goes, its key must go too, so that no
    // empty list stays behind.
    neiKe.RemoveSheBei(neiKe.keShiSheBeis.at(9)[0]);
    EXPECT_EQ(neiKe.keShiSheBeis.count(9), 0u);
}

TEST_F(KeShiTest, DischargePaysEachCuredPatientWithTheResearchersBonus) {
    // With a cure rate of 1 the income does not depend on the random draws. The call also empties
    // the catalogue of doctors, so it has to come before Hire.
    testing::SetTestTables(1.0f);
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe, 35, enXueLi::BoShiHou);
    y->isYanJiuYuan = true;  // +0.1 on levels 1..6
    for (int k = 0; k < 3; ++k)
        y->ZhiLiaoBingRen(2);
    // Level 7 lies outside the researcher's levels 1 to 6, so this patient pays the plain 100 x 7.
    y->ZhiLiaoBingRen(7);
    GameDatas::tongJi->InitTongJiDay();
    // Level 2: 1.1 x (200 x 3) = 660.00001 in single precision, truncated; level 7: 700.
    EXPECT_EQ(Dept(enKeShi::NeiKe).DoBingRenChuYuanCheck(), 660 + 700);
    EXPECT_EQ(Day(enKeShi::NeiKe, enTongJiType::BingRenZhiYu, 2), 3);
    EXPECT_EQ(Day(enKeShi::NeiKe, enTongJiType::ZhiYuShouYi, 2), 660);
    EXPECT_EQ(Day(enKeShi::NeiKe, enTongJiType::ZhiYuShouYi, 7), 700);
}

TEST_F(KeShiTest, ResearchProbabilityCostAndTheEndOfAProject) {
    KeShi& neiKe = Dept(enKeShi::NeiKe);
    auto lead = Hire(1, Z::ZhuRenYiShi, enKeShi::NeiKe, 50, enXueLi::BoShiHou, enJiaoXueZhiCheng::JiaoShou);
    // The department stands at research level 0, and the probability is looked up for the level it
    // is working towards, which is 1.
    GameDatas::keYanChengGongLvs[enJiaoXueZhiCheng::JiaoShou][1] = 0.5f;
    // Three teachings in a row and two failed projects in a row add 0.1 apiece to the table's 0.5.
    lead->lianXuJiaoXueCiShu = 3;
    neiKe.lianXuKeYanShiBaiCiShu = 2;
    EXPECT_DOUBLE_EQ(neiKe.GetKeYanChengGongLv(), 1.0);  // 0.5 + 0.3 + 0.2

    // One row holds the level the department has reached, the degree of its researcher and the
    // expected cost. The degree NULL_ stands for having no researcher.
    struct Cost {
        int keYanDengJi;
        enXueLi xueLi;
        std::int64_t huaFei;
    };
    // The basic cost at level 0 is 10000, as the start of the project below shows. A researcher
    // with BoShi takes 6 % off, which leaves 9400. At level 10 nothing is left to research and the
    // cost is 0.
    for (const Cost& c : {Cost{1, enXueLi::BoShiHou, 68000}, Cost{0, enXueLi::BoShi, 9400},
                          Cost{9, enXueLi::NULL_, 30000000}, Cost{10, enXueLi::BoShiHou, 0}}) {
        neiKe.keYanDengJi = c.keYanDengJi;
        lead->xueLi = c.xueLi;
        lead->isYanJiuYuan = c.xueLi != enXueLi::NULL_;
        EXPECT_EQ(neiKe.GetKeYanHuaFei(), c.huaFei) << c.keYanDengJi;
    }
    EXPECT_DOUBLE_EQ(neiKe.GetKeYanChengGongLv(), 0.0);  // level 10

    // The success message names a disease of the department. SetTestTables left that table empty,
    // and a single entry makes the wording predictable.
    auto zhongJi = std::make_shared<ZhongJiData>();
    zhongJi->zhongJiName = QStringLiteral("心衰");
    GameDatas::zhongJiDatas_KeShi[enKeShi::NeiKe] = {zhongJi};
    // Back at level 0 the probability is 1.0 again, so the project is sure to succeed. Without a
    // researcher the full 10000 is charged.
    neiKe.keYanDengJi = 0;
    lead->isYanJiuYuan = false;
    // The lowest float is the answer when no project is running; it cannot be mistaken for a
    // progress of 0.
    EXPECT_EQ(neiKe.GetKeYanJinDu(), std::numeric_limits<float>::lowest());
    ASSERT_TRUE(neiKe.StartKeYan());
    // A second start is refused while a project runs, and it costs nothing: the funds below have
    // fallen by one fee only.
    EXPECT_FALSE(neiKe.StartKeYan());
    EXPECT_EQ(Hospital().yiYuanZiJin, 1000000 - 10000);
    // The first project takes ten days. On the ninth the check returns an empty string and leaves
    // the project running.
    PassDays(9);
    EXPECT_EQ(neiKe.DoKeYanOverCheck(), QString());
    PassDays(1);
    EXPECT_EQ(neiKe.DoKeYanOverCheck(),
              QStringLiteral("<color=#93f279>内科科研成功</color>，科室医生对"
                             "<color=#ca8f43>心衰</color>的治愈率得到了提升，许多病人慕名而来！"));
    // Success raises the level by one, clears the count of failures and ends the project, so that
    // the next can start.
    EXPECT_EQ(neiKe.keYanDengJi, 1);
    EXPECT_EQ(neiKe.lianXuKeYanShiBaiCiShu, 0);
    EXPECT_FALSE(neiKe.IsKeYan());
    EXPECT_FLOAT_EQ(lead->zhiYuLvs.at(1), 0.6f);  // the research bonus reached the doctor

    ASSERT_TRUE(neiKe.StartKeYan());  // level 2 has no probability in the table: a failure
    PassDays(20);
    EXPECT_EQ(neiKe.DoKeYanOverCheck(),
              QStringLiteral("<color=#ff0000>内科科研失败</color>，科研人员从本次失败中获得了"
                             "不少经验教训，<color=#ca8f43>下一次科研成功率获得了提升</color>。"));
    // Failure leaves the level at 1 and counts one failure, which begins at 1 because the success
    // before it had cleared the count.
    EXPECT_EQ(neiKe.lianXuKeYanShiBaiCiShu, 1);
    EXPECT_EQ(neiKe.keYanDengJi, 1);
}

// The fee depends on the department grade passed in and on the hospital's own grade, so each row
// sets both.
TEST_F(KeShiTest, MaintenanceFeeAndStrategyPrice) {
    struct Case {
        enKeShiDengJi dengJi;
        enYiYuanDengJi grade;
        std::int64_t fee;
    };
    for (const Case& c : {Case{enKeShiDengJi::XianJi, enYiYuanDengJi::YiJiBingDeng, 2000},
                          Case{enKeShiDengJi::ShengJi, enYiYuanDengJi::ErJiBingDeng, 36833},
                          Case{enKeShiDengJi::ShiJieJi, enYiYuanDengJi::SanJiTeDeng, 167705}}) {
        Hospital().yiYuanDengJi = c.grade;
        EXPECT_EQ(Dept(enKeShi::NeiKe).GetWeiHuFeiYong(c.dengJi), c.fee);
    }
    Hospital().yiYuanDengJi = enYiYuanDengJi::YiJiBingDeng;
    // The total runs over the seven departments of a new hospital, which stand at the lowest grade
    // and cost 2000 apiece.
    EXPECT_EQ(Hospital().GetAllWeiHuFeiYong(), 7 * 2000);
    EXPECT_EQ(GameDatas::GetYanFaCeLueHuaFei(), 200000);
    // The price follows the number of departments that have a strategy: 200000 with none and
    // 400000 with one. Setting the flag directly moves the price without paying for a strategy.
    Dept(enKeShi::WaiKe).isCeLue = true;
    EXPECT_EQ(GameDatas::GetYanFaCeLueHuaFei(), 400000);
}

// The extra workload of 7 is divided among three doctors as 2 each, and the remaining 1 goes to
// the first: 3, 2, 2.
TEST_F(KeShiTest, ADisasterWorkloadIsSharedAmongTheDoctorsOnDuty) {
    Hospital().AddYiYuanZhuangTai(enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::ZiRanZaiHai, {"7"});
    auto a = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    auto b = Hire(2, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    auto c = Hire(3, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    // The second round must give the same numbers. The workload is set anew each day and not added
    // to yesterday's.
    for (int day = 0; day < 2; ++day) {
        for (auto& y : {a, b, c})
            y->InitGongZuoQiangDu();
        EXPECT_EQ(a->gongZuoQiangDu, 3);
        EXPECT_EQ(b->gongZuoQiangDu, 2);
        EXPECT_EQ(c->gongZuoQiangDu, 2);
    }
}

}  // namespace
}  // namespace jcyl
