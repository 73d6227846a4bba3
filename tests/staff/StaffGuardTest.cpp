// What a player cannot do stays undone: a bankrupt hospital pays for nothing and says why, and the
// handlers of a screen that is not shown (a second tap, a late signal) start nothing.
#include <functional>

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/PreKeShiYeQianItem.h"
#include "staff/MianShiPanel.h"
#include "staff/PreMianShiRenYuanItem.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "staff/SelectKeShiPanel.h"
#include "staff/StaffFixture.h"
#include "staff/ZhaoPinTypePanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {
namespace {

using testing::StaffFixture;

// Every test starts with one hired doctor for the personnel screen to act on. The case lambdas
// further down are not members, so they reach the protected gm and main only through the public
// accessors.
class StaffGuardTest : public StaffFixture {
  public:
    GameManager& Gm() { return *gm; }
    MainPanel& Main() { return *main; }
    // The personnel screen open on the doctor's detail.
    void OpenDetail() {
        gm->renYuanPanel->ShowPanel();
        for (PreKeShiYeQianItem* t : gm->renYuanPanel->keShiYeQianManager->keShiYeQianGoList)
            if (t->ekeShi == doctor->ekeShi) t->OnYeQianClick();
        // The doctor from SetUp is the only one hired, so his department's tab lists one row and
        // index 0 is him. A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(gm->renYuanPanel->renYuanGoList.size(), 1);
        gm->renYuanPanel->renYuanGoList[0]->OnButtonClick();
        ASSERT_TRUE(gm->renYuanPanel->xiangQingBk->visible());
    }

  protected:
    void SetUp() override {
        StaffFixture::SetUp();
        // Relies on the catalogue holding at least one NeiKe doctor, since front() needs a
        // non-empty list.
        doctor = Hire(MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::NeiKe; }).front()->ysId);
    }

    std::shared_ptr<YiSheng> doctor;
};

struct PoChanCase {
    const char* name;
    // Plays up to the answer that pays.
    std::function<void(StaffGuardTest&)> play;
};

// The fixture already derives from gtest's Test, so the parameter is mixed in through
// WithParamInterface. The leading :: is needed because plain testing would resolve to
// jcyl::testing here.
class StaffPoChanTest : public StaffGuardTest, public ::testing::WithParamInterface<PoChanCase> {};

TEST_P(StaffPoChanTest, ABankruptHospitalPaysNothingAndShowsItsBankruptcyInsteadOfTheRefusal) {
    GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    // Set after SetUp has hired the doctor and before the play; the funds themselves are not
    // touched.
    GameDatas::yiYuan->isPoChan = true;
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    // Summing the three entries lets one check serve all four cases, whichever entry a play would
    // book to.
    const std::int64_t ledger = GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhaoPinFeiYong")) +
                                GameDatas::tongGuanTongJi->GetValue(QStringLiteral("jieGuFeiYong")) +
                                GameDatas::tongGuanTongJi->GetValue(QStringLiteral("peiYangFeiYong"));
    GetParam().play(*this);
    // Each play stops with its question still open; this is the answer that would pay.
    Press(1);

    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("该医院已经宣布破产！\r\n")));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("留在此处"), QStringLiteral("返回存档")}));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhaoPinFeiYong")) +
                  GameDatas::tongGuanTongJi->GetValue(QStringLiteral("jieGuFeiYong")) +
                  GameDatas::tongGuanTongJi->GetValue(QStringLiteral("peiYangFeiYong")),
              ledger);
    // The head-hunter case stores a start date during its play, so this also depends on the
    // ZhaoPinOver call that ends it.
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.count(doctor->ysId), 1u);
    EXPECT_FALSE(doctor->IsPeiYang());
    // Button 0 is 留在此处, which closes the notice and stays in the hospital.
    Press(0);
    EXPECT_FALSE(DialogOpen());
}

