// Recruitment and interviews as the director plays them: the kind choice with its costs, the head-hunter's
// department, the arrival of candidates, hiring, rejecting and ending early, and the main screen's hint.
#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"
#include "staff/MianShiPanel.h"
#include "staff/PreMianShiRenYuanItem.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/StaffFixture.h"
#include "staff/ZhaoPinTypePanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

using testing::StaffFixture;

class ZhaoPinTest : public StaffFixture {
  protected:
    // Returns a reference, so a test can set the funds as well as read them.
    std::int64_t& ZiJin() { return GameDatas::yiYuan->yiYuanZiJin; }
    // Recruitment costs are kept in the statistics as negative amounts: spending 1,600,000 gives
    // -1600000.
    std::int64_t ZhaoPinFeiYong() const {
        return GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhaoPinFeiYong"));
    }
    // Candidates waiting in a running recruitment, the interview screen open on them.
    void WaitingCandidates(enZhaoPinType type, enKeShi keShi = enKeShi::NULL_) {
        // The guide is ended first, because its step changes the batch size and a batch that
        // arrives during it ends the recruitment.
        GameDatas::currentZhiDao = enZhiDao::End;
        GameDatas::SaveZhaoPinStartDateTime(type, keShi);
        GameDatas::DoAddMianShiYiShengList(type, keShi);
        // A failed ASSERT leaves only this helper, not the test that called it, but the failure is
        // still recorded.
        ASSERT_FALSE(GameDatas::GetCurrentMianShiYiShengList().empty());
        // The screen is opened last, when the candidates it has to show are already waiting.
        gm->mianShiPanel->ShowPanel();
    }
    // Looked up anew at each call, because the list changes as candidates are opened and hired.
    // value() gives a null pointer for an index out of range.
    PreMianShiRenYuanItem* Item(int i) { return gm->mianShiPanel->mianShiRenYuanItemList.value(i); }
};

TEST_F(ZhaoPinTest, TheRecruitmentButtonOffersTheKindsWithTheirCostsAtTheGrade) {
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::ErJiJiaDeng;
    // Enough for the elite kind with a remainder to check: 2,000,000 - 1,600,000 = 400,000.
    ZiJin() = 2000000;
    main->OnZhaoPinClick();
    ASSERT_TRUE(gm->zhaoPinTypePanel->IsOpen());
    EXPECT_TRUE(gm->zhaoPinTypePanel->zhaoPinTypeTextList[1]->text().contains(QStringLiteral("1,600,000元")));

    // Buttons are numbered from 1 and the text list from 0, so button 2 belongs to the text at
    // index 1 checked above.
    gm->zhaoPinTypePanel->OnZhaoPinButtonClick(2);
    EXPECT_FALSE(gm->zhaoPinTypePanel->IsOpen());
    EXPECT_EQ(DialogText(), QStringLiteral("组织一次名校招聘，持续时间<color=#ca8f43>90天</color>，需要花费"
                                           "<color=#ca8f43>1,600,000元</color>人民币！"));
    // The order fixes what Press means here: 0 cancels and 1 confirms. The funds are charged only
    // after the confirmation.
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("取  消"), QStringLiteral("确  定")}));
    Press(1);
    EXPECT_EQ(ZiJin(), 400000);
    EXPECT_EQ(ZhaoPinFeiYong(), -1600000);
    EXPECT_EQ(DialogText(), QStringLiteral("成功发布名校招聘信息，请注意面试人员信息！"));
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::XiaoYuanZhaoPin);
    // The start is the hospital's own date, not the device's, and the remaining days count from
    // it. On the day of the start all 90 are left.
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), GameDatas::yiYuan->yiYuanDateTimeNow);
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("招聘中\r\n剩余90天"));
    Press(0);

    // While it runs the button leads to the interviews.
    main->OnZhaoPinClick();
    EXPECT_TRUE(gm->mianShiPanel->IsOpen());
    // No day has passed, so nobody has applied yet and the screen shows its empty text instead of
    // items.
    EXPECT_TRUE(gm->mianShiPanel->mianShiRenYuanItemList.isEmpty());
    EXPECT_TRUE(gm->mianShiPanel->kongBaiText->visible());
}

TEST_F(ZhaoPinTest, APaidRecruitmentThatTheFundsCannotCoverIsRefusedAndNothingIsStored) {
    ZiJin() = 9999;
    main->OnZhaoPinClick();
    gm->zhaoPinTypePanel->OnZhaoPinButtonClick(1);
    // The question comes even when the money is short. The funds are compared only once the player
    // confirms.
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("资金不足，无法进行招聘！"));
    EXPECT_EQ(ZiJin(), 9999);
    // kMinDate as the start date means that no recruitment is running.
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_TRUE(ZhaoPinTiShi().isEmpty());
}

