// The doctor: capacity, pressure, cure rates, salary, training, exam registration and teaching.
#include "model/YiSheng.h"

#include <gtest/gtest.h>

#include "model/KeShi.h"
#include "model/ModelFixture.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

using Z = enLinChuangZhiCheng;
using Q = enYiShengQingXu;

// Founds a hospital for each test and adds a helper for the promotion table, which SetTestTables
// leaves empty.
class YiShengTest : public testing::ModelFixture {
  protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Found();
    }
    // Puts in the promotion data for one title and degree: the years needed in the title, the
    // basic probability, and what one finished training adds to it. An earlier entry for the pair
    // is replaced by a new object.
    void SetXueLiLinChuang(Z zhiCheng, enXueLi xueLi, int nianXian, double gaiLv, double peiYangAdd) {
        auto data = std::make_shared<XueLiLinChuangData>();
        data->zhiWuNianXian = nianXian;
        data->shengJiGaiLv = gaiLv;
        data->peiYangAddShengJiGaiLv = peiYangAdd;
        GameDatas::xueLiLinChuangDatas[zhiCheng][xueLi] = data;
    }
};

// Capacity is 20 below the age of 50, then 18, 16 and 14 for the next three decades, 8 from 80 and
// 2 from 90. The moods multiply it by 0.5 and by 1.5, so both together give 20 x 0.5 x 1.5 = 15.
TEST_F(YiShengTest, CapacityByAgeAndMoods) {
    struct Case {
        int age;
        int daysToBirthday;  // > 0: the birthday of `age + 1` is that many days ahead
        std::vector<Q> moods;
        int capacity;
    };
    const Case cases[] = {
        {49, 1, {}, 20},
        {50, 0, {}, 18},
        {60, 0, {}, 16},
        {70, 0, {}, 14},
        {80, 0, {}, 8},
        {90, 0, {}, 2},
        {30, 0, {Q::KangYaNengLiJiangDi}, 10},
        {30, 0, {Q::KangYaNengLiZengJia}, 30},
        {30, 0, {Q::KangYaNengLiJiangDi, Q::KangYaNengLiZengJia}, 15},
        {85, 0, {Q::KangYaNengLiJiangDi}, 4},
    };
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    const QDate today = Hospital().yiYuanDateTimeNow;
    for (const Case& c : cases) {
        // The same doctor serves all the cases, so the moods of the one before must be taken off
        // first.
        y->qingXus.clear();
        for (Q q : c.moods)
            y->AddQingXu(q);
        // For the first case he is born 50 years ago plus one day: the birthday is tomorrow and he
        // still counts as 49. With 0 days the birthday is today, and the new age already applies.
        y->chuShengShiJian =
            today.addYears(-(c.daysToBirthday > 0 ? c.age + 1 : c.age)).addDays(c.daysToBirthday);
        EXPECT_EQ(y->GetAge(), c.age);
        EXPECT_EQ(y->GetManGongZuoQiangDu(), c.capacity) << "age " << c.age << ", moods " << c.moods.size();
    }
}

// Up to the capacity of 20 the factor is 1. Beyond it the excess is set against the capacity: 30
// gives 1 - 10/20 = 0.5 and 40 gives 0. At 55 the formula would give -0.75, so the factor is held
// at 0.
TEST_F(YiShengTest, PressureFallsToZeroAtTwiceTheCapacityAndTakesTheCureRatesWithIt) {
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    const std::pair<int, float> cases[] = {{20, 1.0f}, {30, 0.5f}, {40, 0.0f}, {55, 0.0f}};
    for (const auto& [workload, factor] : cases) {
        // The doctor has no patients here, so his workload consists of this extra amount alone.
        // Refreshing carries it into the value that the pressure is computed from.
        y->addGongZuoQiangDu = workload;
        y->RefreshGongZuoQiangDu();
        EXPECT_FLOAT_EQ(y->GetYaLiZhiYuLvBiLi(), factor) << workload;
    }
    // The last case left the workload at 55, so the factor of 0 must now bring the rates of all
    // ten levels to 0.
    y->RefreshZhiYuLvs();
    ASSERT_EQ(y->zhiYuLvs.size(), 10u);
    for (const auto& [level, rate] : y->zhiYuLvs)
        EXPECT_EQ(rate, 0.0f) << level;
}

