#include "screens/MainPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/CunDangPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/PreZiJinChangeItem.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class MainPanelTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Saves of the current format, so that returning to the slots keeps them.
        GameDatas::UpgradeCunDangVersion();
        gm = GameManager::gameManagerInsta;
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        // The hospital has to be saved in slot 0 before it can be started from there. The views
        // are fetched only afterwards and then kept for the whole test.
        ASSERT_TRUE(StartGame(0));
        main = gm->mainPanelView;
        menu = gm->gongNengPanel;
    }
    // Looked up on each call, so it follows a hospital that was loaded again in the middle of a
    // test.
    YiYuan& yiYuan() { return *GameDatas::yiYuan; }

    GameManager* gm = nullptr;
    MainPanel* main = nullptr;
    GongNengPanel* menu = nullptr;
};

TEST_F(MainPanelTest, OpeningAHospitalShowsItsTopBarDateAndBottomText) {
    EXPECT_TRUE(main->IsActive());
    EXPECT_EQ(main->yiYuanNameText->text(), QStringLiteral("测试医院"));
    EXPECT_EQ(main->yiYuanDengJiImage->source(), QStringLiteral("YiYuanDengJi/1"));
    EXPECT_FALSE(main->yiYuanDengJiImage->url().isEmpty());
    EXPECT_EQ(main->yiYuanDengJiText->text(), QStringLiteral("一级丙等"));
    EXPECT_EQ(main->yiYuanZiJingText->text(), QStringLiteral("1,000,000元"));
    EXPECT_EQ(main->yiYuanShiJianText->text(), QStringLiteral("第1年1月1日"));
    EXPECT_EQ(main->diBuText->text(), QStringLiteral("霁川医录") + MainPanel::PlatformName() +
                                          QStringLiteral("版本v") + QStringLiteral(JCYL_VERSION));
    EXPECT_TRUE(main->bottomGo->visible());
    EXPECT_TRUE(main->liBaoImage->visible());
    EXPECT_FALSE(main->poChanFlgGo->visible());
    // Screens of later subsystems are not open yet: their buttons show but cannot be pressed.
    EXPECT_TRUE(main->keShiButton->enabled());
    EXPECT_TRUE(main->renWuButton->enabled());
    EXPECT_TRUE(main->gongNengButton->enabled());
}

