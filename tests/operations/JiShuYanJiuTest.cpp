// The technology research centre: the slot and the count by grade, the order of the researchers, the
// detail view of one with his discounts and bonuses, dismissal, appointment through the personnel
// screen and back, the way back to the menu; and what a researcher does to research offers and income.
#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/JiShuYanJiuPanel.h"
#include "operations/KeShiPanel.h"
#include "operations/OperationsFixture.h"
#include "operations/PreKeShiItem.h"
#include "operations/PreYanJiuYuanItem.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/PreKeShiYeQianItem.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "store/SaveKeys.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

// Plays the research centre through its panels' click handlers, against game state set by hand.
// SetUp lifts the grade so that the menu lets the centre open; doctors are then hired from the
// catalogue and marked through isYanJiuYuan, and the texts, rows and dialogs are compared with
// literal values. The tests set that flag before the centre is opened, so that its rows and counts
// include the doctor. Saving is proved by reading the flags back with ReadYanJiuYuan and looking
// at the model again. The last test leaves the centre and follows a researcher into the research
// price and the day's figures.
class JiShuYanJiuTest : public OperationsFixture {
  protected:
    // 一级乙等 is the lowest grade at which the menu opens the centre. At 一级丙等 the same click only
    // brings a dialog, and Open would fail its assertion.
    void SetUp() override {
        OperationsFixture::SetUp();
        SetGrade(enYiYuanDengJi::YiJiYiDeng);
    }
    // ASSERT_TRUE leaves this helper but not the calling test, so after a failed opening the test
    // still runs on and may report further failures.
    void Open() {
        OpenFromMenu(&GongNengPanel::OnJiShuYanJiuZhongXinClick);
        ASSERT_TRUE(jiShuYanJiuPanel->IsTopmost());
    }
    // Hires catalogue doctors of a department and education, as researchers.
    std::vector<std::shared_ptr<YiSheng>> YanJiuYuans(enKeShi keShi, int n) {
        // May hold fewer than n doctors when the catalogue runs out. Nothing fails here; the
        // callers' own counts or indexes show it.
        std::vector<std::shared_ptr<YiSheng>> list;
        // The keys of the discount table decide who is eligible: an education without a research
        // discount is passed over, so the helper needs no list of its own.
        for (const auto& m : MuBans([keShi](const YiSheng& y) {
                 return y.ekeShi == keShi && GameDatas::xueLiKeYanHuaFeiZheKous.contains(y.xueLi);
             })) {
            // Checked before hiring, so n = 0 hires nobody and the list stops at exactly n.
            if (static_cast<int>(list.size()) == n) break;
            list.push_back(Hire(m->ysId));
            list.back()->isYanJiuYuan = true;
        }
        // Stored once the flags are set. The dismissal test leans on this: with true in the store,
        // reading back false proves that the dismissal itself was saved.
        GameDatas::SaveYanJiuYuan();
        return list;
    }
    // Follows the rows of the selected department tab from top to bottom, so a comparison checks
    // the order as well as the members.
    QStringList Names() const {
        QStringList names;
        for (PreYanJiuYuanItem* item : jiShuYanJiuPanel->yanJiuYuanItemGoList)
            names << item->yiSheng->renYuanName;
        return names;
    }
    const ui::Text& Slot() const { return *jiShuYanJiuPanel->renMingYanJiuYuanText; }
    QString Count() const { return jiShuYanJiuPanel->yanJiuYuanShuLiangText->text(); }
};

