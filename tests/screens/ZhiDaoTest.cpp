// The beginner's guide in the composed game: the twenty steps shown one at a time as their targets come on
// screen, completed by the target's own handler or the overlay, the 7-8 loop over the seven candidates, the
// skip question, leaving and reopening, time frozen only while a step shows, and the overlay and finger
// following a target the window reports moving.
#include "screens/ZhiDaoPanel.h"

#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <set>

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/KeShiPanel.h"
#include "operations/PreKeShiItem.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/ViewGeometry.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/MainPanel.h"
#include "screens/PreZhiDaoItem.h"
#include "staff/MianShiPanel.h"
#include "staff/PreMianShiRenYuanItem.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"
#include "staff/ZhaoPinTypePanel.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using Z = enZhiDao;

const QString kWanCheng = QStringLiteral(
    "新手指导完成，<color=#ca8f43>如果你还是一脸懵逼，那就点击左上方的目标按钮，跟着主线任务走总没错的！</"
    "color>");
const QString kXuYao = QStringLiteral(
    "院长大人，为了帮助您快速进入角色，我们为您准备了<color=#ca8f43>新手引导</color>，请选择是否需要？");

// Where a pretend window draws elements; a test moves them.
struct FakeGeometry : platform::ViewGeometry {
    bool Find(const QObject* element, platform::ViewRect* rect) const override {
        auto it = rects.find(element);
        if (it == rects.end()) return false;
        *rect = *it;
        return true;
    }
    QHash<const QObject*, platform::ViewRect> rects;
};

class ZhiDaoTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameDatas::UpgradeCunDangVersion();
        gm = GameManager::gameManagerInsta;
        main = gm->mainPanelView;
        zhiDao = gm->zhiDaoPanel;
        Found(0);
    }
    void TearDown() override {
        platform::Platform::viewGeometry = nullptr;
        GameFixture::TearDown();
    }

    // Founds a hospital in the slot as the save slot screen does, and opens it.
    void Found(int slot) {
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(slot, QStringLiteral("测试医院"), false);
        ASSERT_TRUE(gm->StartGame(slot));
    }
    void Reopen(int slot) {
        main->DoTuiChuCunDang();
        ASSERT_TRUE(gm->StartGame(slot));
    }
    void Frame() { AdvanceSeconds(1.0 / 60); }
    // The step shown now; 0 when none is.
    int Shown() const { return zhiDao->CurrentItem() ? zhiDao->CurrentItem()->ZhiDaoValue() : 0; }
    int Step() const { return static_cast<int>(GameDatas::currentZhiDao); }

    // Presses the target of the shown step by its own handler, as the views and the driver call it; the
    // overlay for a tap-anywhere step.
    void PressTarget() {
        switch (static_cast<Z>(Shown())) {
            case Z::DianJiZhaoPinAnNiu:
                main->OnZhaoPinClick();
                break;
            case Z::XuanZeSheHuiZhaoPin:
                gm->zhaoPinTypePanel->OnZhaoPinButtonClick(1);
                break;
            case Z::ZhaoPinQueDing:
            case Z::CloseMuBiao:
            case Z::QueDingKeYan:
                Press(1);
                break;
            case Z::XuanZeMianShi:
                gm->mianShiPanel->mianShiRenYuanItemList[0]->OnItemClick();
                break;
            case Z::PinYongMianShi:
                gm->mianShiPanel->OnPinYongClick();
                break;
            case Z::DaKaiMenZhen:
                main->OnRenYuanClick();
                break;
            case Z::ChaKanMenZhenYiSheng:
                gm->renYuanPanel->renYuanGoList[0]->OnButtonClick();
                break;
            case Z::CloseMenZhen:
                gm->renYuanPanel->OnBackButtonClick();
                break;
            case Z::DaKaiMuBiao:
                main->OnMuBiaoButtonClick();
                break;
            case Z::DaKaiKeShi:
                main->OnKeShiClick();
                break;
            case Z::ChaKanKeShi:
                gm->keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
                break;
            case Z::KeYan:
                gm->keShiPanel->OnKeYanButtonClick();
                break;
            case Z::CloseKeShiPanel:
                gm->keShiPanel->OnBackButtonClick();
                break;
            default:
                zhiDao->OnZhiDaoButtonClick();
                break;
        }
    }
    // Plays the guide from the shown step to `last`, the notice of the recruitment answered and the day
    // of the candidates waited for on the way.
    void FollowTo(Z last) {
        for (int guard = 0; guard < 200 && Step() <= static_cast<int>(last); ++guard) {
            Frame();
            if (Shown() == 0 && DialogText().startsWith(QStringLiteral("成功发布"))) Press(0);
            if (Shown() == 0 && Step() == static_cast<int>(Z::XuanZeMianShi) && !gm->mianShiPanel->IsOpen())
                AdvanceDays(1);
            if (Shown() != 0) PressTarget();
        }
    }

    GameManager* gm = nullptr;
    MainPanel* main = nullptr;
    ZhiDaoPanel* zhiDao = nullptr;
};