TEST_F(ZhaoPinTest, TheHeadHunterAsksForADepartmentAndCostsNothingUpFront) {
    // One hired doctor gives the department list a count other than zero to show.
    Hire(MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::ErKe; }).front()->ysId);
    main->OnZhaoPinClick();
    gm->zhaoPinTypePanel->OnZhaoPinButtonClick(3);
    EXPECT_EQ(DialogText(),
              QStringLiteral("委托知名猎头进行招聘，可指定招聘科室，持续时间<color=#ca8f43>30天</color>，"
                             "每聘用一位员工，需要支付该员工月薪<color=#ca8f43>5倍</color>的猎头费用！"));
    Press(1);
    SelectKeShiPanel* keShiPanel = gm->selectKeShiPanel;
    ASSERT_TRUE(keShiPanel->IsOpen());
    EXPECT_EQ(keShiPanel->titleText->text(), QStringLiteral("选择招聘科室"));
    EXPECT_EQ(keShiPanel->keShiButtonTextList[2]->text(),
              QStringLiteral("<color=#dcd7bb>儿科:<color=#50ff3e>1</color>人</color>"));
    // Button 3 goes with the text at index 2, the department whose count was just checked.
    keShiPanel->OnKeShiButtonClick(3);
    EXPECT_FALSE(keShiPanel->IsOpen());
    EXPECT_EQ(DialogText(), QStringLiteral("成功发布猎头招聘信息，请注意面试人员信息！"));
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::LieTouZhaoPin);
    EXPECT_EQ(GameDatas::GetZhaoPinKeShi(), enKeShi::ErKe);
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("招聘中\r\n剩余30天"));
    // The starting funds are untouched, since this kind is paid for at each hiring.
    EXPECT_EQ(ZiJin(), GameDatas::ChuShiYiYuanZiJin);
}

TEST_F(ZhaoPinTest, DuringTheGuideTheFirstOrdinaryDayBringsTheBatchAndEndsTheRecruitment) {
    main->OnZhaoPinClick();
    gm->zhaoPinTypePanel->OnZhaoPinButtonClick(1);
    Press(1);
    Press(0);
    // The guide is left at its starting step here, so one day is enough and no chance is involved.
    AdvanceDays(1);
    ASSERT_TRUE(gm->mianShiPanel->IsOpen());
    EXPECT_EQ(gm->mianShiPanel->mianShiRenYuanItemList.size(), 4);
    // The recruitment is over while its four candidates still wait. The hint therefore asks for
    // interviews and says the recruitment has ended, instead of counting days.
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("请面试\r\n招聘结束"));
}

TEST_F(ZhaoPinTest, AfterTheGuideABatchArrivesByChanceAndNoneWhileCandidatesWait) {
    GameDatas::currentZhiDao = enZhiDao::End;
    GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    YiYuanShiJianManager& manager = *gm->yiYuanShiJianManager;
    int misses = 0;
    // The check is called directly and the clock stands still, so the hint below still shows the
    // full 60 days. The limit of 500 keeps a check that never succeeds from looping for ever.
    while (!manager.DoMianShiCheck())
        ASSERT_LT(++misses, 500);
    EXPECT_GT(misses, 0);  // one chance in ten a day
    EXPECT_TRUE(gm->mianShiPanel->IsOpen());
    // Unlike during the guide, the arrival of a batch leaves the recruitment running.
    EXPECT_NE(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("请面试\r\n剩余60天"));
    // At one chance in ten, a hundred misses in a row would happen about once in 38,000 runs, so
    // this shows that waiting candidates block a new batch.
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(manager.DoMianShiCheck());
}

TEST_F(ZhaoPinTest, HiringTheLastCandidateClosesTheScreenAndTheRecruitmentGoesOn) {
    WaitingCandidates(enZhaoPinType::SheHuiZhaoPin);
    MianShiPanel* panel = gm->mianShiPanel;
    const int n = panel->mianShiRenYuanItemList.size();
    for (int i = 0; i < n; ++i) {
        const int ysId = Item(0)->YsId();
        Item(0)->OnItemClick();
        ASSERT_TRUE(panel->xiangQingBk->visible());
        EXPECT_EQ(panel->mianShiRenYuanItemList.size(), 1);
        EXPECT_EQ(panel->zhiYuLvText->text().split(QStringLiteral("\r\n")).size(), 10);
        panel->OnPinYongClick();
        const auto hired = GameDatas::yiYuan->playerYiShengs.find(ysId);
        ASSERT_NE(hired, GameDatas::yiYuan->playerYiShengs.end());
        EXPECT_TRUE(hired->second->isZuoZhen);
        EXPECT_FALSE(hired->second->isLieTouZhaoPin);
        // The hire is confirmed by a toast naming the doctor.
        EXPECT_TRUE(gm->movePromptPanel->visible());
        EXPECT_EQ(gm->movePromptPanel->promptText->text(), QStringLiteral("<color=#93f279>成功聘用") +
                                                               hired->second->renYuanName +
                                                               QStringLiteral("医生</color>"));
        if (i + 1 < n) {
            EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("请面试\r\n剩余60天"));
        }
    }
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("招聘中\r\n剩余60天"));
    EXPECT_EQ(static_cast<int>(GameDatas::yiYuan->playerYiShengs.size()), n);
    EXPECT_EQ(ZiJin(), GameDatas::ChuShiYiYuanZiJin);
}