TEST_F(MainPanelTest, FundChangeRisesFiftyUnitsThenGoesAndZeroShowsNoFigure) {
    // The top bar is redrawn from the hospital even when the change is 0.
    yiYuan().yiYuanZiJin = 1234567;
    ASSERT_TRUE(gm->DoChangeYiYuanZiJin(0, enTongGuanTongJiZiJinType::kaiFaZheZiJin));
    EXPECT_TRUE(main->ziJinChangeList.isEmpty());
    EXPECT_EQ(main->yiYuanZiJingText->text(), QStringLiteral("1,234,567元"));

    ASSERT_TRUE(gm->DoChangeYiYuanZiJin(-500, enTongGuanTongJiZiJinType::kaiFaZheZiJin));
    ASSERT_TRUE(gm->DoChangeYiYuanZiJin(2000, enTongGuanTongJiZiJinType::kaiFaZheZiJin));
    ASSERT_EQ(main->ziJinChangeList.size(), 2);
    const ui::Text* down = main->ziJinChangeList[0]->changeValueText;
    const ui::Text* up = main->ziJinChangeList[1]->changeValueText;
    EXPECT_EQ(down->text(), QStringLiteral("-500元"));
    EXPECT_EQ(down->color(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(up->text(), QStringLiteral("+2,000元"));
    EXPECT_EQ(up->color(), QColor::fromRgbF(0, 1, 0, 1));
    EXPECT_EQ(main->yiYuanZiJingText->text(), QStringLiteral("1,236,067元"));
    // Ten digits do not fit the top bar whole.
    yiYuan().yiYuanZiJin = 1233456789;
    main->RefreshTop();
    EXPECT_EQ(main->yiYuanZiJingText->text(), QStringLiteral("12.33亿元"));
    yiYuan().yiYuanZiJin = 1236067;
    main->RefreshTop();

    AdvanceSeconds(0.25);
    ASSERT_EQ(main->ziJinChangeList.size(), 2);
    EXPECT_NEAR(up->y(), 25, 2);
    AdvanceSeconds(0.3);
    EXPECT_TRUE(main->ziJinChangeList.isEmpty());
}

// Figures that overlap in time must not overlap on the screen, so each takes the lowest lane not
// in use.
TEST_F(MainPanelTest, EachFigureInFlightHasALaneOfItsOwn) {
    auto lanes = [this] {
        QList<int> l;
        for (const PreZiJinChangeItem* f : main->ziJinChangeList)
            l.append(f->Lane());
        return l;
    };
    gm->DoChangeYiYuanZiJin(100, enTongGuanTongJiZiJinType::zhiYuShouYi);
    gm->DoChangeYiYuanZiJin(-100, enTongGuanTongJiZiJinType::zhiYuShouYi);
    EXPECT_EQ(lanes(), (QList<int>{0, 1}));
    // With speed-up the next day's figure starts while the last one still rises; the first lane it finds
    // free is taken again.
    AdvanceSeconds(0.3);
    // After 0.3 seconds the first two are still rising in lanes 0 and 1, so the third gets lane 2.
    gm->DoChangeYiYuanZiJin(100, enTongGuanTongJiZiJinType::zhiYuShouYi);
    EXPECT_EQ(lanes(), (QList<int>{0, 1, 2}));
    AdvanceSeconds(0.3);
    // At 0.6 seconds the first two are gone while the third is only 0.3 seconds old. Lane 0 is
    // free again, and the list reads 2, 0 because it keeps the starting order.
    gm->DoChangeYiYuanZiJin(100, enTongGuanTongJiZiJinType::zhiYuShouYi);
    EXPECT_EQ(lanes(), (QList<int>{2, 0}));
}

TEST_F(MainPanelTest, GoalsListEveryConditionNumberedAndColouredWithProgress) {
    const QString grey = QStringLiteral("<color=#aaaaaa>");
    const QString green = QStringLiteral("<color=#93f279>");
    main->OnMuBiaoButtonClick();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("存档数据"), QStringLiteral("继续游戏")}));
    // A new hospital: every department is 县级 already; nothing else is met.
    EXPECT_EQ(
        DialogText(),
        QStringLiteral(
            "<color=#ca8f43>巡检（每年12月20日）时达成以下条件，可将医院等级提升至一级乙等（当前进度1/5）: "
            "</color>\r\n") +
            green + QStringLiteral("1、各科室等级至少县级</color>\r\n") + grey +
            QStringLiteral("2、各科室科研等级至少1级</color>\r\n") + grey +
            QStringLiteral("3、医院至少拥有1名【主治医师】及以上职位医生</color>\r\n") + grey +
            QStringLiteral("4、各科室至少拥有1名【住院医师】及以上职位医生</color>\r\n") + grey +
            QStringLiteral(
                "5、医院利润指数不小于40,000元/"
                "月且持续时间不少于4个月（医院利润指数可在存档数据中查看）。已连续0/4个月。</color>"));
    Press(1);
    EXPECT_FALSE(DialogOpen());

    // At 三级甲等 the hospital-wide title line drops out and the numbers close up (the group's hint
    // needs a group number: GroupNumberTest).
    yiYuan().yiYuanDengJi = enYiYuanDengJi::SanJiJiaDeng;
    const QString text = MainPanel::GetMuBiaoText();
    EXPECT_TRUE(text.contains(QStringLiteral("提升至三级特等（当前进度")));
    EXPECT_TRUE(text.contains(QStringLiteral("/5）: </color>")));
    EXPECT_FALSE(text.contains(QStringLiteral("医院至少拥有1名")));
    EXPECT_TRUE(text.contains(QStringLiteral("3、各科室至少拥有1名【主任医师】")));
    EXPECT_TRUE(text.contains(QStringLiteral("4、成立7级及以下所有重疾专项研究小组并获得国家专利")));
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("5、医院利润指数不小于10,000,000元/月且持续时间不少于4个月（医院利润指数可在存档"
                       "数据中查看）。已连续0/4个月。</color>")));

    yiYuan().yiYuanDengJi = enYiYuanDengJi::SanJiTeDeng;
    main->OnMuBiaoButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("您已通关！"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("存档数据"), QStringLiteral("继续游戏")}));
}

