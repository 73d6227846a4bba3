// The hospital and its statistics: funds, ledger booking, upgrade conditions, grade raise, reputation.
#include "model/YiYuan.h"

#include <gtest/gtest.h>
#include <limits>

#include "core/GameManager.h"
#include "model/KeShi.h"
#include "model/ModelFixture.h"
#include "model/TongJi.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

using Z = enLinChuangZhiCheng;
using T = enTongGuanTongJiZiJinType;

class YiYuanTest : public testing::ModelFixture {
  protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Found();
    }
    static std::int64_t Ledger(const char* name) {
        return GameDatas::tongGuanTongJi->GetValue(QString::fromLatin1(name));
    }
};

TEST_F(YiYuanTest, ANewHospitalHasItsSevenDepartmentsInOrder) {
    std::vector<enKeShi> order;
    for (const auto& entry : Hospital().playerkeShis)
        order.push_back(entry.second->eKeShi);
    EXPECT_EQ(order, (std::vector<enKeShi>{enKeShi::NeiKe, enKeShi::WaiKe, enKeShi::ErKe, enKeShi::YanKe,
                                           enKeShi::ZhongLiuKe, enKeShi::FuChanKe, enKeShi::KouQiangKe}));
    EXPECT_EQ(YiYuan().playerkeShis.size(), 7u);
    EXPECT_EQ(Dept(enKeShi::ErKe).keShiDengJi, enKeShiDengJi::XianJi);
}

TEST_F(YiYuanTest, FundsMayReachZeroButNeverBelowAndARefusalBooksNothing) {
    Hospital().yiYuanZiJin = 500;
    GameManager& g = *GameManager::gameManagerInsta;
    EXPECT_FALSE(g.DoChangeYiYuanZiJin(-501, T::keYanFeiYong));
    EXPECT_EQ(Hospital().yiYuanZiJin, 500);
    EXPECT_EQ(Ledger("keYanFeiYong"), 0);
    EXPECT_TRUE(g.DoChangeYiYuanZiJin(-500, T::keYanFeiYong));
    EXPECT_EQ(Hospital().yiYuanZiJin, 0);
    EXPECT_EQ(Ledger("keYanFeiYong"), -500);
}

TEST_F(YiYuanTest, TheLedgerSplitsTheWagePaymentCountsLoansAndFreezesAtTheTop) {
    Hire(1, Z::ZhuZhiYiShi, enKeShi::NeiKe);  // 10000 a month
    Hire(2, Z::ZhuRenYiShi, enKeShi::WaiKe);  // 100000
    GameManager& g = *GameManager::gameManagerInsta;
    // Whatever the total paid, the two parts are computed afresh.
    ASSERT_TRUE(g.DoChangeYiYuanZiJin(-1, T::gongZiFeiYong));
    EXPECT_EQ(Ledger("gongZiFeiYong"), -110000);
    EXPECT_EQ(Ledger("weiHuZongFeiYong"), -7 * 2000);
    ASSERT_TRUE(g.DoChangeYiYuanZiJin(2000000, T::daiKuanShouRu));
    EXPECT_EQ(Ledger("daiKuanCiShu"), 1);
    ASSERT_TRUE(g.DoChangeYiYuanZiJin(3000, T::zhiYuShouYi));
    EXPECT_EQ(Ledger("zhiYuShouYi"), 3000);
    for (const QString& name : TongGuanTongJi::PropertyNames()) {
        const std::int64_t v = GameDatas::tongGuanTongJi->GetValue(name);
        if (name != "gongZiFeiYong" && name != "weiHuZongFeiYong" && name != "daiKuanCiShu" &&
            name != "zhiYuShouYi") {
            EXPECT_EQ(v, 0) << name.toStdString();
        }
    }

    Hospital().yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
    const std::int64_t funds = Hospital().yiYuanZiJin;
    ASSERT_TRUE(g.DoChangeYiYuanZiJin(3000, T::zhiYuShouYi));
    ASSERT_TRUE(g.DoChangeYiYuanZiJin(1000, T::daiKuanShouRu));
    GameDatas::tongJi->DoTongJi(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 1, 10);
    EXPECT_EQ(Hospital().yiYuanZiJin, funds + 4000);
    EXPECT_EQ(Ledger("zhiYuShouYi"), 3000);
    EXPECT_EQ(Ledger("daiKuanCiShu"), 1);
    EXPECT_EQ(Ledger("jieZhenBingRenShu"), 0);

    GameDatas::tongGuanTongJi->SaveTongGuanData();  // the snapshot is still taken
    EXPECT_EQ(Ledger("gongZiZhiChu"), 110000);
    EXPECT_EQ(Ledger("zhuZhiYiShi") + Ledger("zhuRenYiShi"), 2);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetProperty(QStringLiteral("zhuRenYiShi")), QStringLiteral("1"));
    EXPECT_TRUE(GameDatas::tongGuanTongJi->SetProperty(QStringLiteral("daiKuanCiShu"), QStringLiteral("4")));
    EXPECT_FALSE(GameDatas::tongGuanTongJi->SetProperty(QStringLiteral("daiKuanCiShu"), QStringLiteral("x")));
    EXPECT_FALSE(GameDatas::tongGuanTongJi->SetProperty(QStringLiteral("nothing"), QStringLiteral("1")));
    EXPECT_EQ(Ledger("daiKuanCiShu"), 4);
}