TEST_F(ZhaoPinTest, TheHeadHunterFeeIsFiveSalariesOfTheHeadHuntedAndIsPaidAtHiring) {
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::SanJiBingDeng;
    WaitingCandidates(enZhaoPinType::LieTouZhaoPin, enKeShi::WaiKe);
    // The shared pointer keeps the doctor readable after he has left the waiting list.
    const std::shared_ptr<YiSheng> candidate = Item(0)->yiSheng;
    // Five months of the head-hunted salary, which is 1.5 × the market salary of the title (10,000,
    // 30,000, 100,000); at this grade the head-hunter brings no 住院医师.
    struct Fee {
        enLinChuangZhiCheng title;
        std::int64_t fee;
        const char* shown;
    };
    // Worked for the first row: 10,000 × 1.5 = 15,000 a month, times 5 is 75,000. The draw is
    // random, so the row is chosen by the title of the candidate who came.
    const Fee fees[] = {{enLinChuangZhiCheng::ZhuZhiYiShi, 75000, "75,000"},
                        {enLinChuangZhiCheng::FuZhuRenYiShi, 225000, "225,000"},
                        {enLinChuangZhiCheng::ZhuRenYiShi, 750000, "750,000"}};
    const Fee* expected = nullptr;
    for (const Fee& f : fees)
        if (f.title == candidate->linChuangZhiCheng) expected = &f;
    // Fails if the title is none of the three, before the pointer is used.
    ASSERT_NE(expected, nullptr);
    const std::int64_t fee = expected->fee;
    EXPECT_TRUE(candidate->isLieTouZhaoPin);
    Item(0)->OnItemClick();

    // One yuan short is the nearest case that must be refused.
    ZiJin() = fee - 1;
    gm->mianShiPanel->OnPinYongClick();
    EXPECT_EQ(DialogText(), QStringLiteral("需要支付<color=#ca8f43>") + QString::fromUtf8(expected->shown) +
                                QStringLiteral("元</color>人民币作为猎头费用，是否确认聘用？"));
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("资金不足以支付猎头费用，无法进行聘用！"));
    Press(0);
    EXPECT_TRUE(GameDatas::yiYuan->playerYiShengs.empty());
    // A refused hiring changes nothing: the candidate goes on waiting, so the same button can be
    // tried again below.
    EXPECT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), 1u);

    // Funds equal to the fee are enough and leave exactly 0.
    ZiJin() = fee;
    gm->mianShiPanel->OnPinYongClick();
    Press(1);
    EXPECT_EQ(ZiJin(), 0);
    EXPECT_EQ(ZhaoPinFeiYong(), -fee);
    ASSERT_EQ(GameDatas::yiYuan->playerYiShengs.count(candidate->ysId), 1u);
    // The mark has to survive the hiring, so that the employee is still known as head-hunted.
    EXPECT_TRUE(GameDatas::yiYuan->playerYiShengs.at(candidate->ysId)->isLieTouZhaoPin);
    EXPECT_FALSE(gm->mianShiPanel->IsOpen());
}