TEST_F(MainPanelTest, TheProfitLineCountsItsMonthsAndAfterAYearUnmetSaysWhatRaisesTheProfit) {
    const QString hint = QStringLiteral(
        "\r\n<color=#cbd5e1>提示：利润指数已一年未达标，为各科室研发接诊策略、聘用高职称医生、配备医疗设备"
        "都能提高利润指数。</color>");
    auto line = [](int n) {
        return QStringLiteral("查看）。已连续") + QString::number(n) + QStringLiteral("/4个月。</color>");
    };
    // Reached its grade (一级乙等) on 12/20 of year 1; the reports of the 15th count from there.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    GameDatas::SaveYiYuanShiJianXian(YiYuanShiJian{1, 12, 20});
    struct Case {
        int month, day;  // of year 2
        int daBiao;      // months in a row at the target
        bool hint;
    };
    const Case cases[] = {{12, 14, 0, false}, {12, 15, 0, true}, {12, 15, 3, true}, {12, 15, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 10 + c.daBiao);
        yiYuan().yiYuanCunHuoDay = static_cast<int>(QDate(2027, 1, 1).daysTo(QDate(2028, c.month, c.day)));
        yiYuan().GetYiYuanDateTimeNow();
        GameDatas::ClearYueLieRunDaBiaoCiShu();
        for (int i = 0; i < c.daBiao; ++i)
            GameDatas::CheckYueLiRun(100000000);
        const QString text = MainPanel::GetMuBiaoText();
        EXPECT_TRUE(text.endsWith(line(c.daBiao) + (c.hint ? hint : QString()))) << text.toStdString();
    }
    // A grade missing from the timeline (a hospital written at it) counts from the grade before.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    GameDatas::ClearYueLieRunDaBiaoCiShu();
    EXPECT_TRUE(MainPanel::GetMuBiaoText().endsWith(hint));
}

TEST_F(MainPanelTest, SuspensionAndReputationIndicatorsShowTogetherWithTheirDays) {
    // Both states are added with the same state type. The event passed beside it decides which
    // indicator lights up: the inspection shows the suspension, the accident the reputation.
    yiYuan().AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::WeiShengWeiXunShi, {});
    EXPECT_TRUE(main->tingYeZhengDunGo->visible());
    EXPECT_FALSE(main->shengWangJiangDiGo->visible());
    // The start is moved back ten days, so the dialog has to show the full duration less ten. The
    // second state starts today and shows its whole duration.
    yiYuan().yiYuanZhuangTaiList[0]->zhuangTaiStartDateTime = yiYuan().yiYuanDateTimeNow.addDays(-10);
    yiYuan().AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi, enShiJianType::YiLiaoShiGu, {});
    EXPECT_TRUE(main->tingYeZhengDunGo->visible());
    EXPECT_TRUE(main->shengWangJiangDiGo->visible());
    EXPECT_FALSE(main->jiXianFlgGo->visible());

    // The durations come from the event table, so the test keeps holding when the table is
    // rebalanced.
    const int tingYe =
        GameDatas::RandomShiJianDatas.at(enShiJianType::WeiShengWeiXunShi).zhuangTaiChiXuShiJian;
    const int shengWang = GameDatas::RandomShiJianDatas.at(enShiJianType::YiLiaoShiGu).zhuangTaiChiXuShiJian;
    main->OnTingYeButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("医院停业整顿期间无病人前来就诊，剩余<color=#ca8f43>") +
                                QString::number(tingYe - 10) + QStringLiteral("天</color>。"));
    Press(0);
    main->OnShengWangButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("医院声望降低，每日就诊病人数量减半，剩余<color=#ca8f43>") +
                                QString::number(shengWang) + QStringLiteral("天</color>。"));
    Press(0);

    // A state whose time has run out but that is still listed reads 1 day.
    yiYuan().yiYuanZhuangTaiList[0]->zhuangTaiStartDateTime = yiYuan().yiYuanDateTimeNow.addDays(-400);
    // The argument true asks for the suspension. Duration less 400 would be negative, and the
    // result is held at 1.
    EXPECT_EQ(MainPanel::GetShengYuTianShu(true), 1);

    // Removing one state updates the screen at once and must not touch the other's indicator.
    yiYuan().RemoveYiYuanZhuangTai(yiYuan().yiYuanZhuangTaiList[0]);
    EXPECT_FALSE(main->tingYeZhengDunGo->visible());
    EXPECT_TRUE(main->shengWangJiangDiGo->visible());
}