// The last lambda turns each case's name into part of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Staff, StaffPoChanTest,
    ::testing::Values(PoChanCase{"Recruitment",
                                 [](StaffGuardTest& game) {
                                     game.Main().OnZhaoPinClick();
                                     game.Gm().zhaoPinTypePanel->OnZhaoPinButtonClick(1);
                                 }},
                      PoChanCase{"HeadHunterFee",
                                 [](StaffGuardTest& game) {
                                     // Start date and candidates are written straight into
                                     // GameDatas, so the interview has people to show without a
                                     // recruitment being paid for or days passing. Both must be in
                                     // place before the panel is shown.
                                     GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::LieTouZhaoPin,
                                                                         enKeShi::WaiKe);
                                     GameDatas::DoAddMianShiYiShengList(enZhaoPinType::LieTouZhaoPin,
                                                                        enKeShi::WaiKe);
                                     game.Gm().mianShiPanel->ShowPanel();
                                     ASSERT_FALSE(game.Gm().mianShiPanel->mianShiRenYuanItemList.isEmpty());
                                     game.Gm().mianShiPanel->mianShiRenYuanItemList[0]->OnItemClick();
                                     game.Gm().mianShiPanel->OnPinYongClick();
                                     // Nobody joins; the recruitment as such is left as it stood.
                                     GameDatas::ZhaoPinOver();
                                 }},
                      PoChanCase{"Dismissal",
                                 [](StaffGuardTest& game) {
                                     game.OpenDetail();
                                     // Only asks; the dismissal itself waits for the Press(1) in
                                     // the test body.
                                     game.Gm().renYuanPanel->OnJieGuButtonClick();
                                 }},
                      PoChanCase{"Training",
                                 [](StaffGuardTest& game) {
                                     game.OpenDetail();
                                     game.Gm().renYuanPanel->OnPeiYangButtonClick();
                                 }}),
    [](const ::testing::TestParamInfo<PoChanCase>& c) { return std::string(c.param.name); });

TEST_F(StaffGuardTest, ABankruptHospitalStillTakesMoneyIn) {
    GameDatas::yiYuan->isPoChan = true;
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    // The bankruptcy flag blocks spending, not income: the call succeeds and the funds rise by
    // exactly 500.
    EXPECT_TRUE(gm->DoChangeYiYuanZiJin(500, enTongGuanTongJiZiJinType::zhiYuShouYi));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin + 500);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(StaffGuardTest, ASecondTapOnAKindFindsItsScreenClosedBehindTheFirstKindsQuestion) {
    main->OnZhaoPinClick();
    ZhaoPinTypePanel& kinds = *gm->zhaoPinTypePanel;
    kinds.OnZhaoPinButtonClick(1);
    const QString question = DialogText();
    // The first kind's question is still open, and its unchanged text shows that kind 3 did not
    // replace it with its own.
    kinds.OnZhaoPinButtonClick(3);
    EXPECT_EQ(DialogText(), question);
    // Accepts the social recruitment, then dismisses the notice that follows.
    Press(1);
    Press(0);
    // An ASSERT, because the late taps below mean something only while this recruitment runs.
    ASSERT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::SheHuiZhaoPin);

    // A late tap while the social recruitment runs starts no head-hunter over it.
    kinds.OnZhaoPinButtonClick(3);
    EXPECT_FALSE(DialogOpen());
    // The department handler is called directly as well, so the guard is tested at this step too
    // and not just at the choice of kind.
    gm->selectKeShiPanel->OnKeShiButtonClick(2);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::SheHuiZhaoPin);
    // A head-hunter recruitment carries a department, as in the HeadHunterFee case; NULL_ shows
    // that the late choice was not stored.
    EXPECT_EQ(GameDatas::GetZhaoPinKeShi(), enKeShi::NULL_);
}

TEST_F(StaffGuardTest, ThePersonnelButtonsOfAClosedScreenDoNothing) {
    // Opening the detail first gives the buttons a selected doctor, so that their doing nothing
    // afterwards comes from the closed screen and not from an empty selection.
    OpenDetail();
    gm->renYuanPanel->OnBackButtonClick();
    const std::int64_t ziJin = GameDatas::yiYuan->yiYuanZiJin;
    const bool zuoZhen = doctor->isZuoZhen;
    gm->renYuanPanel->OnJieGuButtonClick();
    gm->renYuanPanel->OnPeiYangButtonClick();
    gm->renYuanPanel->OnJieZhenButtonClick();
    EXPECT_FALSE(DialogOpen());
    // The duty button acts at once without a question, so the dialog check above would not notice
    // it; the flag has to be compared.
    EXPECT_EQ(doctor->isZuoZhen, zuoZhen);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, ziJin);
}

}  // namespace
}  // namespace jcyl