TEST_F(ZhiDaoTest, AFirstHospitalIsLedThroughTheTwentyStepsToTheCompletionText) {
    EXPECT_FALSE(DialogOpen());  // no skip question on a device that never finished the guide
    std::vector<int> shown;
    std::set<enKeShi> hired;
    for (int guard = 0; guard < 200 && Step() != static_cast<int>(Z::End); ++guard) {
        Frame();
        if (Shown() == 0) {
            if (DialogText().startsWith(QStringLiteral("成功发布"))) Press(0);
            if (Step() == static_cast<int>(Z::XuanZeMianShi) && !gm->mianShiPanel->IsOpen()) {
                // The notice answered, the next ordinary day brings one candidate of each department.
                AdvanceDays(1);
                ASSERT_TRUE(gm->mianShiPanel->IsOpen());
                const auto candidates = GameDatas::GetCurrentMianShiYiShengList();
                ASSERT_EQ(candidates.size(), 7u);
                std::set<enKeShi> keShis;
                for (const auto& y : candidates)
                    keShis.insert(y->ekeShi);
                EXPECT_EQ(keShis.size(), 7u);
                EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
            }
            continue;
        }
        // A shown step freezes time, and its item is the one of the saved step.
        EXPECT_TRUE(gm->yiYuanShiJianManager->isZanTingShiJian);
        EXPECT_EQ(Shown(), Step());
        EXPECT_TRUE(zhiDao->IsOpen());
        shown.push_back(Shown());
        if (Shown() == static_cast<int>(Z::PinYongMianShi))
            hired.insert(gm->mianShiPanel->currentXiangQingYiSheng->ekeShi);
        PressTarget();
        EXPECT_EQ(Shown(), 0);
    }
    ASSERT_EQ(Step(), static_cast<int>(Z::End));
    // Steps 7 and 8 come once per candidate.
    std::vector<int> expected = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i)
        expected.insert(expected.end(), {7, 8});
    for (int i = 9; i <= 20; ++i)
        expected.push_back(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(hired.size(), 7u);
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.size(), 7u);
    EXPECT_TRUE(GameDatas::yiYuan->playerkeShis.at(enKeShi::NeiKe)->IsKeYan());
    EXPECT_EQ(DialogText(), kWanCheng);
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    EXPECT_TRUE(GameDatas::IsWanChengXinShouZhiDao());
    EXPECT_EQ(app->store->GetString(QStringLiteral("0currentZhiDaoKey")), QStringLiteral("End"));
    Press(0);
    Frame();
    EXPECT_EQ(zhiDao->WatcherCount(), 0);
    EXPECT_FALSE(zhiDao->IsOpen());
}

TEST_F(ZhiDaoTest, TheOverlayPressesWhatTheTargetDoesAndOnlyOnceAFrame) {
    Frame();
    ASSERT_EQ(Shown(), 1);
    // The overlay of a step with a button is the button: it opens the recruitment kinds.
    zhiDao->OnZhiDaoButtonClick();
    EXPECT_TRUE(gm->zhaoPinTypePanel->IsOpen());
    EXPECT_EQ(Step(), 2);
    // Pressed again before the next frame, the target only does its own work.
    main->OnZhaoPinClick();
    zhiDao->OnZhiDaoButtonClick();
    EXPECT_EQ(Step(), 2);
    Frame();
    ASSERT_EQ(Shown(), 2);
    // A tap-anywhere step: the overlay covers the screen and the description has no handler.
    EXPECT_EQ(zhiDao->zhiDaoButton->width(), ZhiDaoPanel::kQuanPingWidth);
    EXPECT_EQ(zhiDao->zhiDaoButton->height(), ZhiDaoPanel::kQuanPingHeight);
    EXPECT_FALSE(zhiDao->CurrentItem()->clickButtonGo->carriesButton());
    zhiDao->OnZhiDaoButtonClick();
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(gm->zhaoPinTypePanel->IsOpen());
}