TEST_F(YiShengTest, CureRateOfATrainedChiefWithResearchAndMoodIsCappedAtOne) {
    auto y = Hire(1, Z::ZhuRenYiShi, enKeShi::NeiKe);
    Dept(enKeShi::NeiKe).keYanDengJi = 1;  // +0.2 on level 1 only
    // Three trainings add 0.075 apiece, 0.225 on both levels checked. Level 2 becomes 0.5 + 0.225
    // = 0.725, and level 1 stands 0.1 higher through the research.
    y->peiYangCiShu = 3;
    y->RefreshZhiYuLvs();
    // 0.5 + 0.1 + 0.225: in single precision the sum lies just above 0.825 and rounds up; so does 0.725.
    EXPECT_FLOAT_EQ(y->zhiYuLvs.at(1), 0.83f);
    EXPECT_FLOAT_EQ(y->zhiYuLvs.at(2), 0.73f);
    y->AddQingXu(Q::ZhiYuLvZengJia);  // x 1.5 = 1.2375, shown as 1
    EXPECT_FLOAT_EQ(y->zhiYuLvs.at(1), 1.0f);
    // The first mood is taken off so that the next is tested alone. Adding or removing a mood
    // recomputes the rates by itself; the test makes no call to RefreshZhiYuLvs in between.
    y->RemoveQingXu(Q::ZhiYuLvZengJia);
    y->AddQingXu(Q::ZhiYuLvJiangDi);
    // The mood halves the unrounded sum: 0.725 x 0.5 = 0.3625, shown as 0.36. Halving the rounded
    // 0.73 would give 0.365 instead.
    EXPECT_FLOAT_EQ(y->zhiYuLvs.at(2), 0.36f);
}

TEST_F(YiShengTest, SalaryFollowsPromotionHeadHuntingAndRaises) {
    auto y = Hire(1, Z::ZhuYuanYiShi, enKeShi::NeiKe);
    EXPECT_EQ(y->GetYiShengXinZi(), 5000);
    // The title is changed directly, without an exam. The salary still tells a promoted doctor
    // from one hired at this title: he gets 0.8 of the market salary of 10000.
    y->linChuangZhiCheng = Z::ZhuZhiYiShi;  // promoted in the hospital
    EXPECT_EQ(y->GetYiShengXinZi(), 8000);
    y->DoYiShengJiaXin(0.1f);
    // The raise is kept as an amount beside the basic salary: 0.1 x 8000 = 800. The second raise
    // is taken from 8800 and adds 880.
    EXPECT_EQ(y->jiaXin, 800);
    EXPECT_EQ(y->GetYiShengXinZi(), 8800);
    y->DoYiShengJiaXin(0.1f);  // raises compound
    EXPECT_EQ(y->GetYiShengXinZi(), 9680);

    // The next promotion drops the raises: 0.8 x 0.8 of the market salary.
    SetXueLiLinChuang(Z::ZhuZhiYiShi, enXueLi::BenKe, 0, 1.0, 0);
    y->isBaoMing = true;
    EXPECT_TRUE(y->DoZhiChengKaoShiJieGuo());
    EXPECT_EQ(y->linChuangZhiCheng, Z::FuZhuRenYiShi);
    EXPECT_EQ(y->jiaXin, 0);
    // The market salary of this title is 30000, and two promotions in the hospital leave 0.64 of
    // it.
    EXPECT_EQ(y->GetYiShengXinZi(), 19200);

    auto lieTou = Hire(2, Z::ZhuRenYiShi, enKeShi::WaiKe, 40, enXueLi::BoShi, enJiaoXueZhiCheng::NULL_,
                       enZhaoPinType::LieTouZhaoPin);
    EXPECT_EQ(lieTou->GetYiShengXinZi(), 150000);
}

