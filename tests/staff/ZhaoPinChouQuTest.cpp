// The candidate draw: what each kind of recruitment may bring at a grade, one candidate per department,
// hired doctors never again, the guide's batch, and the postdoctoral applicant.
#include <set>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/StaffFixture.h"

namespace jcyl {
namespace {

using testing::StaffFixture;
using XL = enXueLi;
using LC = enLinChuangZhiCheng;
using JX = enJiaoXueZhiCheng;

// Draws are random, so these tests repeat them many times and check a rule on every result. A
// broken rule then shows itself with high likelihood, while a kept rule passes whatever the draw
// brings.
class ZhaoPinChouQuTest : public StaffFixture {
  protected:
    // Every candidate of many batches; each batch is checked for one candidate per department.
    std::vector<std::shared_ptr<YiSheng>> DrawMany(enZhaoPinType type, enKeShi keShi = enKeShi::NULL_,
                                                   int times = 300) {
        // Nothing is hired between the batches, so the same doctor may stand in the result more
        // than once.
        std::vector<std::shared_ptr<YiSheng>> all;
        for (int i = 0; i < times; ++i) {
            auto batch = GameDatas::GetMianShiYiShengList(type, keShi);
            // The set starts empty for each batch, because a department may come again in the next
            // batch. insert() returns false in its second member when the department was already
            // there, which is the failure looked for.
            std::set<enKeShi> keShis;
            for (const auto& y : batch)
                EXPECT_TRUE(keShis.insert(y->ekeShi).second) << "two of one department";
            all.insert(all.end(), batch.begin(), batch.end());
        }
        return all;
    }
};

// One row of the table: the kind, grade and mode to draw with, and a predicate that must hold for
// each doctor drawn. The predicates compare enumerators with <= and >=, so they rely on each title
// and education enum being declared from lowest to highest.
struct ChouQuCase {
    const char* name;
    enZhaoPinType type;
    int grade;
    bool isJiXianMoShi;
    std::function<bool(const YiSheng&)> allowed;
};

// The rows set limits only. They show that nothing outside the limits is drawn, not that
// everything inside them turns up.
TEST_F(ZhaoPinChouQuTest, EachKindBringsOnlyWhatItsGradeAllows) {
    const ChouQuCase cases[] = {
        {"social, grade 1", enZhaoPinType::SheHuiZhaoPin, 1, false,
         [](const YiSheng& y) {
             return y.xueLi <= XL::BenKe && y.linChuangZhiCheng <= LC::ZhuZhiYiShi &&
                    y.jiaoXueZhiCheng <= JX::JiangShi;
         }},
        {"social, grade 5", enZhaoPinType::SheHuiZhaoPin, 5, false,
         [](const YiSheng& y) {
             return y.xueLi <= XL::BenKe && y.linChuangZhiCheng <= LC::ZhuZhiYiShi &&
                    y.jiaoXueZhiCheng <= JX::FuJiaoShou;
         }},
        {"social, grade 8", enZhaoPinType::SheHuiZhaoPin, 8, false,
         [](const YiSheng& y) { return y.xueLi <= XL::BenKe && y.linChuangZhiCheng <= LC::ZhuZhiYiShi; }},
        {"elite, grade 2", enZhaoPinType::XiaoYuanZhaoPin, 2, false,
         [](const YiSheng& y) {
             // The elite kind has a lower bound on education as well as upper ones. At grade 2
             // that leaves the span from BenKe to ShuoShi, and from grade 6 on the rows set no
             // upper bound on education.
             return y.xueLi >= XL::BenKe && y.xueLi <= XL::ShuoShi && y.jiaoXueZhiCheng <= JX::JiangShi &&
                    y.linChuangZhiCheng <= LC::ZhuZhiYiShi;
         }},
        {"elite, grade 6", enZhaoPinType::XiaoYuanZhaoPin, 6, false,
         [](const YiSheng& y) {
             return y.xueLi >= XL::BenKe && y.jiaoXueZhiCheng <= JX::FuJiaoShou &&
                    y.linChuangZhiCheng <= LC::FuZhuRenYiShi;
         }},
        {"elite, grade 9", enZhaoPinType::XiaoYuanZhaoPin, 9, false,
         [](const YiSheng& y) { return y.xueLi >= XL::BenKe; }},
        {"elite, grade 9, extreme", enZhaoPinType::XiaoYuanZhaoPin, 9, true,
         [](const YiSheng& y) { return y.xueLi == XL::BenKe; }},
        {"head-hunter, grade 2", enZhaoPinType::LieTouZhaoPin, 2, false,
         [](const YiSheng& y) { return y.linChuangZhiCheng == LC::ZhuZhiYiShi; }},
        {"head-hunter, grade 5", enZhaoPinType::LieTouZhaoPin, 5, false,
         [](const YiSheng& y) {
             return y.linChuangZhiCheng == LC::ZhuZhiYiShi || y.linChuangZhiCheng == LC::FuZhuRenYiShi;
         }},
        {"head-hunter, grade 8", enZhaoPinType::LieTouZhaoPin, 8, false,
         [](const YiSheng& y) { return y.linChuangZhiCheng >= LC::ZhuZhiYiShi; }},
        {"head-hunter, grade 8, extreme", enZhaoPinType::LieTouZhaoPin, 8, true,
         [](const YiSheng& y) { return y.linChuangZhiCheng >= LC::ZhuZhiYiShi && y.xueLi <= XL::BenKe; }},
    };
    for (const ChouQuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The draw takes no grade or mode as arguments, so both are set on the open hospital
        // before each row is drawn.
        GameDatas::yiYuan->yiYuanDengJi = EnumFromInt<enYiYuanDengJi>(c.grade);
        GameDatas::yiYuan->isJiXianMoShi = c.isJiXianMoShi;
        const auto all = DrawMany(c.type);
        // With an empty result the loop below would check nothing and the row would pass without
        // proof.
        ASSERT_FALSE(all.empty());
        for (const auto& y : all) {
            EXPECT_TRUE(c.allowed(*y)) << y->ysId;
            // Checked in both directions: a head-hunter's candidate must carry the mark, and a
            // candidate of the other kinds must not.
            EXPECT_EQ(y->isLieTouZhaoPin, c.type == enZhaoPinType::LieTouZhaoPin);
        }
    }
}

TEST_F(ZhaoPinChouQuTest, TheHeadHunterBringsOnlyHisDepartmentAndOneAtATime) {
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::SanJiYiDeng;
    // Even the guide's batch of seven holds one candidate of a department.
    GameDatas::currentZhiDao = enZhiDao::XuanZeMianShi;
    for (int i = 0; i < 100; ++i) {
        const auto batch = GameDatas::GetMianShiYiShengList(enZhaoPinType::LieTouZhaoPin, enKeShi::ErKe);
        // This stops the test before batch[0] is read from an empty batch.
        ASSERT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch[0]->ekeShi, enKeShi::ErKe);
    }
}

// The batch size depends on the guide step and the kind. The social kind gives 7 at XuanZeMianShi
// and 4 at ZhaoPinQueDing, and the elite kind gives 2 once the guide has ended.
TEST_F(ZhaoPinChouQuTest, TheGuideBatchHoldsSevenOnlyAtItsStep) {
    GameDatas::currentZhiDao = enZhiDao::XuanZeMianShi;
    const auto guide = GameDatas::GetMianShiYiShengList(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    EXPECT_EQ(guide.size(), 7u);
    GameDatas::currentZhiDao = enZhiDao::ZhaoPinQueDing;
    EXPECT_EQ(GameDatas::GetMianShiYiShengList(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_).size(), 4u);
    GameDatas::currentZhiDao = enZhiDao::End;
    EXPECT_EQ(GameDatas::GetMianShiYiShengList(enZhaoPinType::XiaoYuanZhaoPin, enKeShi::NULL_).size(), 2u);
}

TEST_F(ZhaoPinChouQuTest, AHiredDoctorIsNeverDrawnNorStillWaitingNorHiredTwice) {
    // Every social candidate of the internal medicine department is hired but one.
    auto neiKe = MuBans([](const YiSheng& y) {
        return y.ekeShi == enKeShi::NeiKe && y.xueLi <= XL::BenKe &&
               y.linChuangZhiCheng == LC::ZhuYuanYiShi && y.jiaoXueZhiCheng <= JX::JiangShi;
    });
    // At least two are needed, so that the loop from index 1 hires someone and index 0 stays free
    // to be drawn.
    ASSERT_GE(neiKe.size(), 2u);
    for (size_t i = 1; i < neiKe.size(); ++i)
        ASSERT_TRUE(Hire(neiKe[i]->ysId));
    // DrawMany hires nobody, so the hired set is the same for all the batches checked here.
    for (const auto& y : DrawMany(enZhaoPinType::SheHuiZhaoPin))
        EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.count(y->ysId), 0u) << y->ysId;

    GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    GameDatas::DoAddMianShiYiShengList(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    // This is a copy of the list, so its size still counts from before the hiring. If it held 4,
    // the list read at the end must hold 3.
    auto waiting = GameDatas::GetCurrentMianShiYiShengList();
    ASSERT_FALSE(waiting.empty());
    const int first = waiting.front()->ysId;
    ASSERT_TRUE(Hire(first));
    // The first hiring succeeded, so a second one of the same id must report failure instead of
    // adding him again.
    EXPECT_FALSE(GameDatas::AddPlayerYiSheng(first, enZhaoPinType::SheHuiZhaoPin));
    for (const auto& y : GameDatas::GetCurrentMianShiYiShengList())
        EXPECT_NE(y->ysId, first);
    EXPECT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), waiting.size() - 1);
}

TEST_F(ZhaoPinChouQuTest, ThePostdoctoralApplicantIsOneNotYetHired) {
    auto boShiHou = MuBans([](const YiSheng& y) { return y.xueLi == XL::BoShiHou; });
    ASSERT_GE(boShiHou.size(), 2u);
    for (size_t i = 1; i < boShiHou.size(); ++i)
        ASSERT_TRUE(Hire(boShiHou[i]->ysId));
    // With all but index 0 hired, the random pick has one possible answer. The repeats would catch
    // a pick that sometimes falls on a hired doctor.
    for (int i = 0; i < 20; ++i) {
        auto y = GameDatas::RandomBoShiHouYiSheng();
        ASSERT_TRUE(y);
        EXPECT_EQ(y->ysId, boShiHou[0]->ysId);
    }
    ASSERT_TRUE(Hire(boShiHou[0]->ysId));
    // When every postdoctoral doctor is hired the result is null, so a caller has to test it
    // before use.
    EXPECT_EQ(GameDatas::RandomBoShiHouYiSheng(), nullptr);
}

}  // namespace
}  // namespace jcyl