TEST_F(ZhiDaoTest, AStepWaitsWhileTheGameRunsAndFreezesTimeOnlyWhileShown) {
    FollowTo(Z::ZhaoPinQueDing);
    ASSERT_EQ(Step(), static_cast<int>(Z::XuanZeMianShi));
    // The notice of the recruitment is open; no step shows over it.
    Frame();
    EXPECT_EQ(Shown(), 0);
    Press(0);
    // Step 7 waits for its candidates while the days run.
    const int day = GameDatas::yiYuan->yiYuanCunHuoDay;
    GameDatas::ClearCurrentMianShiYiShengList();
    GameDatas::ZhaoPinOver();
    AdvanceDays(3);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanCunHuoDay, day + 3);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(zhiDao->IsOpen());
    // A waiting candidate on an open interview screen brings the step, and time stands still.
    GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::SheHuiZhaoPin, enKeShi::NULL_);
    AdvanceDays(1);
    ASSERT_TRUE(gm->mianShiPanel->IsOpen());
    Frame();
    EXPECT_EQ(Shown(), static_cast<int>(Z::XuanZeMianShi));
    // Closed under the mask (as only a test can), the screen takes the step's target with it.
    gm->mianShiPanel->OnBackButtonClick();
    Frame();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(zhiDao->IsOpen());
    EXPECT_FALSE(gm->yiYuanShiJianManager->isZanTingShiJian);
}

TEST_F(ZhiDaoTest, HiringTheLastCandidateMovesOnAndHiringWithOthersLeftChoosesAgain) {
    FollowTo(Z::XuanZeMianShi);
    ASSERT_EQ(Step(), static_cast<int>(Z::PinYongMianShi));
    ASSERT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), 7u);
    Frame();
    ASSERT_EQ(Shown(), static_cast<int>(Z::PinYongMianShi));
    PressTarget();
    EXPECT_EQ(Step(), static_cast<int>(Z::XuanZeMianShi));
    EXPECT_EQ(app->store->GetString(QStringLiteral("0currentZhiDaoKey")), QStringLiteral("XuanZeMianShi"));
    // One candidate left: hiring him leads to the personnel button.
    while (GameDatas::GetCurrentMianShiYiShengList().size() > 1)
        gm->mianShiPanel->mianShiRenYuanItemList[0]->OnItemClick(), gm->mianShiPanel->OnXieJueClick();
    Frame();
    ASSERT_EQ(Shown(), static_cast<int>(Z::XuanZeMianShi));
    PressTarget();
    Frame();
    ASSERT_EQ(Shown(), static_cast<int>(Z::PinYongMianShi));
    PressTarget();
    EXPECT_FALSE(gm->mianShiPanel->IsOpen());
    EXPECT_EQ(Step(), static_cast<int>(Z::DaKaiMenZhen));
    Frame();
    EXPECT_EQ(Shown(), static_cast<int>(Z::DaKaiMenZhen));
}

TEST_F(ZhiDaoTest, TheDialogsButtonAdvancesOnlyTheStepItIsShownFor) {
    FollowTo(Z::ZhaoPinQueDing);
    ASSERT_EQ(Step(), static_cast<int>(Z::XuanZeMianShi));
    // Button 1 of every later dialog is the same element; it no longer completes anything.
    Press(0);
    main->OnMuBiaoButtonClick();
    Press(1);
    EXPECT_EQ(Step(), static_cast<int>(Z::XuanZeMianShi));
    EXPECT_FALSE(gm->selectPanel->buttonTextList1[1]->clickEvent()->HasListeners());
    EXPECT_FALSE(zhiDao->zhiDaoButton->clickEvent()->HasListeners());
}