TEST_F(ZhaoPinTest, RejectingAllKeepsTheRecruitmentAndEndingEarlyEndsIt) {
    WaitingCandidates(enZhaoPinType::SheHuiZhaoPin);
    gm->mianShiPanel->OnXieJueSuoYouButtonClick();
    EXPECT_FALSE(gm->mianShiPanel->IsOpen());
    EXPECT_TRUE(GameDatas::GetCurrentMianShiYiShengList().empty());
    // Rejecting empties the waiting list but keeps the start date, so the recruitment can still
    // bring another batch.
    EXPECT_NE(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("招聘中\r\n剩余60天"));

    // A new batch is put in directly, without waiting for chance, so that there are candidates
    // when the recruitment is ended early.
    GameDatas::DoAddMianShiYiShengList(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    main->OnZhaoPinClick();
    gm->mianShiPanel->OnTiQianJieShuZhaoPinClick();
    // The screen closes before the question is answered. After cancelling, it has to be opened
    // again from the main screen.
    EXPECT_FALSE(gm->mianShiPanel->IsOpen());
    EXPECT_EQ(DialogText(), QStringLiteral("确认提前结束本次招聘？"));
    Press(0);
    EXPECT_NE(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    main->OnZhaoPinClick();
    gm->mianShiPanel->OnTiQianJieShuZhaoPinClick();
    Press(1);
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_TRUE(GameDatas::GetCurrentMianShiYiShengList().empty());
    EXPECT_TRUE(ZhaoPinTiShi().isEmpty());
    // With nothing running, the same button leads to the choice of kinds again instead of the
    // interviews.
    main->OnZhaoPinClick();
    EXPECT_TRUE(gm->zhaoPinTypePanel->IsOpen());
}

TEST_F(ZhaoPinTest, TheClockEndsARecruitmentWhoseTimeIsUp) {
    GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::LieTouZhaoPin, enKeShi::NeiKe);
    // The head-hunter's time is 30 days, so at day 29 one is left. At day 30 none is, and the
    // refresh clears the recruitment and its hint.
    GameDatas::yiYuan->yiYuanCunHuoDay = 29;
    // The returned date is not used. The call brings the hospital's current date in line with the
    // day count just set, and the refresh then works from that date.
    GameDatas::yiYuan->GetYiYuanDateTimeNow();
    gm->yiYuanShiJianManager->RefreshZhaoPinXinXi();
    EXPECT_EQ(ZhaoPinTiShi(), QStringLiteral("招聘中\r\n剩余1天"));
    GameDatas::yiYuan->yiYuanCunHuoDay = 30;
    GameDatas::yiYuan->GetYiYuanDateTimeNow();
    gm->yiYuanShiJianManager->RefreshZhaoPinXinXi();
    EXPECT_TRUE(ZhaoPinTiShi().isEmpty());
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
}

TEST_F(ZhaoPinTest, ACandidateIsMarkedHigherOnlyAgainstADepartmentWithLowerDoctors) {
    // The last argument is compared with the result of the education test: true asks for
    // ZhongZhuan, false for any other education.
    auto pick = [](enKeShi keShi, enLinChuangZhiCheng lc, enJiaoXueZhiCheng jx, bool zhongZhuan) {
        return MuBans([=](const YiSheng& y) {
            return y.ekeShi == keShi && y.linChuangZhiCheng == lc && y.jiaoXueZhiCheng == jx &&
                   (y.xueLi == enXueLi::ZhongZhuan) == zhongZhuan;
        });
    };
    const auto lower =
        pick(enKeShi::NeiKe, enLinChuangZhiCheng::ZhuYuanYiShi, enJiaoXueZhiCheng::NULL_, true);
    const auto neiKe =
        pick(enKeShi::NeiKe, enLinChuangZhiCheng::ZhuZhiYiShi, enJiaoXueZhiCheng::JiangShi, false);
    const auto waiKe =
        pick(enKeShi::WaiKe, enLinChuangZhiCheng::ZhuZhiYiShi, enJiaoXueZhiCheng::JiangShi, false);
    ASSERT_FALSE(lower.empty() || neiKe.empty() || waiKe.empty());
    // Only NeiKe gets a doctor, and he is lower in clinical title, teaching title and education.
    // WaiKe stays empty, so its candidate has nobody to be higher than.
    Hire(lower.front()->ysId);
    const QString gao = QStringLiteral("<color=#00ff00>(高)</color>");
    // Both candidates have the same titles and differ in department, so the mark can come only
    // from the comparison with the doctors there. The empty string adds nothing to the expected
    // texts.
    for (const auto& [candidate, mark] :
         {std::pair{neiKe.front(), gao}, std::pair{waiKe.front(), QString()}}) {
        PreMianShiRenYuanItem item(gm->mianShiPanel);
        item.SetYiShengData(candidate);
        EXPECT_EQ(item.renYuanNameText->text(), candidate->renYuanName + QStringLiteral("-") +
                                                    QString::number(candidate->renYuanAge) +
                                                    QStringLiteral("岁"));
        EXPECT_EQ(item.leftValueText->text(), QStringLiteral("主治医师") + mark + QStringLiteral("\r\n讲师") +
                                                  mark + QStringLiteral("\r\n") +
                                                  CommonDefine::NumberToString(candidate->GetYiShengXinZi()) +
                                                  QStringLiteral("元/月"));
        // The education carries the mark like the two titles, while the salary and the department
        // do not.
        EXPECT_EQ(item.rightValueText->text(), CommonDefine::GetEnumDescription(candidate->xueLi) + mark +
                                                   QStringLiteral("\r\n") +
                                                   CommonDefine::GetEnumDescription(candidate->ekeShi));
    }
}

}  // namespace
}  // namespace jcyl
