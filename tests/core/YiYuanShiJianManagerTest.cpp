#include "core/YiYuanShiJianManager.h"

#include <gtest/gtest.h>
#include <map>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "events/EventHandlers.h"
#include "model/YiYuan.h"
#include "operations/OperationPanels.h"
#include "screens/TongJiPanel.h"
#include "services/ServicePanels.h"
#include "staff/StaffPanels.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class YiYuanShiJianManagerTest : public testing::GameFixture {
  protected:
    YiYuanShiJianManager& days() { return *app->yiYuanShiJianManager; }
    QString Date() { return GameDatas::yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString(); }
    // The next tick of the loop lands on the day after `date` of the first year.
    static void JumpTo(const QDate& date) {
        YiYuan& yiYuan = *GameDatas::yiYuan;
        yiYuan.yiYuanCunHuoDay = static_cast<int>(QDate(yiYuan.createYiYuanDateTimeYear, 1, 1).daysTo(date));
        yiYuan.GetYiYuanDateTimeNow();
    }
};

TEST_F(YiYuanShiJianManagerTest, FoundingDayAndTheFirstMonth) {
    FoundAndOpen();
    EXPECT_EQ(Date(), QStringLiteral("第1年1月1日"));
    std::vector<std::pair<char, QString>> rows;
    days().onDayDispatch = [&](char row, const QString& day) { rows.emplace_back(row, day); };
    AdvanceDays(9);  // 1/10: the logistics budget waits for its answer
    AnswerDialogs();
    AdvanceDays(5);  // 1/15: the month's statistics stay open until closed
    ASSERT_TRUE(GameManager::gameManagerInsta->tongJiPanel->IsOpen());
    AnswerDialogs();
    AdvanceDays(17);
    EXPECT_EQ(Date(), QStringLiteral("第1年2月1日"));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 31);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.front(), std::make_pair('l', QStringLiteral("1/2")));
    EXPECT_EQ(rows[8], std::make_pair('b', QStringLiteral("1/10")));
    EXPECT_EQ(rows[13], std::make_pair('g', QStringLiteral("1/15")));
    EXPECT_EQ(rows.back(), std::make_pair('a', QStringLiteral("2/1")));
    EXPECT_EQ(GameDatas::yiYuan->daiChuLiShiJian, enDaiChuLiShiJian::ZhiFuGongZi);
}

TEST_F(YiYuanShiJianManagerTest, EveryDayOfTwoYearsGetsItsRowOfTheDispatch) {
    FoundAndOpen(QDate(2027, 6, 1));  // the second year of life, 2028, is a leap year
    std::map<QString, char> rowOf;
    days().onDayDispatch = [&](char row, const QString& day) { rowOf[day] = row; };
    for (int i = 0; i < 730; ++i) {
        AdvanceDays(1);
        AnswerDialogs();
    }
    const std::map<QString, char> expected{
        {"1/1", 'a'},   {"3/1", 'a'},   {"12/1", 'a'},  {"6/1", 'a'},   {"1/10", 'b'}, {"2/10", 'c'},
        {"5/20", 'd'},  {"6/20", 'e'},  {"6/10", 'f'},  {"1/15", 'g'},  {"6/15", 'g'}, {"12/20", 'h'},
        {"12/31", 'i'}, {"7/10", 'j'},  {"6/18", 'k'},  {"11/11", 'k'}, {"2/29", 'l'}, {"3/10", 'l'},
        {"7/20", 'l'},  {"11/10", 'l'}, {"12/30", 'l'}, {"2/28", 'l'}};
    for (const auto& [day, row] : expected) {
        ASSERT_TRUE(rowOf.count(day)) << day.toStdString();
        EXPECT_EQ(rowOf[day], row) << day.toStdString();
    }
}

TEST_F(YiYuanShiJianManagerTest, TenDaysTakeThreeSecondsWithSpeedUpAndNineWithout) {
    days().isJiaSu = true;  // as the main screen sets it before the loop starts
    FoundAndOpen();
    // Both windows lie between the month's decisions (1st, 1/10, 15th), which would stop the calendar.
    JumpTo(QDate(GameDatas::yiYuan->createYiYuanDateTimeYear, 1, 16));
    const int start = GameDatas::yiYuan->yiYuanCunHuoDay;
    AdvanceSeconds(3.0);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay - start, 10);
    days().isJiaSu = false;
    AdvanceSeconds(0.3);  // the wait already begun at speed-up ends
    JumpTo(QDate(GameDatas::yiYuan->createYiYuanDateTimeYear, 3, 16));
    const int before = GameDatas::yiYuan->yiYuanCunHuoDay;
    AdvanceSeconds(9.0);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay - before, 10);
}

TEST_F(YiYuanShiJianManagerTest, AModalScreenFreezesTimeAndTheTickAfterItIsSkipped) {
    days().isJiaSu = true;  // as the main screen sets it before the loop starts
    FoundAndOpen();
    BasePanel panel;
    panel.ShowPanelNoHideMainPanel();
    EXPECT_TRUE(days().isZanTingShiJian);
    AdvanceSeconds(3.0);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 0);
    panel.OnBackButtonClick();
    EXPECT_FALSE(days().isZanTingShiJian);
    EXPECT_TRUE(days().isYanChi);
    AdvanceSeconds(0.3);  // the skipped tick
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 0);
    EXPECT_FALSE(days().isYanChi);
    AdvanceSeconds(0.3);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 1);
    panel.OnBackButtonClick();  // a closed screen: nothing changes
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_FALSE(days().isYanChi);
}