TEST_F(MainPanelTest, MenuBelowYiJiYiDengStaysOpenUnderItsRefusalWithTimeFrozen) {
    struct Case {
        std::function<void()> press;
        const char* what;
    };
    const Case cases[] = {{[this] { menu->OnCaiGouButtonClick(); }, "设备采购功能。"},
                          {[this] { menu->OnHeiShiButtonClick(); }, "黑市采购功能。"},
                          {[this] { menu->OnJiShuYanJiuZhongXinClick(); }, "技术研发中心。"}};
    AdvanceDays(1);
    main->OnGongNengButtonClick();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_FALSE(main->bottomGo->visible());
    // The gated functions look locked, the others do not.
    for (const ui::Button* b : {menu->caiGouButton, menu->heiShiButton, menu->jiShuYanJiuZhongXinButton})
        EXPECT_TRUE(b->locked()) << b->label().toStdString();
    for (const ui::Button* b : {menu->baoBiaoButton, menu->guanAiErTongButton, menu->zhongJiYanFaButton})
        EXPECT_FALSE(b->locked()) << b->label().toStdString();
    const int day = yiYuan().yiYuanCunHuoDay;
    for (const Case& c : cases) {
        // The gate answers even though the screen behind it is not built yet.
        c.press();
        ASSERT_TRUE(DialogOpen()) << c.what;
        EXPECT_EQ(DialogText(), QStringLiteral("医院等级达到<color=#ca8f43>一级乙等</color>后开放") +
                                    QString::fromUtf8(c.what));
        EXPECT_EQ(BasePanel::basePanelCount, 2);
        Press(0);
        EXPECT_TRUE(menu->IsOpen());
        EXPECT_EQ(BasePanel::basePanelCount, 1);
        EXPECT_TRUE(gm->yiYuanShiJianManager->isZanTingShiJian);
        AdvanceSeconds(3);
        EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);
    }
    menu->OnBackButtonClick();
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_TRUE(main->bottomGo->visible());
    AdvanceDays(1);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day + 1);
}