// Checks the rule twice: first RenMingText alone on a table of grades and counts, then the opened
// panel, where hiding the slot and the height of the list can be seen too.
TEST_F(JiShuYanJiuTest, TheSlotAndTheCountFollowTheGradeAndTheResearchersOfTheDepartment) {
    struct Case {
        enYiYuanDengJi dengJi;
        int yanJiuYuan;
        const char* slot;  // empty: hidden
        bool keRenMing;
    };
    // Rows come in pairs around a threshold. One researcher at 一级乙等 is told to wait for 一级甲等, and
    // the next row shows that grade accepting the second; three at 二级甲等 wait for 三级丙等 in the same
    // way.
    const Case cases[] = {
        {enYiYuanDengJi::YiJiBingDeng, 0, "<color=#93f279><点击任命研究员></color>", true},
        {enYiYuanDengJi::YiJiYiDeng, 1, "<color=#ff0000><一级甲等后可任命第2个研究员></color>", false},
        {enYiYuanDengJi::YiJiJiaDeng, 1, "<color=#93f279><点击任命研究员></color>", true},
        {enYiYuanDengJi::ErJiJiaDeng, 3, "<color=#ff0000><三级丙等后可任命第4个研究员></color>", false},
        {enYiYuanDengJi::SanJiBingDeng, 3, "<color=#93f279><点击任命研究员></color>", true},
        {enYiYuanDengJi::SanJiTeDeng, 4, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.dengJi).toStdString() + " " + std::to_string(c.yanJiuYuan));
        // Starts as true so that a refusing row passes only if RenMingText really writes false.
        bool keRenMing = true;
        // A hidden slot has no text to compare. That state belongs to the panel and is checked
        // below through Slot().visible() with four researchers.
        if (*c.slot) {
            EXPECT_EQ(JiShuYanJiuPanel::RenMingText(c.yanJiuYuan, c.dengJi, &keRenMing),
                      QString::fromUtf8(c.slot));
            EXPECT_EQ(keRenMing, c.keRenMing);
        }
    }

    // Played: at the first grades one researcher, then the slot names the grade of the second.
    Open();
    EXPECT_TRUE(Slot().visible());
    EXPECT_TRUE(jiShuYanJiuPanel->isKeRenMing);
    // The figure after the slash is the final maximum of four, not what the present grade permits:
    // here it reads 4 although a second researcher would be refused.
    EXPECT_EQ(Count(), QStringLiteral("研究员数量 0/4"));
    EXPECT_EQ(SelectTab(*jiShuYanJiuPanel->keShiYeQianManager, enKeShi::NeiKe),
              QStringLiteral("内科\r\n0人"));
    // The centre is closed before the hiring and opened again after it, so the new researcher is
    // counted by a fresh opening.
    jiShuYanJiuPanel->OnBackButtonClick();
    YanJiuYuans(enKeShi::NeiKe, 1);
    Open();
    EXPECT_EQ(Slot().text(), QStringLiteral("<color=#ff0000><一级甲等后可任命第2个研究员></color>"));
    EXPECT_EQ(Count(), QStringLiteral("研究员数量 1/4"));
    // Pressed, it only sounds.
    jiShuYanJiuPanel->DoRenMingClick();
    EXPECT_TRUE(jiShuYanJiuPanel->IsTopmost());
    EXPECT_FALSE(gm->renYuanPanel->IsOpen());
    jiShuYanJiuPanel->OnBackButtonClick();

    // At 三级丙等 four; with four the slot goes and the count is full. The list grows by the slot.
    SetGrade(enYiYuanDengJi::SanJiBingDeng);
    // These four join the one researcher of 内科, who stays. The two tabs then show a full
    // department and one with room left.
    YanJiuYuans(enKeShi::WaiKe, 4);
    Open();
    EXPECT_EQ(SelectTab(*jiShuYanJiuPanel->keShiYeQianManager, enKeShi::WaiKe),
              QStringLiteral("外科\r\n4人"));
    EXPECT_EQ(jiShuYanJiuPanel->yanJiuYuanItemGoList.size(), 4);
    EXPECT_FALSE(Slot().visible());
    EXPECT_EQ(Count(), QStringLiteral("研究员数量 4/4"));
    // Four rows and no slot: 260 for the first and 280 for each further one, 1100 in all.
    EXPECT_EQ(jiShuYanJiuPanel->scrollView->contentHeight(), 260 + 280 * 3);
    SelectTab(*jiShuYanJiuPanel->keShiYeQianManager, enKeShi::NeiKe);
    EXPECT_TRUE(Slot().visible());
    // One researcher plus the visible slot count as two rows, hence 260 + 280 = 540.
    EXPECT_EQ(jiShuYanJiuPanel->scrollView->contentHeight(), 260 + 280);
}

