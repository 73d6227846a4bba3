// The statistics screen as the director reads it from the function menu: a department's month per
// disease level with its cure rates, the last department kept, and the charts of the months.
#include "screens/TongJiPanel.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/PreKeShiYeQianItem.h"
#include "screens/ScreenPanels.h"
#include "screens/TongJiTuBiao.h"
#include "screens/TuBiaoXian.h"
#include "store/SaveKeys.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class TongJiPanelTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        FoundAndOpen();
        panel = GameManager::gameManagerInsta->tongJiPanel;
        menu = GameManager::gameManagerInsta->gongNengPanel;
    }
    // Last month, as the menu's report button shows it.
    static void ShangYue(enKeShi k, int level, std::int64_t jieZhen, std::int64_t zhiYu) {
        TongJiData& month = *GameDatas::tongJi->tongJi_Month2;
        month[k][enTongJiType::JieDaiBingRen][level] = jieZhen;
        month[k][enTongJiType::BingRenZhiYu][level] = zhiYu;
        month[k][enTongJiType::ZhiYuShouYi][level] = zhiYu * 1000;
    }
    void OpenFromMenu() {
        menu->ShowPanel();
        menu->OnBaoBiaoButtonClick();
        ASSERT_TRUE(panel->IsTopmost());
    }
    static QStringList Lines(const ui::Text* text) { return text->text().split(QStringLiteral("\r\n")); }

    TongJiPanel* panel = nullptr;
    GongNengPanel* menu = nullptr;
};

TEST_F(TongJiPanelTest, ADepartmentWithoutPatientsShowsZerosAndDashes) {
    OpenFromMenu();
    EXPECT_TRUE(menu->baoBiaoButton->enabled());
    EXPECT_EQ(panel->titleText->text(), QStringLiteral("上月统计报表"));
    // The units stand in the columns' headings.
    QStringList zeros(11, QStringLiteral("0"));
    EXPECT_EQ(Lines(panel->jieZhenValueText), zeros);
    EXPECT_EQ(Lines(panel->zhiYuValueText), zeros);
    EXPECT_EQ(Lines(panel->shouYiValueText), zeros);
    EXPECT_EQ(panel->shouYiBiaoTiText->text(), QStringLiteral("收益(元)"));
    EXPECT_EQ(Lines(panel->zhiYuLvValueText), QStringList(11, QStringLiteral("-")));
    EXPECT_EQ(Lines(panel->jiBingDengJiText).size(), 11);
}

TEST_F(TongJiPanelTest, TheRatesAreThePercentagesOfTheTwoDecimalRatios) {
    ShangYue(enKeShi::WaiKe, 1, 100, 29);
    ShangYue(enKeShi::WaiKe, 2, 3, 2);
    ShangYue(enKeShi::WaiKe, 3, 1234, 1234);
    OpenFromMenu();
    panel->keShiYeQianManager->keShiYeQianGoList[1]->OnYeQianClick();
    const QStringList rates = Lines(panel->zhiYuLvValueText);
    ASSERT_EQ(rates.size(), 11);
    EXPECT_EQ(rates[0], QStringLiteral("29%"));
    EXPECT_EQ(rates[1], QStringLiteral("67%"));
    EXPECT_EQ(rates[2], QStringLiteral("100%"));
    EXPECT_EQ(rates[3], QStringLiteral("-"));
    // The total: 1265 of 1337 is 0.95 to two decimals.
    EXPECT_EQ(rates[10], QStringLiteral("95%"));
    const QStringList jieZhen = Lines(panel->jieZhenValueText);
    EXPECT_EQ(jieZhen[2], QStringLiteral("1,234"));
    EXPECT_EQ(jieZhen[10], QStringLiteral("1,337"));
    // Large money in the narrow column is written in 万.
    EXPECT_EQ(Lines(panel->shouYiValueText)[2], QStringLiteral("123.4万"));
    EXPECT_EQ(Lines(panel->shouYiValueText)[10], QStringLiteral("126.5万"));
    // The total line as the game writes it: a double in general format.
    EXPECT_EQ(TongJiPanel::ZhiYuLvHeJiLine(100, 29), QStringLiteral("29%"));
    EXPECT_EQ(TongJiPanel::ZhiYuLvHeJiLine(100, 57), QStringLiteral("57%"));
    EXPECT_EQ(TongJiPanel::ZhiYuLvLine(0, 0), QStringLiteral("-"));
}

TEST_F(TongJiPanelTest, ItReturnsToTheMenuAndReopensOnTheLastDepartment) {
    OpenFromMenu();
    EXPECT_EQ(panel->keShiYeQianManager->CurrentKeShi(), enKeShi::NeiKe);
    panel->keShiYeQianManager->keShiYeQianGoList[4]->OnYeQianClick();
    panel->OnBackButtonClick();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(menu->IsTopmost());
    menu->OnBaoBiaoButtonClick();
    EXPECT_EQ(panel->keShiYeQianManager->CurrentKeShi(), enKeShi::ZhongLiuKe);
    EXPECT_TRUE(panel->keShiYeQianManager->currentSelectYeQian->yeQianImageGo->visible());
}

