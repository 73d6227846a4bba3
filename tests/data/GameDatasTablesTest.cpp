// The built-in balancing tables: the lookups over them, the orders the game enumerates, and the task texts.
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "model/YiYuan.h"

namespace jcyl {
namespace {

using G = enYiYuanDengJi;

// Each band has an inclusive upper limit: 0.3 still loses 0.3, while 0.35 falls into the next band
// and loses 0.2. A ratio above the last limit, such as 1.2, gives 0. Exact float equality works
// because the values are compared with the same float literals, without arithmetic in between.
TEST(GameDatasTablesTest, BlackMarketLossIsTheFirstBandThatCoversTheRatio) {
    const std::pair<float, float> cases[] = {{0.1f, 0.3f},  {0.3f, 0.3f},  {0.35f, 0.2f}, {0.8f, 0.05f},
                                             {0.9f, 0.02f}, {1.0f, 0.02f}, {1.2f, 0.0f}};
    for (const auto& [ratio, gaiLv] : cases)
        EXPECT_EQ(GameDatas::GetHeiShiBeiPianGaiLv(ratio), gaiLv) << ratio;
}

// The allowance rises at grades 3, 5 and 7 and then stays at 4 up to grade 10. Grades count from
// 1, hence the - 1 on the array index.
TEST(GameDatasTablesTest, ResearcherAllowanceGrowsWithTheGrade) {
    const int expected[] = {1, 1, 2, 2, 3, 3, 4, 4, 4, 4};
    for (int grade = 1; grade <= 10; ++grade)
        EXPECT_EQ(GameDatas::GetKeShiYanJiuYuanShuLiang(EnumFromInt<G>(grade)), expected[grade - 1]) << grade;
    // The screen's hint names the grade of the next allowance, so the order is highest grade first.
    EXPECT_EQ(GameDatas::keShiYanJiuYuanShuLiangs.front(), std::make_pair(G::SanJiBingDeng, 4));
    EXPECT_EQ(GameDatas::keShiYanJiuYuanShuLiangs.back(), std::make_pair(G::YiJiBingDeng, 1));
}

// The campus fee doubles with each grade: 50000 at grade 1, 50000 * 8 = 400000 at grade 4 and
// 50000 * 512 = 25600000 at grade 10. The other two fees ignore the grade.
TEST(GameDatasTablesTest, RecruitmentFeesByGrade) {
    const auto& datas = GameDatas::zhaoPinTypeDatas;
    EXPECT_EQ(datas.at(enZhaoPinType::XiaoYuanZhaoPin).GetHuaFei(G::YiJiBingDeng), 50000);
    EXPECT_EQ(datas.at(enZhaoPinType::XiaoYuanZhaoPin).GetHuaFei(G::ErJiBingDeng), 400000);
    EXPECT_EQ(datas.at(enZhaoPinType::XiaoYuanZhaoPin).GetHuaFei(G::SanJiTeDeng), 50000LL << 9);
    for (int grade = 1; grade <= 10; ++grade) {
        EXPECT_EQ(datas.at(enZhaoPinType::SheHuiZhaoPin).GetHuaFei(EnumFromInt<G>(grade)), 10000);
        EXPECT_EQ(datas.at(enZhaoPinType::LieTouZhaoPin).GetHuaFei(EnumFromInt<G>(grade)), 0);
    }
    EXPECT_EQ(datas.at(enZhaoPinType::SheHuiZhaoPin).chiXuShiJian, 60);
    EXPECT_EQ(datas.at(enZhaoPinType::LieTouZhaoPin).mianShiGaiLv, 0.2f);
}

// The rate is read from the global hospital, so the test installs its own and puts the previous
// one back. The checks are EXPECT and not ASSERT, because an ASSERT that fails would return before
// the restore and leave the test hospital in place for later tests.
TEST(GameDatasTablesTest, ExpertConsultationPaysHalfInExtremeMode) {
    auto saved = GameDatas::yiYuan;
    GameDatas::yiYuan = std::make_shared<YiYuan>();
    EXPECT_EQ(GameDatas::GetZhuanJiaHuiZhenShouYiBeiLv(), 50);
    GameDatas::yiYuan->isJiXianMoShi = true;
    EXPECT_EQ(GameDatas::GetZhuanJiaHuiZhenShouYiBeiLv(), 25);
    GameDatas::yiYuan = saved;
}

TEST(GameDatasTablesTest, EnumeratedTablesKeepTheirOrder) {
    std::vector<enShiJianType> keys;
    // The table can be searched by key, yet it iterates in the order in which its entries are
    // listed. Replacing it with a map sorted by enum number would change what the keys below show.
    for (const auto& [type, data] : GameDatas::RandomShiJianDatas)
        keys.push_back(type);
    // Must be an ASSERT, since the indexing that follows is unchecked.
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_EQ(keys[2], enShiJianType::KuoJianShiJiKeShi);
    EXPECT_EQ(keys[7], enShiJianType::MianFeiZhiLiao);  // listed after the teaching task, unlike its number
    EXPECT_EQ(keys.back(), enShiJianType::XueShuBuDuan);
    const ShiJianData& mianFei = GameDatas::RandomShiJianDatas.at(enShiJianType::MianFeiZhiLiao);
    EXPECT_EQ(mianFei.endYiYuanDengJi, G::YiJiJiaDeng);
    EXPECT_EQ(mianFei.zongCiShu, 5);
    EXPECT_EQ(GameDatas::RandomShiJianDatas.at(enShiJianType::YiLiaoShiGu).timeSpaceType,
              enShiJianTimeSpaceType::ZuiDuanShiJian);
    EXPECT_EQ(GameDatas::RandomShiJianDatas.at(enShiJianType::HuangNiu).zongCiShu, 2147483647);

    std::vector<float> bands;
    for (const auto& [upTo, gaiLv] : GameDatas::heiShiBeiPianGaiLvs)
        bands.push_back(upTo);
    // The loss lookup takes the first band that covers the ratio, so an unsorted table would let a
    // wide band hide a narrower one behind it.
    EXPECT_TRUE(std::is_sorted(bands.begin(), bands.end()));

    // Single-precision weights widened to double, summing to one.
    ASSERT_EQ(GameDatas::heiShiJiaGeGaiLv.size(), 9u);
    // This is 0.001f widened to double. A table written with double literals would hold 0.001 and
    // fail, although the two look alike when printed briefly.
    EXPECT_EQ(GameDatas::heiShiJiaGeGaiLv[0], 0.0010000000474974513);
    // The float rounding errors remain in the widened weights, so the sum is checked with a
    // tolerance instead of exactly.
    EXPECT_NEAR(std::accumulate(GameDatas::heiShiJiaGeGaiLv.begin(), GameDatas::heiShiJiaGeGaiLv.end(), 0.0),
                1.0, 1e-6);

    EXPECT_EQ(GameDatas::jiBiDengJiKeShiDengJis.at(G::SanJiTeDeng), enKeShiDengJi::GuoJiaJi);
    EXPECT_EQ(GameDatas::HouQinYuSuans.at(G::SanJiTeDeng), 10000000);
    // Levels below 4 have no development configuration, which is why a level 3 project keeps zeros
    // in those fields after loading.
    EXPECT_EQ(GameDatas::zhongJiYanFaConfigs.begin()->first, 4);
    EXPECT_EQ(GameDatas::zhongJiYanFaConfigs.count(3), 0u);
}

TEST(GameDatasTablesTest, TasksCarryTheirGradeSubsidyAndTexts) {
    const auto& items = GameDatas::renWuJiangLiItems;
    ASSERT_EQ(items.size(), 16u);
    int id = 1;
    // Proves that the ids run from 1 to 16 without a gap, that each key matches the id stored in
    // its item, and that both texts are present.
    for (const auto& [key, item] : items) {
        EXPECT_EQ(key, id);
        EXPECT_EQ(item->renWuId, id);
        EXPECT_FALSE(item->renWuString.isEmpty()) << id;
        EXPECT_FALSE(item->buKeLingQuString.isEmpty()) << id;
        ++id;
    }
    EXPECT_EQ(items.at(16)->chuFaYiYuanDengJi, G::SanJiJiaDeng);
    EXPECT_EQ(items.at(16)->jiangLiJinE, 10000000);

    // The triggering grade is one below the grade named in the texts: the task appears at
    // YiJiYiDeng and asks for the next grade up, which the refusal text names as the requirement
    // for the subsidy.
    const RenWuJiangLiItem& grade = *items.at(5);
    EXPECT_EQ(grade.chuFaYiYuanDengJi, G::YiJiYiDeng);
    EXPECT_EQ(grade.jiangLiJinE, 400000);
    EXPECT_EQ(
        grade.renWuString,
        QStringLiteral("在巡检时达成评级要求的所有条件成功将医院提升至<color=#ca8f43>一级甲等</color>，"));
    EXPECT_EQ(grade.buKeLingQuString,
              QStringLiteral("<color=#ff0000>领取补助金失败：需要医院当前等级为一级甲等或以上！</color>"));
    // Compared in full, colour tags included, because the markup is part of the stored string. A
    // changed colour or a moved tag fails here just like a changed word.
    EXPECT_EQ(
        items.at(4)->renWuString,
        QStringLiteral(
            "点击左下方的<color=#ca8f43>功能</color>按钮，在<color=#ca8f43>设备采购</color>或<color=#ca8f43>"
            "黑市</color>中采购一个科室所需要的<color=#ca8f43>全部</color><color=#cbd5e1>Ⅰ型医疗设备"
            "</color>后在<color=#ca8f43>科室面板</color>中将该科室<color=#ca8f43>扩建</color>为"
            "<color=#ca8f43>市级</color>。"));
    EXPECT_EQ(items.at(1)->buKeLingQuString,
              QStringLiteral(
                  "<color=#ff0000>领取补助金失败：需要至少拥有一名教学职称为讲师或以上职称的医生才可领取！"
                  "</color>"));
    EXPECT_TRUE(
        items.at(16)->renWuString.contains(QStringLiteral("继续培养至<color=#ca8f43>10/10</color>。")));
}

}  // namespace
}  // namespace jcyl