TEST_F(JiShuYanJiuTest, ResearchersAreListedByEducationTitlesAndIdAndTheChooserKeepsThatOrder) {
    SetGrade(enYiYuanDengJi::SanJiBingDeng);
    // Internal medicine: four doctors of 本科 and above in catalogue order, titles set so each key decides
    // once.
    auto list =
        MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::NeiKe && y.xueLi == enXueLi::BenKe; });
    ASSERT_GE(list.size(), 3u);
    auto shuoShi =
        MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::NeiKe && y.xueLi == enXueLi::ShuoShi; });
    ASSERT_FALSE(shuoShi.empty());
    // Hired in the order a, b, c, d, while the expected list is exactly the reverse, so rows left
    // in hiring order cannot pass.
    auto a = Hire(list[0]->ysId), b = Hire(list[1]->ysId), c = Hire(list[2]->ysId),
         d = Hire(shuoShi[0]->ysId);
    // Levels the titles that came from the catalogue. Without this they could decide the order
    // before the two changes below do.
    for (const auto& y : {a, b, c, d}) {
        y->linChuangZhiCheng = enLinChuangZhiCheng::ZhuZhiYiShi;
        y->jiaoXueZhiCheng = enJiaoXueZhiCheng::NULL_;
    }
    c->linChuangZhiCheng = enLinChuangZhiCheng::FuZhuRenYiShi;  // the higher title of the 本科
    b->jiaoXueZhiCheng = enJiaoXueZhiCheng::JiangShi;           // then the teaching title
    // The chooser lists the candidates in the centre's order.
    gm->renYuanPanel->ShowPanel(enOpenRenYuanPanelType::RenMingYanJiuYuan, enKeShi::NeiKe);
    QStringList chosen;
    for (PreRenYuanItem* row : gm->renYuanPanel->renYuanGoList)
        chosen << row->yiSheng->renYuanName;
    // d leads by education (硕士 over 本科), c by clinical title, b by teaching title, and a has none
    // of these advantages.
    const QStringList expected{d->renYuanName, c->renYuanName, b->renYuanName, a->renYuanName};
    EXPECT_EQ(chosen, expected);
    gm->renYuanPanel->OnBackButtonClick();  // reopens the centre
    ASSERT_TRUE(jiShuYanJiuPanel->IsTopmost());
    // The chooser's back button has opened the centre, so both it and the menu are closed here;
    // Open starts again from the main screen.
    jiShuYanJiuPanel->OnBackButtonClick();
    gm->gongNengPanel->OnBackButtonClick();

    // Set on the hired doctors in memory without saving, which is enough for the centre to list
    // them.
    for (const auto& y : {a, b, c, d})
        y->isYanJiuYuan = true;
    Open();
    EXPECT_EQ(Names(), expected);
    PreYanJiuYuanItem& first = *jiShuYanJiuPanel->yanJiuYuanItemGoList[0];
    EXPECT_EQ(first.renYuanNameText->text(),
              d->renYuanName + QStringLiteral("-") + QString::number(d->GetAge()) + QStringLiteral("岁"));
    // One text holds three lines: clinical title, education and monthly salary. The salary is
    // taken from the model, so this checks its place and format, not its formula.
    EXPECT_EQ(first.leftValueText->text(), QStringLiteral("主治医师\r\n硕士\r\n") +
                                               CommonDefine::NumberToString(d->GetYiShengXinZi()) +
                                               QStringLiteral("元/月"));
    // The limit after the slash depends on the education, and 无 is the name shown for a missing
    // teaching title.
    EXPECT_EQ(first.rightValueText->text(), QStringLiteral("0年\r\n0/") +
                                                QString::number(d->GetXueLiLinChuangData()->zhiWuNianXian) +
                                                QStringLiteral("\r\n无"));
}

TEST_F(JiShuYanJiuTest, TheDetailViewShowsTenDiscountsAndTenBonusesAndRestoresTheList) {
    // Pins education and both titles, because the expected percentages follow from these three
    // values.
    auto shuoShi = MuBans([](const YiSheng& y) {
        return y.ekeShi == enKeShi::ErKe && y.xueLi == enXueLi::ShuoShi &&
               y.jiaoXueZhiCheng == enJiaoXueZhiCheng::NULL_ &&
               y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuYuanYiShi;
    });
    ASSERT_FALSE(shuoShi.empty());
    auto y = Hire(shuoShi[0]->ysId);
    y->isYanJiuYuan = true;
    Open();
    SelectTab(*jiShuYanJiuPanel->keShiYeQianManager, enKeShi::ErKe);
    // Any position other than 0 would do: the detail view jumps to the top, and a restored 35
    // cannot be mistaken for that.
    jiShuYanJiuPanel->scrollView->setScrollPosition(35);
    jiShuYanJiuPanel->yanJiuYuanItemGoList[0]->OnYiShengClick();
    ASSERT_TRUE(jiShuYanJiuPanel->xiangQingGo->visible());
    EXPECT_EQ(jiShuYanJiuPanel->selectYiSheng, y);
    EXPECT_FALSE(Slot().visible());
    EXPECT_EQ(jiShuYanJiuPanel->scrollView->scrollPosition(), 0);
    // 无 reaches research level 3; a 住院医师 disease level 3.
    EXPECT_EQ(jiShuYanJiuPanel->keYanZheKouValueText->text(),
              QStringLiteral("-4%\r\n-4%\r\n-4%\r\n-0%\r\n-0%\r\n-0%\r\n-0%\r\n-0%\r\n-0%\r\n-0%"));
    // The bonus has its own limit, set by the clinical title. Both limits happen to be 3 here,
    // while the rates differ: 3% against 4%.
    EXPECT_EQ(jiShuYanJiuPanel->zhiYuShouYiValueText->text(),
              QStringLiteral("+3%\r\n+3%\r\n+3%\r\n+0%\r\n+0%\r\n+0%\r\n+0%\r\n+0%\r\n+0%\r\n+0%"));
    EXPECT_EQ(jiShuYanJiuPanel->keYanZheKouValueText->lines()[0]->caption(), QStringLiteral("1级"));

    // Changed while the detail view is open. The next click closes it, and the one after that
    // builds the texts from the new values.
    y->jiaoXueZhiCheng = enJiaoXueZhiCheng::JiaoShou;
    y->xueLi = enXueLi::BoShiHou;
    jiShuYanJiuPanel->yanJiuYuanItemGoList[0]->OnYiShengClick();  // closes, back at the position
    EXPECT_FALSE(jiShuYanJiuPanel->xiangQingGo->visible());
    EXPECT_TRUE(Slot().visible());
    EXPECT_EQ(jiShuYanJiuPanel->scrollView->scrollPosition(), 35);
    jiShuYanJiuPanel->yanJiuYuanItemGoList[0]->OnYiShengClick();
    // 博士后 raises the rate to 15% and 教授 extends it to the tenth level, so the ten lines are equal.
    EXPECT_EQ(jiShuYanJiuPanel->keYanZheKouValueText->text().split(QStringLiteral("\r\n")),
              QStringList(10, QStringLiteral("-15%")));
}