TEST_F(ZhiDaoTest, ReopenedAtADialogStepTheGuideGoesBackToItsOpenerAndAnotherQuestionIsAnsweredFreely) {
    // Each dialog step in its own slot; the step before it opens its dialog.
    const Z steps[] = {Z::ZhaoPinQueDing, Z::CloseMuBiao, Z::QueDingKeYan};
    int slot = 0;
    for (const Z step : steps) {
        SCOPED_TRACE(EnumName(step).toStdString());
        const Z opener = static_cast<Z>(static_cast<int>(step) - 1);
        if (slot > 0) Found(slot);
        FollowTo(opener);
        Frame();
        ASSERT_EQ(Shown(), static_cast<int>(step));
        for (const int button : {0, 1}) {
            // The game is left with the step's dialog open and the logistics budget waiting.
            GameDatas::yiYuan->daiChuLiShiJian = enDaiChuLiShiJian::HouQinYuSuan;
            GameDatas::SaveYiYuanData();
            Restart();
            gm = GameManager::gameManagerInsta;
            main = gm->mainPanelView;
            zhiDao = gm->zhiDaoPanel;
            ASSERT_TRUE(gm->StartGame(slot));
            ASSERT_TRUE(DialogText().startsWith(QStringLiteral("院长大人，后勤部提交了本年的年度预算")));
            Frame();
            // No step lies on the budget: both its answers are free, and neither counts as the step.
            EXPECT_EQ(Shown(), 0);
            EXPECT_EQ(Step(), static_cast<int>(opener));
            QString error;
            EXPECT_TRUE(ObjectRegistry::CheckTap({gm->selectPanel, "OnButtonClick", {1 - button}}, &error));
            Press(button);
            EXPECT_EQ(GameDatas::yiYuan->isHouQin, button == 1);
            Press(0);
            Frame();
            EXPECT_EQ(Step(), static_cast<int>(opener));
            EXPECT_EQ(app->store->GetString(QString::number(slot) + QStringLiteral("currentZhiDaoKey")),
                      EnumName(step));
        }
        // The opener shows once its screen is open, and its press brings the step back on its own dialog.
        if (opener == Z::XuanZeSheHuiZhaoPin) main->OnZhaoPinClick();
        if (opener == Z::KeYan) {
            main->OnKeShiClick();
            gm->keShiPanel->keShiGoList[0]->OnKeShiButtonClick();
        }
        Frame();
        ASSERT_EQ(Shown(), static_cast<int>(opener));
        PressTarget();
        Frame();
        ASSERT_EQ(Shown(), static_cast<int>(step));
        PressTarget();
        EXPECT_EQ(Step(), static_cast<int>(step) + 1);
        AnswerDialogs();
        ++slot;
    }
}

TEST_F(ZhiDaoTest, LeavingAtStepFiveAndReopeningTenTimesResumesThereWithOneWatcher) {
    FollowTo(Z::LieTouZhaoPinJieShao);
    Frame();
    ASSERT_EQ(Shown(), static_cast<int>(Z::XuanZeSheHuiZhaoPin));
    EXPECT_EQ(zhiDao->WatcherCount(), 1);
    main->DoTuiChuCunDang();
    EXPECT_FALSE(zhiDao->IsOpen());
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(zhiDao->WatcherCount(), 0);
    EXPECT_EQ(BasePanel::basePanelCount, 0);
    EXPECT_EQ(Step(), static_cast<int>(Z::XuanZeSheHuiZhaoPin));
    EXPECT_FALSE(zhiDao->zhiDaoButton->clickEvent()->HasListeners());
    for (int i = 0; i < 10; ++i)
        Reopen(0);
    EXPECT_EQ(zhiDao->WatcherCount(), 1);
    EXPECT_EQ(Step(), static_cast<int>(Z::XuanZeSheHuiZhaoPin));
    // Its target shows once the recruitment kinds are open again.
    AdvanceSeconds(1);
    EXPECT_EQ(Shown(), 0);
    main->OnZhaoPinClick();
    Frame();
    EXPECT_EQ(Shown(), static_cast<int>(Z::XuanZeSheHuiZhaoPin));
    PressTarget();
    EXPECT_EQ(Step(), static_cast<int>(Z::ZhaoPinQueDing));
    EXPECT_EQ(zhiDao->WatcherCount(), 1);
}