TEST_F(YiYuanShiJianManagerTest, TheSkipFlagIsConsumedEvenWhileFrozen) {
    days().isJiaSu = true;  // as the main screen sets it before the loop starts
    FoundAndOpen();
    days().isYanChi = true;
    days().isZanTingShiJian = true;
    AdvanceSeconds(0.3);
    EXPECT_FALSE(days().isYanChi);
    days().isZanTingShiJian = false;
    AdvanceSeconds(0.3);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 1);
}

TEST_F(YiYuanShiJianManagerTest, BankruptcyEndsTheLoop) {
    days().isJiaSu = true;  // as the main screen sets it before the loop starts
    FoundAndOpen();
    AdvanceSeconds(0.3);
    GameDatas::yiYuan->isPoChan = true;
    AdvanceSeconds(3.0);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, 1);
    EXPECT_FALSE(days().IsRunning());
}

TEST_F(YiYuanShiJianManagerTest, FundsNeverGoBelowZero) {
    FoundAndOpen();
    GameManager* gm = GameManager::gameManagerInsta;
    const std::int64_t funds = GameDatas::yiYuan->yiYuanZiJin;
    EXPECT_FALSE(gm->DoChangeYiYuanZiJin(-(funds + 1), enTongGuanTongJiZiJinType::gongZiFeiYong));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, funds);
    EXPECT_TRUE(gm->DoChangeYiYuanZiJin(-funds, enTongGuanTongJiZiJinType::keYanFeiYong));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 0);
}

// The subsystems built so far fill these entries of the day's tables; every other entry does nothing.
TEST_F(YiYuanShiJianManagerTest, TheComposedGameFillsTheseDispatchEntries) {
    EXPECT_EQ(days().dispatch.Filled(), QStringList({"calendar ZhiFuGongZi",
                                                     "calendar HouQinYuSuan",
                                                     "calendar ZhiChengKaoShiBaoMing",
                                                     "calendar ZhiChengKaoShi",
                                                     "calendar ZhiChengKaoShiJieGuo",
                                                     "calendar SheBeiBaoFei",
                                                     "calendar TongJiBaoBiao",
                                                     "calendar YiYuanShengJi",
                                                     "calendar NianZhongJiang",
                                                     "calendar ZhuanLiHuoLi",
                                                     "calendar KaiFaZheZiJin",
                                                     "check KeYan",
                                                     "check MianShi",
                                                     "check PeiYang",
                                                     "check JiaoXue",
                                                     "check ZhongJiYanJiu",
                                                     "randomShiJian",
                                                     "refreshZhaoPinXinXi",
                                                     "daiChuLiShiJian ZhiFuGongZi",
                                                     "daiChuLiShiJian ZhiYuLvDiYiNao",
                                                     "daiChuLiShiJian PoChanSelect",
                                                     "daiChuLiShiJian HouQinYuSuan",
                                                     "daiChuLiShiJian BaoFeiSelect",
                                                     "daiChuLiShiJian NianZhongJiangSelect",
                                                     "daiChuLiShiJian HongBaoSelect",
                                                     "daiChuLiShiJian FuHuoLingQuLiBao",
                                                     "daiChuLiShiJian CaiDanLingQuLiBao",
                                                     "shiJian WuDuanYiNao",
                                                     "shiJian MianFeiZhiLiao",
                                                     "shiJian KuoJianShiJiKeShi",
                                                     "shiJian KuoJianShengJiKeShi",
                                                     "shiJian KuoJianGuoJiaJiKeShi",
                                                     "shiJian KuoJianShiJieJiKeShi",
                                                     "shiJian JiaoXueRenWu1",
                                                     "shiJian ZiRanZaiHai",
                                                     "shiJian ZhuanJiaHuiZhen",
                                                     "shiJian LingDaoShiCha",
                                                     "shiJian WeiShengWeiXunShi",
                                                     "shiJian YiShengTuiXiu",
                                                     "shiJian ZhangGongZi",
                                                     "shiJian YiShengShouHongBao",
                                                     "shiJian BingRenTaoFei",
                                                     "shiJian WaiYuanZhuanSong",
                                                     "shiJian ShouShuWuQianZi",
                                                     "shiJian YinDuYao",
                                                     "shiJian HuangNiu",
                                                     "shiJian XueShuBuDuan",
                                                     "zhuangTaiJieShu MianFeiZhiLiao",
                                                     "zhuangTaiJieShu ZiRanZaiHai",
                                                     "zhuangTaiJieShu ZhuanJiaHuiZhen",
                                                     "zhuangTaiJieShu WaiYuanZhuanSong"}));
    // Taking the subsystems down empties their entries again.
    app->services.reset();
    app->events.reset();
    app->operations.reset();
    app->staff.reset();
    EXPECT_EQ(days().dispatch.Filled(), QStringList());
}

}  // namespace
}  // namespace jcyl