// Each approved raise adds 0.05 to the basic ratio of 0.1. The number of approvals is read from
// the store on each call, so a value written there counts at once.
TEST_F(YiShengTest, RaiseRatioGrowsWithTheApprovalsInTheStore) {
    EXPECT_FLOAT_EQ(GameDatas::GetJiaXinBiLi(), 0.1f);
    platform::Platform::prefs->SetInt(GameDatas::saveKeys->PiZhunJiaXinCiShuKey(), 1);
    EXPECT_FLOAT_EQ(GameDatas::GetJiaXinBiLi(), 0.15f);
    platform::Platform::prefs->SetInt(GameDatas::saveKeys->PiZhunJiaXinCiShuKey(), 2);
    EXPECT_FLOAT_EQ(GameDatas::GetJiaXinBiLi(), 0.2f);
}

TEST_F(YiShengTest, HiringRefusesADoctorAlreadyHiredAndOneOutsideTheCatalogue) {
    auto y = Hire(7, Z::ZhuZhiYiShi, enKeShi::ErKe, 40);
    EXPECT_TRUE(y->isZuoZhen);
    EXPECT_EQ(y->zhiWuGongZuoStartTime, Hospital().yiYuanDateTimeNow);
    EXPECT_EQ(y->GetAge(), 40);
    EXPECT_EQ(y->zhiYuLvs.size(), 10u);
    EXPECT_NE(y, GameDatas::yiShengs.at(7));  // a copy of the template
    // Doctor 7 is refused because he is on the staff already, and 8 because the catalogue has no
    // such entry. Neither attempt may change the staff, which still counts one.
    EXPECT_FALSE(GameDatas::AddPlayerYiSheng(7, enZhaoPinType::SheHuiZhaoPin));
    EXPECT_FALSE(GameDatas::AddPlayerYiSheng(8, enZhaoPinType::SheHuiZhaoPin));
    EXPECT_EQ(Hospital().playerYiShengs.size(), 1u);
    GameDatas::RemovePlayerYiSheng(y);
    EXPECT_TRUE(Hospital().playerYiShengs.empty());
}

// A training that cannot be paid for is refused before anything changes. The second half pays for
// one and lets it run through a mood that counts it twice.
TEST_F(YiShengTest, TrainingIsPaidOrRefusedAndADoubledPeriodEndsAtTen) {
    auto zhuRen = Hire(1, Z::ZhuRenYiShi, enKeShi::NeiKe, 50);
    EXPECT_EQ(zhuRen->GetPeiYangHuaFei(), 40000000);
    EXPECT_FALSE(zhuRen->PeiYang(false));  // the funds do not suffice: nothing changes
    EXPECT_FALSE(zhuRen->IsPeiYang());
    EXPECT_EQ(Hospital().yiYuanZiJin, 1000000);

    // Being on this list brings the price of the doctor's training down from 40000000 to 1, which
    // the hospital can pay.
    GameDatas::caiDanYiShengIdList = {1};
    EXPECT_EQ(zhuRen->GetPeiYangHuaFei(), 1);
    SetXueLiLinChuang(Z::ZhuRenYiShi, enXueLi::BenKe, 0, 0, 0);
    // Nine trainings and one that counts double would make eleven; the number is held at ten.
    zhuRen->peiYangCiShu = 9;
    zhuRen->AddQingXu(Q::PeiYangFanBei);
    ASSERT_TRUE(zhuRen->PeiYang(false));
    EXPECT_EQ(Hospital().yiYuanZiJin, 999999);
    // The ledger books spending as a negative amount.
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("peiYangFeiYong")), -1);
    // The chief's training lasts 30 days. A day earlier the check must return false and leave it
    // running.
    PassDays(29);
    EXPECT_EQ(zhuRen->GetPeiYangShengYuShiJian(), 1);
    EXPECT_FALSE(zhuRen->DoPeiYangOverCheck());
    PassDays(1);
    EXPECT_TRUE(zhuRen->DoPeiYangOverCheck());
    EXPECT_EQ(zhuRen->peiYangCiShu, 10);
    // The mood is used up by the training it has doubled.
    EXPECT_FALSE(zhuRen->HasQingXu(Q::PeiYangFanBei));
    EXPECT_FALSE(zhuRen->IsPeiYang());
}