TEST_F(TongJiPanelTest, TheChartsDrawTheStoredMonths) {
    OpenFromMenu();
    EXPECT_TRUE(panel->shouYiTuBiao->kongText->visible());
    EXPECT_TRUE(panel->shouYiTuBiao->xianList.isEmpty());
    panel->OnBackButtonClick();
    GameDatas::SaveTongJiLiShi({1, 1, 100000, 300, 200});
    GameDatas::SaveTongJiLiShi({1, 2, 300000, 400, 350});
    GameDatas::SaveTongJiLiShi({1, 3, 0, 0, 0});
    menu->OnBaoBiaoButtonClick();

    const TongJiTuBiao& shouYi = *panel->shouYiTuBiao;
    EXPECT_FALSE(shouYi.kongText->visible());
    ASSERT_EQ(shouYi.xianList.size(), 1);
    const QList<QPointF> points = shouYi.xianList[0]->points;
    ASSERT_EQ(points.size(), 3);
    // The highest month, 300000, stands under the top of the axis, 400000 in steps of 100000, so that
    // its point is not cut off.
    EXPECT_EQ(points[0], QPointF(0, TongJiTuBiao::kHeight * 3 / 4));
    EXPECT_EQ(points[1], QPointF(TongJiTuBiao::kWidth / 2, TongJiTuBiao::kHeight / 4));
    EXPECT_EQ(points[2], QPointF(TongJiTuBiao::kWidth, TongJiTuBiao::kHeight));
    EXPECT_EQ(shouYi.yLabelTexts, (QStringList{"0", "10万", "20万", "30万", "40万"}));
    EXPECT_EQ(shouYi.xLabelTexts, (QStringList{"1年1月", "1年2月", "1年3月"}));
    EXPECT_EQ(shouYi.xLabelPositions.last(), QPointF(TongJiTuBiao::kWidth, TongJiTuBiao::kHeight + 8));
    const TongJiTuBiao& bingRen = *panel->bingRenTuBiao;
    ASSERT_EQ(bingRen.xianList.size(), 2);
    EXPECT_EQ(bingRen.xianList[0]->nameText->text(), QStringLiteral("接诊人数"));
    EXPECT_EQ(bingRen.xianList[1]->nameText->text(), QStringLiteral("治愈人数"));
    EXPECT_EQ(bingRen.yLabelTexts.last(), QStringLiteral("600"));
    EXPECT_EQ(shouYi.titleText->text(), QStringLiteral("全院每月治疗收益"));
}

TEST_F(TongJiPanelTest, AxesTakeRoundStepsAndFewMonthLabels) {
    struct Case {
        std::int64_t max, step;
    } cases[] = {{0, 1}, {3, 1}, {7, 2}, {100, 50}, {401, 200}, {1999999, 500000}, {40000000, 10000000}};
    for (const Case& c : cases)
        EXPECT_EQ(TongJiTuBiao::NiceStep(c.max), c.step) << c.max;
    EXPECT_EQ(TongJiTuBiao::ValueLabel(12340000), QStringLiteral("1234万"));
    EXPECT_EQ(TongJiTuBiao::ValueLabel(15000), QStringLiteral("1.5万"));
    EXPECT_EQ(TongJiTuBiao::ValueLabel(2500), QStringLiteral("2,500"));

    TongJiTuBiao chart(QStringLiteral("t"));
    QStringList months;
    for (int i = 0; i < 120; ++i)
        months << QString::number(i);
    chart.SetData(months, {{QStringLiteral("a"), Qt::red, std::vector<std::int64_t>(120, 5)}});
    EXPECT_LE(chart.xLabelTexts.size(), TongJiTuBiao::kMaxXLabels);
    EXPECT_EQ(chart.xLabelTexts.last(), QStringLiteral("119"));
    EXPECT_EQ(chart.xianList[0]->points.size(), 120);
}

// ---- the stored history ----

TEST_F(TongJiPanelTest, TheHistoryKeepsTheLast120MonthsAndGoesWithTheSlot) {
    for (int i = 0; i < 125; ++i)
        GameDatas::SaveTongJiLiShi({1 + i / 12, 1 + i % 12, i, i, i});
    const std::vector<TongJiLiShiData> months = GameDatas::ReadTongJiLiShi();
    ASSERT_EQ(months.size(), 120u);
    EXPECT_EQ(months.front().shouYi, 5);
    EXPECT_EQ(months.back().shouYi, 124);
    EXPECT_EQ(months.back().year, 11);
    EXPECT_EQ(months.back().month, 5);
    GameDatas::DeleteCunDang(0);
    EXPECT_FALSE(platform::Platform::prefs->HasKey(GameDatas::saveKeys->TongJiLiShiKey()));
    EXPECT_TRUE(GameDatas::ReadTongJiLiShi().empty());
}

TEST_F(TongJiPanelTest, AHistoryThatDoesNotParseMakesTheSlotDamaged) {
    for (const QString& bad :
         {QStringLiteral("1,1,100,2"), QStringLiteral("1,13,100,2,1"), QStringLiteral("1,1,x,2,1")}) {
        platform::Platform::prefs->SetString(GameDatas::saveKeys->TongJiLiShiKey(), bad);
        platform::Platform::prefs->Save();
        const CunDangState state = GameDatas::CheckCunDang(0);
        EXPECT_TRUE(state.IsDamaged()) << bad.toStdString();
        EXPECT_EQ(state.damagedKey, QStringLiteral("TongJiLiShiKey")) << bad.toStdString();
    }
}

}  // namespace
}  // namespace jcyl