TEST_F(ZhiDaoTest, OnADeviceThatFinishedOnceTheSkipQuestionEndsTheGuideOrStartsIt) {
    GameDatas::currentZhiDao = Z::CloseKeShiPanel;
    GameDatas::SaveCurrentZhiDao();
    ASSERT_TRUE(GameDatas::IsWanChengXinShouZhiDao());
    Found(1);
    EXPECT_EQ(DialogText(), kXuYao);
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("不需要"), QStringLiteral("需  要")}));
    Press(0);
    EXPECT_EQ(Step(), static_cast<int>(Z::End));
    EXPECT_FALSE(DialogOpen());  // no completion text
    EXPECT_TRUE(GameDatas::IsWanChengXinShouZhiDao());
    Frame();
    EXPECT_EQ(zhiDao->WatcherCount(), 0);

    Found(2);
    Press(1);
    Frame();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(zhiDao->WatcherCount(), 1);
}

TEST_F(ZhiDaoTest, AnOldSaveRunsTheGuideFromItsStoredStep) {
    // A save from before the guide: no step stored, and one with a later step.
    main->DoTuiChuCunDang();
    app->store->DeleteKey(QStringLiteral("0currentZhiDaoKey"));
    ASSERT_TRUE(gm->StartGame(0));
    EXPECT_FALSE(DialogOpen());
    Frame();
    EXPECT_EQ(Shown(), 1);
    GameDatas::currentZhiDao = Z::CloseMuBiao;
    GameDatas::SaveCurrentZhiDao();
    Reopen(0);
    EXPECT_EQ(Step(), static_cast<int>(Z::DaKaiKeShi));
    Frame();
    EXPECT_EQ(Shown(), static_cast<int>(Z::DaKaiKeShi));
}

TEST_F(ZhiDaoTest, TheOverlayAndTheFingerFollowTheTargetEveryFrame) {
    FakeGeometry window;
    platform::Platform::viewGeometry = &window;
    window.rects[main->zhaoPinButton] = {100, -700, 150, 200};
    Frame();
    ASSERT_EQ(Shown(), 1);
    PreZhiDaoItem& item = *zhiDao->CurrentItem();
    EXPECT_EQ(zhiDao->zhiDaoButton->x(), 100);
    EXPECT_EQ(zhiDao->zhiDaoButton->y(), -700);
    EXPECT_EQ(zhiDao->zhiDaoButton->width(), 150);
    EXPECT_EQ(zhiDao->zhiDaoButton->height(), 200);
    // Over the bottom bar the finger points down from above: its rest is 60 above the centre, its far end
    // 40 nearer.
    EXPECT_EQ(item.shouZhiPosition1, QPointF(0, 60));
    EXPECT_NEAR(item.shouZhiPosition2.y(), 20, 1e-9);
    EXPECT_NEAR(item.shouZhiTransfrom->y(), -700 + 60, 1e-9);
    // Half a second later it has come 40 units nearer and turns back.
    AdvanceSeconds(0.5);
    EXPECT_NEAR(item.shouZhiTransfrom->y(), -700 + 20, 1e-4);
    AdvanceSeconds(0.25);
    EXPECT_NEAR(item.shouZhiTransfrom->y(), -700 + 40, 1e-4);
    // The button moves; overlay and finger move with it in the next frame.
    window.rects[main->zhaoPinButton] = {-300, -650, 150, 200};
    Frame();
    EXPECT_EQ(zhiDao->zhiDaoButton->x(), -300);
    EXPECT_EQ(zhiDao->zhiDaoButton->y(), -650);
    EXPECT_NEAR(item.shouZhiTransfrom->x(), -300, 1e-9);
    EXPECT_EQ(item.clickButtonTransform->y(), -650);
}