TEST_F(YiShengTest, OneClickTrainingRunsUntilTheExamIndexIsFull) {
    // Seven periods at 200000 cost 1400000, more than the 1000000 the fixture founds the hospital
    // with.
    Hospital().yiYuanZiJin = 10000000;
    SetXueLiLinChuang(Z::ZhuZhiYiShi, enXueLi::BenKe, 2, 0.3, 0.1);
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    // In double precision this quotient comes out just below 7, so simply cutting off the fraction
    // would give 6.
    EXPECT_EQ(y->GetKePeiYanCiShu(), 7);  // (1 - 0.3) / 0.1 periods fill the index
    ASSERT_TRUE(y->PeiYang(true));
    // The whole series is paid when it begins, not period by period.
    EXPECT_EQ(Hospital().yiYuanZiJin, 10000000 - 7 * 200000);
    EXPECT_EQ(y->GetPeiYangShengYuShiJian(), 150);
    PassDays(15);
    // False means that the training goes on: the finished period has been counted, and a new one
    // has begun on the same day.
    EXPECT_FALSE(y->DoPeiYangOverCheck());  // the next period starts today
    EXPECT_EQ(y->peiYangCiShu, 1);
    EXPECT_TRUE(y->isYiJianPeiYang);
    EXPECT_EQ(y->peiYangStartTime, Hospital().yiYuanDateTimeNow);
    EXPECT_EQ(y->GetPeiYangShengYuShiJian(), 135);
    // Jumps ahead to six finished periods, so that the one now running is the seventh and last.
    y->peiYangCiShu = 6;
    PassDays(15);
    EXPECT_TRUE(y->DoPeiYangOverCheck());
    EXPECT_EQ(y->peiYangCiShu, 7);
    EXPECT_FALSE(y->isYiJianPeiYang);
    EXPECT_FALSE(y->IsPeiYang());
}