TEST_F(MainPanelTest, NextFeatureFollowsTheGradeAndHidesOnlyAfterACompletionOnThisDevice) {
    struct Case {
        enYiYuanDengJi grade;
        bool tongGuan;
        const char* label;  // empty: hidden
        const char* opens;  // the grade named by the dialog
    };
    // The cases with a completion have to come last: the record is written once and is not taken
    // back within the loop. They show that a completion hides the button at 三级丙等 but not at 一级乙等,
    // where 培养 is still to come.
    const Case cases[] = {
        {enYiYuanDengJi::YiJiBingDeng, false, "研发中心", "一级乙等"},
        {enYiYuanDengJi::YiJiYiDeng, false, "培养", "一级甲等"},
        {enYiYuanDengJi::YiJiJiaDeng, false, "教学", "二级丙等"},
        {enYiYuanDengJi::ErJiBingDeng, false, "一键培养", "二级乙等"},
        {enYiYuanDengJi::ErJiJiaDeng, false, "专家会诊", "三级丙等"},
        {enYiYuanDengJi::SanJiTeDeng, false, "极限", "三级特等"},
        {enYiYuanDengJi::SanJiBingDeng, true, "", ""},
        {enYiYuanDengJi::YiJiYiDeng, true, "培养", "一级甲等"},
    };
    for (const Case& c : cases) {
        if (c.tongGuan) GameDatas::SaveTongGuan();
        yiYuan().yiYuanDengJi = c.grade;
        main->RefreshDaiKaiFangXiTong();
        const QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(main->daiKaiFangXiTongButton->visible(), !label.isEmpty()) << c.label;
        // The handler is called even when the button is hidden, and must then open nothing.
        main->OnDaiKaiFangXiTongClick();
        if (label.isEmpty()) {
            EXPECT_FALSE(DialogOpen());
            continue;
        }
        EXPECT_EQ(main->daiKaiFangText->text(), label);
        ASSERT_TRUE(DialogOpen());
        EXPECT_TRUE(DialogText().startsWith(QStringLiteral("<color=#ca8f43>") + QString::fromUtf8(c.opens) +
                                            QStringLiteral("</color>后")))
            << DialogText().toStdString();
        // The dialog has to be closed before the next case, or a hidden button's check for no
        // dialog would see this one.
        Press(0);
    }
}

TEST_F(MainPanelTest, SpeedUpIsStoredForTheDeviceAndAppliedWhenTheScreenShows) {
    YiYuanShiJianManager& days = *gm->yiYuanShiJianManager;
    EXPECT_FALSE(days.isJiaSu);
    EXPECT_TRUE(main->jiaSuButtonGo1->visible());
    main->OnJiaSuButtonClick();
    EXPECT_TRUE(days.isJiaSu);
    // The presence of the key is the setting: switching on writes it and switching off deletes it.
    EXPECT_TRUE(platform::Platform::prefs->HasKey(CommonDefine::JiaSuKey));
    EXPECT_FALSE(main->jiaSuButtonGo1->visible());
    EXPECT_TRUE(main->jiaSuButtonGo2->visible());

    // The switch belongs to the device: showing the screen again reads it back.
    days.isJiaSu = false;
    main->DoTuiChuCunDang();
    ASSERT_TRUE(StartGame(0));
    EXPECT_TRUE(days.isJiaSu);
    EXPECT_TRUE(main->jiaSuButtonGo2->visible());

    main->OnJiaSuButtonClick();
    EXPECT_FALSE(days.isJiaSu);
    EXPECT_FALSE(platform::Platform::prefs->HasKey(CommonDefine::JiaSuKey));
}

TEST_F(MainPanelTest, LeavingWithTwoModalScreensOpenUnfreezesAndStopsTheLoop) {
    AdvanceDays(2);
    const int day = yiYuan().yiYuanCunHuoDay;
    main->OnGongNengButtonClick();
    menu->OnCaiGouButtonClick();
    // The refused purchase leaves its dialog above the menu, which makes the two modal screens
    // this test needs.
    ASSERT_EQ(BasePanel::basePanelCount, 2);
    // Leaving has to close both screens and bring the count to 0. A count left behind would keep
    // the days frozen in the next hospital that is opened.
    main->DoTuiChuCunDang();
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(gm->yiYuanShiJianManager->isZanTingShiJian);
    EXPECT_FALSE(gm->yiYuanShiJianManager->IsRunning());
    EXPECT_FALSE(main->IsActive());
    EXPECT_TRUE(gm->cunDangPanel->visible());
    // Time goes on while the slots are shown. The day checked after the reopening proves that
    // nothing was still counting for the hospital left behind.
    AdvanceSeconds(3);

    // The hospital opens again on the day it was left, and its days run at once.
    ASSERT_TRUE(StartGame(0));
    EXPECT_TRUE(main->IsActive());
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);
    AdvanceDays(2);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day + 2);
}