TEST_F(ZhiDaoTest, WhileAStepShowsTheTapGateLetsOnlyItsTargetAndTheOverlayThrough) {
    Frame();
    ASSERT_EQ(Shown(), 1);
    QString error;
    EXPECT_TRUE(ObjectRegistry::CheckTap({main, "OnZhaoPinClick", {}}, &error));
    EXPECT_TRUE(ObjectRegistry::CheckTap({zhiDao, "OnZhiDaoButtonClick", {}}, &error));
    EXPECT_FALSE(ObjectRegistry::CheckTap({main, "OnKeShiClick", {}}, &error));
    EXPECT_EQ(error,
              QStringLiteral("the beginner's guide shows step 1 DianJiZhaoPinAnNiu: only "
                             "MainPanel::OnZhaoPinClick or ZhiDaoPanel.OnZhiDaoButtonClick can be pressed"));
    EXPECT_FALSE(ObjectRegistry::CheckTap({zhiDao, "OnBackButtonClick", {}}, &error));
    // The back key does not close the guide screen.
    zhiDao->OnBackButtonClick();
    EXPECT_TRUE(zhiDao->IsOpen());
    EXPECT_EQ(Shown(), 1);
    main->OnZhaoPinClick();
    Frame();
    ASSERT_EQ(Shown(), 2);
    EXPECT_FALSE(ObjectRegistry::CheckTap({gm->zhaoPinTypePanel, "OnZhaoPinButtonClick", {1}}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("step 2 SheHuiZhaoPinJieShao: only ZhiDaoPanel")));
    FollowTo(Z::LieTouZhaoPinJieShao);
    Frame();
    ASSERT_EQ(Shown(), 5);
    EXPECT_FALSE(ObjectRegistry::CheckTap({gm->zhaoPinTypePanel, "OnZhaoPinButtonClick", {2}}, &error));
    EXPECT_TRUE(ObjectRegistry::CheckTap({gm->zhaoPinTypePanel, "OnZhaoPinButtonClick", {1}}, &error));
    PressTarget();
    Frame();
    ASSERT_EQ(Shown(), 6);
    EXPECT_FALSE(ObjectRegistry::CheckTap({gm->selectPanel, "OnButtonClick", {0}}, &error));
    EXPECT_TRUE(ObjectRegistry::CheckTap({gm->selectPanel, "OnButtonClick", {1}}, &error));
}

TEST_F(ZhiDaoTest, AfterTheEndASocialRecruitmentRunsItsSixtyDaysWithItsDailyChance) {
    GameDatas::currentZhiDao = Z::CloseKeShiPanel;
    GameDatas::SaveCurrentZhiDao();
    Reopen(0);
    ASSERT_EQ(Step(), static_cast<int>(Z::End));
    // Every chance misses, except on the days the test lets them hit.
    bool hit = false;
    CommonDefine::ScriptRandomInt([&hit](int min, int max) { return max == 1000000 && !hit ? max : min; });
    main->OnZhaoPinClick();
    gm->zhaoPinTypePanel->OnZhaoPinButtonClick(1);
    Press(1);
    Press(0);
    const QDate start = GameDatas::GetZhaoPinStartDateTime();
    auto days = [this](int n) {
        for (int i = 0; i < n && !gm->mianShiPanel->IsOpen(); ++i) {
            AdvanceDays(1);
            // The interviews stay open; other screens and dialogs of the day are answered.
            if (!gm->mianShiPanel->IsOpen()) AnswerDialogs();
        }
    };
    for (int batch = 1; batch <= 2; ++batch) {
        // No batch comes for certain any more: it waits for its chance.
        days(5);
        EXPECT_FALSE(gm->mianShiPanel->IsOpen());
        hit = true;
        days(1);
        hit = false;
        ASSERT_TRUE(gm->mianShiPanel->IsOpen()) << "batch " << batch;
        EXPECT_EQ(GameDatas::GetCurrentMianShiYiShengList().size(), 4u);
        // The recruitment goes on after its batch.
        EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), start);
        gm->mianShiPanel->OnXieJueSuoYouButtonClick();
    }
    EXPECT_TRUE(main->zhaoPinTiShiText->text().startsWith(QStringLiteral("招聘中\r\n剩余")));
    CommonDefine::ScriptRandomInt(nullptr);
}

}  // namespace
}  // namespace jcyl