TEST_F(YiShengTest, ExamRegistrationProbabilityAndAMoodThatSkipsAYear) {
    SetXueLiLinChuang(Z::ZhuZhiYiShi, enXueLi::BenKe, 2, 0.3, 0.1);
    SetXueLiLinChuang(Z::ZhuRenYiShi, enXueLi::BenKe, 0, 0.3, 0.1);
    auto y = Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);
    auto zhuRen = Hire(2, Z::ZhuRenYiShi, enKeShi::NeiKe);
    y->peiYangCiShu = 2;
    const XueLiLinChuangData& data = *y->GetXueLiLinChuangData();
    // Two trainings give 0.3 + 2 x 0.1 = 0.5. The second argument says whether exam moods count:
    // one mood halves the value, and with false it stays at 0.5.
    EXPECT_DOUBLE_EQ(data.GetShengJiGaiLv(*y, true), 0.5);
    y->AddQingXu(Q::KaoShiLvJiangDi);
    EXPECT_DOUBLE_EQ(data.GetShengJiGaiLv(*y, true), 0.25);
    EXPECT_DOUBLE_EQ(data.GetShengJiGaiLv(*y, false), 0.5);
    y->AddQingXu(Q::KaoShiLvZengJia);
    // The other mood doubles the probability, so with both present they cancel out and 0.5 is
    // back.
    EXPECT_DOUBLE_EQ(data.GetShengJiGaiLv(*y, true), 0.5);
    y->peiYangCiShu = 9;
    // Nine trainings give 0.3 + 0.9 = 1.2, which is held at 1.
    EXPECT_DOUBLE_EQ(data.GetShengJiGaiLv(*y, true), 1.0);

    const QDate today = Hospital().yiYuanDateTimeNow;
    // A year and 300 days count as one year, because only completed years are taken. Two years to
    // the day are enough for the next attempt.
    y->zhiWuGongZuoStartTime = today.addYears(-1).addDays(-300);
    EXPECT_FALSE(y->DoZhiChengKaoShiBaoMing());  // one completed year in the title, two needed
    y->zhiWuGongZuoStartTime = today.addYears(-2);
    // This mood costs the doctor one registration and is used up by it. The years are sufficient
    // now, so the refusal comes from the mood alone.
    y->AddQingXu(Q::BuCanJiaKaoShi);
    // The flag is set beforehand to show that a refusal through the mood does not clear it.
    y->isBaoMing = true;
    EXPECT_FALSE(y->DoZhiChengKaoShiBaoMing());
    EXPECT_FALSE(y->HasQingXu(Q::BuCanJiaKaoShi));
    EXPECT_TRUE(y->isBaoMing);  // kept as it was
    y->isBaoMing = false;
    EXPECT_TRUE(y->DoZhiChengKaoShiBaoMing());  // the next year, without the mood
    // A chief has no higher title to sit an exam for. His table entry asks for no years, so it is
    // not the waiting time that stops him.
    EXPECT_FALSE(zhuRen->DoZhiChengKaoShiBaoMing());

    EXPECT_FALSE(zhuRen->DoZhiChengKaoShiJieGuo());  // not registered
    y->peiYangCiShu = 0;
    y->AddQingXu(Q::KaoShiLvJiangDi);
    // Without trainings and with a basic probability of 0 the exam is sure to fail.
    GameDatas::xueLiLinChuangDatas[Z::ZhuZhiYiShi][enXueLi::BenKe]->shengJiGaiLv = 0;
    EXPECT_FALSE(y->DoZhiChengKaoShiJieGuo());
    // A failed exam ends the registration and uses up both exam moods, so that neither carries
    // over to the next one.
    EXPECT_FALSE(y->isBaoMing);
    EXPECT_FALSE(y->HasQingXu(Q::KaoShiLvJiangDi));
    EXPECT_FALSE(y->HasQingXu(Q::KaoShiLvZengJia));
}