TEST_F(MainPanelTest, ThePauseFreezesTimeAsADialogDoesAndAReopenedHospitalRuns) {
    AdvanceDays(1);
    const int day = yiYuan().yiYuanCunHuoDay;
    const QString date = yiYuan().GetYiYuanCunHuoShiJian().ShiJianToString();
    EXPECT_EQ(main->zanTingButton->label(), QStringLiteral("暂停"));
    main->OnZanTingClick();
    EXPECT_EQ(main->zanTingButton->label(), QStringLiteral("继续"));
    EXPECT_EQ(main->zanTingImage->source(), QStringLiteral("MainPanel/ZanTing/1"));
    EXPECT_EQ(main->yiYuanShiJianText->text(), date + QStringLiteral("\r\n<color=#ca8f43>已暂停</color>"));
    AdvanceSeconds(10);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);
    // A screen opened and closed over the pause shows its freeze line, then the pause's again.
    main->OnGongNengButtonClick();
    EXPECT_EQ(main->yiYuanShiJianText->text(), date + QStringLiteral("\r\n时间冻结中…"));
    menu->OnBackButtonClick();
    EXPECT_EQ(main->yiYuanShiJianText->text(), date + QStringLiteral("\r\n<color=#ca8f43>已暂停</color>"));
    AdvanceSeconds(10);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);

    // Running again: a whole tick passes before the next day, as after a dialog.
    main->OnZanTingClick();
    EXPECT_EQ(main->yiYuanShiJianText->text(), date);
    AdvanceSeconds(YiYuanShiJianManager::kDaySeconds + 0.05);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day);
    AdvanceDays(1);
    EXPECT_EQ(yiYuan().yiYuanCunHuoDay, day + 1);

    // Never saved: a hospital left paused opens running, in the same program and in the next.
    main->OnZanTingClick();
    main->DoTuiChuCunDang();
    ASSERT_TRUE(StartGame(0));
    EXPECT_FALSE(gm->yiYuanShiJianManager->isWanJiaZanTing);
    EXPECT_EQ(main->zanTingButton->label(), QStringLiteral("暂停"));
    main->OnZanTingClick();
    Reopen();
    EXPECT_FALSE(GameManager::gameManagerInsta->yiYuanShiJianManager->isWanJiaZanTing);
    EXPECT_EQ(GameManager::gameManagerInsta->mainPanelView->zanTingButton->label(), QStringLiteral("暂停"));
    const int reopened = GameDatas::yiYuan->yiYuanCunHuoDay;
    AdvanceDays(1);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, reopened + 1);
}

TEST_F(MainPanelTest, TheBuildingGrowsWithTheGrade) {
    EXPECT_EQ(main->jianZhuImage->source(), QStringLiteral("MainPanel/JianZhu/1"));
    const std::pair<enYiYuanDengJi, const char*> cases[] = {
        {enYiYuanDengJi::YiJiJiaDeng, "MainPanel/JianZhu/1"},
        {enYiYuanDengJi::ErJiBingDeng, "MainPanel/JianZhu/2"},
        {enYiYuanDengJi::ErJiJiaDeng, "MainPanel/JianZhu/2"},
        {enYiYuanDengJi::SanJiBingDeng, "MainPanel/JianZhu/3"},
        {enYiYuanDengJi::SanJiTeDeng, "MainPanel/JianZhu/3"}};
    for (const auto& [dengJi, source] : cases) {
        yiYuan().yiYuanDengJi = dengJi;
        main->RefreshTop();
        EXPECT_EQ(main->jianZhuImage->source(), QLatin1String(source)) << source;
        EXPECT_FALSE(main->jianZhuImage->url().isEmpty()) << source;
    }
}

}  // namespace
}  // namespace jcyl