TEST_F(JiShuYanJiuTest, DismissalClearsTheFlagSavesItAndTheCountDrops) {
    auto list = YanJiuYuans(enKeShi::NeiKe, 1);
    Open();
    jiShuYanJiuPanel->yanJiuYuanItemGoList[0]->OnYiShengClick();
    // Acts on the doctor whose detail view is open, and takes effect without a question to
    // confirm.
    jiShuYanJiuPanel->OnJieChuClick();
    EXPECT_FALSE(list[0]->isYanJiuYuan);
    EXPECT_FALSE(jiShuYanJiuPanel->xiangQingGo->visible());
    EXPECT_TRUE(jiShuYanJiuPanel->yanJiuYuanItemGoList.isEmpty());
    EXPECT_EQ(Count(), QStringLiteral("研究员数量 0/4"));
    EXPECT_EQ(jiShuYanJiuPanel->keShiYeQianManager->currentSelectYeQian->keShiNameText->text(),
              QStringLiteral("内科\r\n0人"));
    EXPECT_TRUE(jiShuYanJiuPanel->IsTopmost());
    // Overwrites the flags in memory with the stored ones. Had the dismissal changed memory alone,
    // the true saved by YanJiuYuans would come back here.
    GameDatas::ReadYanJiuYuan();
    EXPECT_FALSE(GameDatas::yiYuan->playerYiShengs.at(list[0]->ysId)->isYanJiuYuan);
    // Without a selection there is no one to dismiss.
    jiShuYanJiuPanel->OnJieChuClick();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(JiShuYanJiuTest, TheSlotOpensTheChooserForTheDepartmentWhoseChoiceReturnsToTheCentre) {
    auto benKe =
        MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::WaiKe && y.xueLi == enXueLi::BenKe; });
    // Relies on the education enum rising with the level, so that <= takes 大专 and everything below
    // it.
    auto daZhuan =
        MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::WaiKe && y.xueLi <= enXueLi::DaZhuan; });
    ASSERT_FALSE(benKe.empty());
    ASSERT_GE(daZhuan.size(), 2u);
    auto y = Hire(benKe[0]->ysId);
    // Hired into the same department only to be filtered out. Without them a chooser lacking the
    // education rule would also show a single row.
    Hire(daZhuan[0]->ysId);
    Hire(daZhuan[1]->ysId);
    Open();
    SelectTab(*jiShuYanJiuPanel->keShiYeQianManager, enKeShi::WaiKe);
    jiShuYanJiuPanel->DoRenMingClick();
    EXPECT_FALSE(jiShuYanJiuPanel->IsOpen());
    EXPECT_FALSE(gongNengPanel->IsOpen());  // the centre closed without reopening the menu
    RenYuanPanel& renYuan = *gm->renYuanPanel;
    ASSERT_TRUE(renYuan.IsTopmost());
    EXPECT_EQ(renYuan.openType, enOpenRenYuanPanelType::RenMingYanJiuYuan);
    EXPECT_EQ(renYuan.zhiDingKeShi, enKeShi::WaiKe);
    // Doctors below 本科 never reach the chooser.
    ASSERT_EQ(renYuan.renYuanGoList.size(), 1);
    EXPECT_EQ(renYuan.renYuanGoList[0]->yiSheng, y);
    renYuan.renYuanGoList[0]->OnButtonClick();
    // The click on the row brings a question, and button 1 confirms it; the flag is checked after
    // that answer.
    Press(1);
    EXPECT_TRUE(y->isYanJiuYuan);
    EXPECT_FALSE(renYuan.IsOpen());
    ASSERT_TRUE(jiShuYanJiuPanel->IsTopmost());
    // The centre comes back on the tab it was left from, not on 内科, which it shows when opened
    // from the menu.
    EXPECT_EQ(jiShuYanJiuPanel->keShiYeQianManager->CurrentKeShi(), enKeShi::WaiKe);
    EXPECT_EQ(Names(), QStringList{y->renYuanName});
    EXPECT_EQ(jiShuYanJiuPanel->keShiYeQianManager->currentSelectYeQian->keShiNameText->text(),
              QStringLiteral("外科\r\n1人"));
    EXPECT_FALSE(y->GetYanJiuYuanKeYanZheKou().empty());
    // Saved.
    GameDatas::ReadYanJiuYuan();
    EXPECT_TRUE(GameDatas::yiYuan->playerYiShengs.at(y->ysId)->isYanJiuYuan);

    // Its back button returns to the function menu.
    jiShuYanJiuPanel->OnBackButtonClick();
    // The menu was closed on the way to the chooser, so the centre has to open it again here.
    EXPECT_TRUE(gongNengPanel->IsTopmost());
}