// A teaching lasts 90 days and ends in a promotion, in the message for a professor, who has no
// higher teaching title, or in a plain completion. While it is still running, or when none is
// under way, the check returns an empty string.
TEST_F(YiShengTest, TeachingEndsWithOneOfItsThreeMessages) {
    auto jiaoShou = Hire(1, Z::ZhuRenYiShi, enKeShi::NeiKe, 50, enXueLi::BoShi, enJiaoXueZhiCheng::JiaoShou);
    auto jiangShi = Hire(2, Z::ZhuZhiYiShi, enKeShi::WaiKe, 40, enXueLi::BoShi, enJiaoXueZhiCheng::JiangShi);
    jiaoShou->lianXuJiaoXueCiShu = 3;
    jiaoShou->DoJiaoXue();
    jiangShi->DoJiaoXue();
    PassDays(89);
    EXPECT_EQ(jiaoShou->GetJiaoXueShengYuShiJian(), 1);
    EXPECT_EQ(jiaoShou->DoJiaoXueOverCheck(), QString());
    PassDays(1);
    EXPECT_EQ(jiaoShou->DoJiaoXueOverCheck(),
              QStringLiteral("<color=#ca8f43>内科</color>的<color=#ca8f43>医生1医生</color>"
                             "完成了教学活动，其科研能力获得了提升！"));
    EXPECT_EQ(jiaoShou->lianXuJiaoXueCiShu, 4);
    EXPECT_EQ(jiaoShou->jiaoXueZhiCheng, enJiaoXueZhiCheng::JiaoShou);
    EXPECT_FALSE(jiaoShou->IsJiaoXue());
    // The teaching was closed by the call before, so a second check neither reports nor counts it
    // again.
    EXPECT_EQ(jiaoShou->DoJiaoXueOverCheck(), QString());

    // No entry for the grade: the teaching never promotes.
    EXPECT_EQ(
        jiangShi->DoJiaoXueOverCheck(),
        QStringLiteral("<color=#ca8f43>外科</color>的<color=#ca8f43>医生2医生</color>完成了本次教学活动。"));
    // A teaching that brings no promotion lengthens the row by one, and that raises the chance the
    // next time.
    EXPECT_EQ(jiangShi->lianXuJiaoXueCiShu, 1);
    EXPECT_EQ(jiangShi->jiaoXueZhiCheng, enJiaoXueZhiCheng::JiangShi);

    // The entry is made for the grade a newly founded hospital has, since the probability is
    // looked up by hospital grade and present teaching title.
    GameDatas::jiaoXueZhiChengShengJiGaiLvs[enYiYuanDengJi::YiJiBingDeng][enJiaoXueZhiCheng::JiangShi] = 0.5f;
    // Two teachings without promotion behind him: 0.5 x 1.5 x 1.5 is above 1, a sure promotion.
    jiangShi->jiaoXueStartTime = Hospital().yiYuanDateTimeNow.addDays(-90);
    // The start was set 90 days back instead of moving the calendar, so this teaching is due at
    // once. With two in the row the probability is 0.5 x 2.25 = 1.125.
    jiangShi->lianXuJiaoXueCiShu = 2;
    EXPECT_EQ(jiangShi->DoJiaoXueOverCheck(),
              QStringLiteral("<color=#ca8f43>外科</color>的<color=#ca8f43>医生2医生</color>"
                             "完成了教学活动并在本次活动中获得了重要研究成果，教学职称提升为"
                             "<color=#ca8f43>【副教授】</color>"));
    // The promotion starts the row again from 0, so the next title does not inherit the increased
    // chance.
    EXPECT_EQ(jiangShi->lianXuJiaoXueCiShu, 0);
    EXPECT_EQ(jiangShi->jiaoXueZhiCheng, enJiaoXueZhiCheng::FuJiaoShou);
}

TEST_F(YiShengTest, FullNameAndResearcherMaps) {
    auto y = Hire(3, Z::ZhuZhiYiShi, enKeShi::NeiKe, 35, enXueLi::ShuoShi, enJiaoXueZhiCheng::JiangShi);
    // The full name takes in department, title, degree, teaching title and age; a short name keeps
    // the expected texts readable.
    y->renYuanName = QStringLiteral("X");
    EXPECT_EQ(y->GetYiShengQuanMing(),
              QStringLiteral(
                  "<color=#ca8f43>内科</color>的<color=#ca8f43>主治医师(硕士，讲师，35岁)X</color>医生"));
    EXPECT_EQ(y->GetYiShengDuanMing(), QStringLiteral("<color=#ca8f43>X</color>医生"));
    // Both maps apply to researchers only. Without the flag the result is empty rather than a row
    // of zeros.
    EXPECT_TRUE(y->GetYanJiuYuanKeYanZheKou().empty());
    y->isYanJiuYuan = true;
    const auto zheKou = y->GetYanJiuYuanKeYanZheKou();  // levels 1..6 for a lecturer, 0.04 for a master
    ASSERT_EQ(zheKou.size(), 6u);
    EXPECT_FLOAT_EQ(zheKou.at(6), 0.04f);
    const auto shouYi = y->GetZhiYuShouYiJiaCheng();  // levels 1..6 for an attending, 0.03
    // The clinical title decides which levels earn the bonus, and the degree how much: a master
    // gets 0.03 here, while the attending with BoShiHou in the department's discharge test gets
    // 0.1 on the same levels.
    ASSERT_EQ(shouYi.size(), 6u);
    EXPECT_FLOAT_EQ(shouYi.at(1), 0.03f);
}

}  // namespace
}  // namespace jcyl
