// Money presented as the developer's: the developer funds drawn between K and 2K of the grade's base, the
// gift money of a pending claim asked again after a restart with the amount of the grade then, and the one
// instance of the platform services.
#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "services/InterfaceManager.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// Founds and opens a hospital, brings up a reward dialog and compares the funds and the completion
// ledger read before the press with their values after it. GameDatas and the scripted random
// source are static and outlive a single test, so the tests read through yiYuan() and Ledger() at
// the moment of use, and TearDown takes the script away again. The last test needs no hospital and
// runs outside the fixture.
class RewardTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        FoundAndOpen();
        app->yiYuanShiJianManager->StopShiJianIe();
    }
    void TearDown() override {
        // The script is static: left in place, it would go on giving one end of the range to
        // whatever test runs next in this process.
        CommonDefine::ScriptRandomInt({});
        GameFixture::TearDown();
    }
    static YiYuan& yiYuan() { return *GameDatas::yiYuan; }
    static std::int64_t Ledger() {
        return GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin"));
    }
};

TEST_F(RewardTest, DeveloperFundsReachBothEndsOfTheirGradesRange) {
    struct Case {
        enYiYuanDengJi dengJi;
        std::int64_t low;
        std::int64_t high;
    };
    // The last two grades share one range, so only the ledger tells them apart: a high draw adds
    // 8,000,000 to it at SanJiJiaDeng and nothing at SanJiTeDeng.
    for (const Case& c : {Case{enYiYuanDengJi::YiJiBingDeng, 100000, 200000},
                          Case{enYiYuanDengJi::SanJiJiaDeng, 4000000, 8000000},
                          Case{enYiYuanDengJi::SanJiTeDeng, 4000000, 8000000}}) {
        yiYuan().yiYuanDengJi = c.dengJi;
        for (bool high : {false, true}) {
            SCOPED_TRACE(EnumName(c.dengJi).toStdString() + (high ? " high" : " low"));
            // Answers with the bounds the caller itself passes, so the expected amounts hold only
            // if both K and 2K can really be drawn.
            CommonDefine::ScriptRandomInt([high](int min, int max) { return high ? max : min; });
            const std::int64_t jinE = high ? c.high : c.low;
            GameManager::gameManagerInsta->DoReward();
            EXPECT_EQ(DialogText(), QStringLiteral("开发者为了表达感谢，特赠送<color=#ca8f43>") +
                                        CommonDefine::NumberToString(jinE) +
                                        QStringLiteral("元</color>资金！"));
            EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("领  取")});
            const std::int64_t ziJin = yiYuan().yiYuanZiJin;
            const std::int64_t ledger = Ledger();
            Press(0);
            EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + jinE);
            // The completion ledger stands still once the top grade is reached.
            EXPECT_EQ(Ledger(), ledger + (c.dengJi == enYiYuanDengJi::SanJiTeDeng ? 0 : jinE));
        }
    }
}

TEST_F(RewardTest, AnOpenGiftClaimIsAskedAgainAfterARestartWithTheGradeThen) {
    app->yiYuanShiJianManager->DoGetLiBaoZiJin(false);
    EXPECT_EQ(DialogText(), QStringLiteral("获得资金<color=#ca8f43>300,000元</color>资金！"));
    // Left with the claim open; the hospital has risen since.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::ErJiBingDeng;
    // The grade was set in memory only; without this save the reopened hospital would come back
    // with the old one and offer 300,000 again.
    GameDatas::SaveYiYuanData();
    Reopen();
    EXPECT_EQ(GameDatas::yiYuan->daiChuLiShiJian, enDaiChuLiShiJian::CaiDanLingQuLiBao);
    AdvanceSeconds(1);
    EXPECT_EQ(DialogText(), QStringLiteral("获得资金<color=#ca8f43>1,500,000元</color>资金！"));
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    // A copy of the callback, run once more after the press has answered the dialog. The claim
    // must pay only once: the funds rise by 1,500,000, not by 3,000,000.
    const auto again = GameManager::gameManagerInsta->selectPanel->doSelect;
    Press(0);
    again({}, 0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 1500000);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    AdvanceSeconds(3);
    EXPECT_FALSE(DialogOpen());
}

TEST(InterfaceManagerTest, ALaterInstanceRemovesItselfAndTheFirstStays) {
    InterfaceManager* first = InterfaceManager::interfaceManagerInsta;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsRemoved());
    bool rewarded = false;
    {
        InterfaceManager later;
        EXPECT_TRUE(later.IsRemoved());
        EXPECT_EQ(InterfaceManager::interfaceManagerInsta, first);
        later.ShowRewardVideoAd([&rewarded] { rewarded = true; });
        EXPECT_FALSE(rewarded);
    }
    // The destructor of the removed instance has to leave the static pointer alone.
    EXPECT_EQ(InterfaceManager::interfaceManagerInsta, first);
    first->ShowRewardVideoAd([&rewarded] { rewarded = true; });
    EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace jcyl