TEST_F(JiShuYanJiuTest, BelowTheGradeTheMenuRefusesAndTheCentreNeverOpens) {
    SetGrade(enYiYuanDengJi::YiJiBingDeng);
    // Goes to the menu by hand, because Open asserts that the centre appears, which is just what
    // must not happen at this grade.
    main->OnGongNengButtonClick();
    EXPECT_TRUE(gongNengPanel->jiShuYanJiuZhongXinButton->enabled());
    gongNengPanel->OnJiShuYanJiuZhongXinClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("医院等级达到<color=#ca8f43>一级乙等</color>后开放技术研发中心。"));
    EXPECT_FALSE(jiShuYanJiuPanel->IsOpen());
    EXPECT_EQ(gongNengPanel->zhongJiYanFaButton->label(), QStringLiteral("重疾研究"));
}

TEST_F(JiShuYanJiuTest, AResearchersDiscountIsInTheResearchOfferAndHisBonusInTheDaysIncome) {
    // A 本科 researcher: 2% off research levels up to his teaching title's, 2% more on diseases up to his
    // clinical title's.
    auto benKe = MuBans([](const YiSheng& y) {
        return y.ekeShi == enKeShi::NeiKe && y.xueLi == enXueLi::BenKe &&
               y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuYuanYiShi;
    });
    ASSERT_FALSE(benKe.empty());
    auto y = Hire(benKe[0]->ysId);
    y->isYanJiuYuan = true;
    main->OnKeShiClick();
    // Shows the detail box of 内科, the researcher's own department, whose offer is read next.
    keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
    keShiPanel->OnKeYanButtonClick();
    // The first project costs 10,000 undiscounted; 2% off leaves 9,800.
    EXPECT_TRUE(
        DialogText().startsWith(QStringLiteral("本次科研将花费<color=#ca8f43>9,800元（折扣2%）</color>")));
    // Declines the offer, so no project is started or charged before the day is played.
    Press(0);
    keShiPanel->OnBackButtonClick();

    AdvanceDays(1);
    AnswerDialogs();
    const TongJiLeiXing& day = GameDatas::tongJi->tongJi_Day->at(enKeShi::NeiKe);
    // Without a cured patient the loop below would check nothing and still pass.
    ASSERT_FALSE(day.at(enTongJiType::BingRenZhiYu).empty());
    for (const auto& [dengJi, n] : day.at(enTongJiType::BingRenZhiYu)) {
        // A 住院医师 reaches disease level 3, so levels 1 to 3 earn 2% more and higher ones the plain
        // amount.
        const float b = dengJi <= 3 ? 0.02f : 0.0f;
        // Uses float and cuts off the fraction. Sums in double or with rounding could differ by
        // one from the booked amount, and the comparison is exact.
        const auto expected = static_cast<std::int64_t>(
            (1.0f + b) * static_cast<float>(GameDatas::zhiYuShouYis.at(dengJi) * n));
        EXPECT_EQ(day.at(enTongJiType::ZhiYuShouYi).at(dengJi), expected) << dengJi;
    }
}

}  // namespace
}  // namespace jcyl