TEST_F(YiYuanTest, UpgradeConditionsAndTheLastRaise) {
    YiYuanDengJiData r;
    r.keShiDengJi = enKeShiDengJi::ShiJi;
    r.keShiDengJiShuLiang = 2;
    r.keYanDengJi = 1;
    r.maxLingChuangZhiCheng = Z::ZhuRenYiShi;
    r.keShiMaxLingChuangZhiCheng = Z::ZhuZhiYiShi;
    GameDatas::yiYuanDengJiDatas[enYiYuanDengJi::YiJiYiDeng] = r;
    auto check = [&] { return *Hospital().YiYuanShengJiCheck(); };
    EXPECT_EQ(check().size(), 6u);
    for (const auto& [i, met] : check())
        EXPECT_EQ(met, i >= 4) << "condition " << i;

    int id = 0;
    for (auto& entry : Hospital().playerkeShis) {
        entry.second->keYanDengJi = 1;
        ++id;
        Hire(id, id == 1 ? Z::ZhuRenYiShi : Z::ZhuZhiYiShi, entry.first);
    }
    Dept(enKeShi::NeiKe).keShiDengJi = enKeShiDengJi::ShiJi;
    Dept(enKeShi::WaiKe).keShiDengJi = enKeShiDengJi::ShengJi;
    for (const auto& [i, met] : check())
        EXPECT_TRUE(met) << "condition " << i;

    // A department without doctors fails condition 3, whether its doctors are on duty or not.
    Hospital().playerYiShengs.at(3)->isZuoZhen = false;
    EXPECT_TRUE(check()[3]);
    GameDatas::RemovePlayerYiSheng(Hospital().playerYiShengs.at(3));
    EXPECT_FALSE(check()[3]);
    EXPECT_TRUE(check()[2]);

    // An ultimate-research requirement wants every project from level 4 to it decided.
    GameDatas::yiYuanDengJiDatas[enYiYuanDengJi::YiJiYiDeng].zhongJiYanJiuDengJi = 5;
    auto zhongJi = std::make_shared<ZhongJiData>();
    zhongJi->jiBingDengJi = 5;
    GameDatas::zhongJiDatas[3] = zhongJi;
    EXPECT_FALSE(check()[4]);
    GameDatas::yiYuanDengJiDatas[enYiYuanDengJi::YiJiYiDeng].yueLiRun = 100;
    EXPECT_FALSE(check()[5]);

    Hospital().yiYuanDengJi = enYiYuanDengJi::SanJiJiaDeng;
    Hospital().YiYuanDengJiTiSheng();
    EXPECT_EQ(Hospital().yiYuanDengJi, enYiYuanDengJi::SanJiTeDeng);
    EXPECT_FALSE(Hospital().YiYuanShengJiCheck().has_value());
}

TEST_F(YiYuanTest, DailyReputationWeighsLevelsBySquare) {
    struct Case {
        int admitted;
        int cured;
        int gain;
    };
    for (const Case& c : {Case{10, 6, 18}, Case{10, 5, 0}, Case{10, 0, -90}}) {
        Dept(enKeShi::ZhongLiuKe).keShiShengWang = 0;
        GameDatas::tongJi->InitTongJiDay();
        GameDatas::tongJi->DoTongJi(enKeShi::ZhongLiuKe, enTongJiType::JieDaiBingRen, 3, c.admitted);
        if (c.cured > 0)
            GameDatas::tongJi->DoTongJi(enKeShi::ZhongLiuKe, enTongJiType::BingRenZhiYu, 3, c.cured);
        GameDatas::tongJi->DoKeShiShengWang();
        EXPECT_EQ(Dept(enKeShi::ZhongLiuKe).keShiShengWang, c.gain) << c.cured;
        EXPECT_EQ(Dept(enKeShi::NeiKe).keShiShengWang, 0);
    }
}

// A slot may hold any reputation: what a research success adds wraps at 32 bits like the days' changes.
TEST_F(YiYuanTest, ReputationAtTheLimitWrapsWithAResearchSuccess) {
    KeShi& neiKe = Dept(enKeShi::NeiKe);
    neiKe.keShiShengWang = std::numeric_limits<int>::max();
    GameDatas::AddKeShiShengWang(neiKe, 2);
    EXPECT_EQ(neiKe.keShiShengWang, std::numeric_limits<int>::min() + 1);
}

TEST_F(YiYuanTest, LastMonthsIncomeAndTheMonthRollOver) {
    TongJi& t = *GameDatas::tongJi;
    t.DoTongJi(enKeShi::YanKe, enTongJiType::ZhiYuShouYi, 2, 400);
    t.DoTongJi(enKeShi::YanKe, enTongJiType::ZhiYuShouYi, 5, 600);
    EXPECT_EQ(t.GetShangYueShouYi(enKeShi::YanKe), 0);
    t.tongJi_Month2 = t.tongJi_Month;
    t.InitTongJiMonth();
    EXPECT_EQ(t.GetShangYueShouYi(enKeShi::YanKe), 1000);
    EXPECT_TRUE(t.tongJi_Month->at(enKeShi::YanKe).at(enTongJiType::ZhiYuShouYi).empty());
    EXPECT_EQ(Ledger("jieZhenBingRenShu"), 0);  // income reaches the ledger through the funds only
}

TEST_F(YiYuanTest, GoodwillAndStates) {
    Hospital().ChangeShanLiangDianShu(3);
    Hospital().ChangeShanLiangDianShu(-5);
    EXPECT_EQ(Hospital().shanLiangDianShu, -2);
    Hospital().AddYiYuanZhuangTai(enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::MianFeiZhiLiao, {"1"});
    ASSERT_EQ(Hospital().yiYuanZhuangTaiList.size(), 1u);
    EXPECT_EQ(Hospital().yiYuanZhuangTaiList[0]->zhuangTaiStartDateTime, Hospital().yiYuanDateTimeNow);
    Hospital().RemoveYiYuanZhuangTai(Hospital().yiYuanZhuangTaiList[0]);
    EXPECT_TRUE(Hospital().yiYuanZhuangTaiList.empty());
}

}  // namespace
}  // namespace jcyl
