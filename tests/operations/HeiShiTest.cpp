// The black market: its drawing, the stored selection, the offers' prices and discounts, the theft and
// the renewal days.
#include <set>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"
#include "operations/OperationsFixture.h"
#include "operations/PreSheBeiItem.h"
#include "screens/GongNengPanel.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

const QString kTheft = QStringLiteral("院长大人，黑市商人收了我们的钱跑了！");

class HeiShiTest : public OperationsFixture {
  protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        SetGrade(enYiYuanDengJi::YiJiYiDeng);
        GameDatas::yiYuan->yiYuanZiJin = 10'000'000'000;
        GameDatas::SaveYiYuanData();
    }
    static QString Key() { return cundang::Get(GameDatas::saveKeys->HeiShiSheBeiKey()); }
    static bool HasKey() { return cundang::Has(GameDatas::saveKeys->HeiShiSheBeiKey()); }
    static std::shared_ptr<SheBeiData> Offer(int sheBeiId, std::int64_t price) {
        auto offer = GameDatas::sheBeiDatas.at(sheBeiId)->Clone();
        offer->sheBeiJiaGe = price;
        return offer;
    }
    void OpenHeiShi() {
        gongNengPanel->ShowPanel();
        gongNengPanel->OnHeiShiButtonClick();
        ASSERT_TRUE(caiGouPanel->IsTopmost());
    }
    void Close() {
        caiGouPanel->OnBackButtonClick();
        gongNengPanel->OnBackButtonClick();
    }
    // Buys the first offer listed; the dialog that follows is left open for the test.
    void BuyFirst() {
        ASSERT_FALSE(caiGouPanel->sheBeiList.isEmpty());
        caiGouPanel->sheBeiList[0]->OnSheBeiClick();
        ASSERT_EQ(DialogButtons(), (QStringList{"取  消", "确  认"}));
        Press(1);
    }
    static int InstalledCount() {
        int n = 0;
        for (const auto& [e, keShi] : GameDatas::yiYuan->playerkeShis)
            n += keShi->GetSheBeiShuLiang();
        return n;
    }
};

TEST_F(HeiShiTest, TheDrawingOffersFourDifferentItemsPerDepartmentAtAStepOfTheListPrice) {
    const auto list = GameDatas::RefreshHeiShiLieBiao();
    ASSERT_EQ(list.size(), 28u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SheBeiData& offer = *list[i];
        EXPECT_EQ(ToInt(offer.eKeShi), static_cast<int>(i / 4) + 1)
            << "offer " << i << ": " << offer.sheBeiName.toStdString();
        const SheBeiData& muBan = *GameDatas::sheBeiDatas.at(offer.sheBeiId);
        bool atAStep = false;
        for (int step = 0; step < 9; ++step) {
            const float factor = RoundHalfEvenF(static_cast<float>(step) * 0.1f + 0.1f, 1);
            atAStep |= offer.sheBeiJiaGe ==
                       static_cast<std::int64_t>(factor * static_cast<float>(muBan.sheBeiJiaGe));
        }
        EXPECT_TRUE(atAStep) << offer.sheBeiId << " at " << offer.sheBeiJiaGe;
    }
    for (int k = 0; k < 7; ++k) {
        std::set<int> ids;
        for (int i = 0; i < 4; ++i)
            ids.insert(list[static_cast<std::size_t>(k * 4 + i)]->sheBeiId);
        EXPECT_EQ(ids.size(), 4u)
            << CommonDefine::GetEnumDescription(static_cast<enKeShi>(k + 1)).toStdString();
    }
    // Stored as it was drawn, and read back as copies of the catalogue items at the offer prices.
    const auto read = GameDatas::ReadHeiShiLieBiao();
    ASSERT_EQ(read.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(read[i]->sheBeiId, list[i]->sheBeiId);
        EXPECT_EQ(read[i]->sheBeiJiaGe, list[i]->sheBeiJiaGe);
    }
}

TEST_F(HeiShiTest, AnOfferShowsItsDiscountAgainstTheListPriceAndTheCheaperTheRiskier) {
    // 电子胃肠镜系统 lists at 1,000,000; at step 2 the factor is 0.3.
    ASSERT_EQ(GameDatas::sheBeiDatas.at(106)->sheBeiJiaGe, 1000000);
    EXPECT_EQ(static_cast<std::int64_t>(RoundHalfEvenF(2 * 0.1f + 0.1f, 1) * 1000000.0f), 300000);
    GameDatas::SaveHeiShiLieBiao({Offer(106, 300000), Offer(101, 71100)});
    OpenHeiShi();
    ASSERT_EQ(caiGouPanel->sheBeiList.size(), 2);
    EXPECT_EQ(caiGouPanel->sheBeiList[0]->SheBeiId(), 101);
    EXPECT_EQ(caiGouPanel->sheBeiList[0]->sheBeiJiaGeText->text(), QStringLiteral("71,100元 （9折）"));
    EXPECT_EQ(caiGouPanel->sheBeiList[1]->sheBeiJiaGeText->text(), QStringLiteral("300,000元 （3折）"));
    EXPECT_TRUE(caiGouPanel->heiShiShuaXinTiShiGo->visible());
    EXPECT_EQ(caiGouPanel->caiGouTitleText->text(), QStringLiteral("黑市采购"));

    EXPECT_FLOAT_EQ(GameDatas::GetHeiShiBeiPianGaiLv(0.35f), 0.2f);
    EXPECT_FLOAT_EQ(GameDatas::GetHeiShiBeiPianGaiLv(0.9f), 0.02f);
    EXPECT_FLOAT_EQ(GameDatas::GetHeiShiBeiPianGaiLv(0.3f), 0.3f);
}

TEST_F(HeiShiTest, TheFirstOpeningDrawsAndStoresAndAnUnknownStoredOfferIsSkipped) {
    ASSERT_FALSE(HasKey());
    OpenHeiShi();
    EXPECT_EQ(caiGouPanel->currentAllSheBeiList.size(), 28u);
    EXPECT_EQ(Key().split(u',').size(), 56);
    EXPECT_EQ(caiGouPanel->sheBeiList.size(), 4);
    Close();

    auto unknown = std::make_shared<SheBeiData>(*GameDatas::sheBeiDatas.at(101));
    unknown->sheBeiId = 999;
    GameDatas::SaveHeiShiLieBiao({unknown, Offer(102, 50000)});
    const auto read = GameDatas::ReadHeiShiLieBiao();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->sheBeiId, 102);
    EXPECT_EQ(read[0]->sheBeiJiaGe, 50000);
    EXPECT_FALSE(GameDatas::cunDangState.IsDamaged());
}

TEST_F(HeiShiTest, ADepartmentBoughtOutStaysEmptyUnlessATheftRedrawsEverything) {
    OpenHeiShi();
    const QString others = QStringList(Key().split(u',').mid(8)).join(u',');
    bool theft = false;
    for (int bought = 0; bought < 4 && !theft; ++bought) {
        const auto offer = caiGouPanel->sheBeiList[0]->sheBeiData;
        const std::int64_t before = ZiJin();
        const int installed = InstalledCount();
        BuyFirst();
        EXPECT_EQ(ZiJin(), before - offer->sheBeiJiaGe);
        theft = DialogText().startsWith(kTheft);
        if (theft) {
            Press(0);
            // The money is gone, nothing came, and a whole new selection replaced the old one.
            EXPECT_EQ(InstalledCount(), installed);
            EXPECT_EQ(caiGouPanel->currentAllSheBeiList.size(), 28u);
            EXPECT_EQ(caiGouPanel->sheBeiList.size(), 4);
            break;
        }
        EXPECT_FALSE(DialogOpen());
        // The bought offer left the list; a copy at its own price is installed.
        EXPECT_EQ(caiGouPanel->sheBeiList.size(), 3 - bought);
        const auto& list = Dept(enKeShi::NeiKe).keShiSheBeis.at(offer->sheBeiId);
        EXPECT_EQ(list.back()->sheBeiJiaGe, offer->sheBeiJiaGe);
    }
    if (!theft) {
        EXPECT_TRUE(caiGouPanel->sheBeiList.isEmpty());
        // The other departments' offers are kept as they were.
        EXPECT_EQ(Key(), others);
        EXPECT_EQ(caiGouPanel->currentAllSheBeiList.size(), 24u);
        Close();
        OpenHeiShi();
        EXPECT_TRUE(caiGouPanel->sheBeiList.isEmpty());
        SelectCaiGouTab(enKeShi::WaiKe);
        EXPECT_EQ(caiGouPanel->sheBeiList.size(), 4);
    }
}

TEST_F(HeiShiTest, ATheftInstallsNothingAndDrawsANewSelection) {
    // The cheapest offers carry the highest risk; buy them until the dealer runs.
    for (int tries = 0; tries < 200; ++tries) {
        std::vector<std::shared_ptr<SheBeiData>> cheap;
        for (const auto& [id, muBan] : GameDatas::sheBeiDatas)
            if (muBan->eKeShi == enKeShi::NeiKe && cheap.size() < 4)
                cheap.push_back(
                    Offer(id, static_cast<std::int64_t>(0.1f * static_cast<float>(muBan->sheBeiJiaGe))));
        GameDatas::SaveHeiShiLieBiao(cheap);
        OpenHeiShi();
        const auto offer = caiGouPanel->sheBeiList[0]->sheBeiData;
        const std::int64_t before = ZiJin();
        const std::int64_t ledger = Ledger("kuoJianFeiYong");
        const int installed = InstalledCount();
        BuyFirst();
        if (!DialogText().startsWith(kTheft)) {
            Close();
            continue;
        }
        EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
        Press(0);
        EXPECT_EQ(ZiJin(), before - offer->sheBeiJiaGe);
        EXPECT_EQ(Ledger("kuoJianFeiYong"), ledger - offer->sheBeiJiaGe);
        EXPECT_EQ(InstalledCount(), installed);
        // The new draw is stored and is what the screen offers now.
        EXPECT_EQ(caiGouPanel->currentAllSheBeiList.size(), 28u);
        const auto stored = GameDatas::ReadHeiShiLieBiao();
        ASSERT_EQ(stored.size(), 28u);
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i]->sheBeiJiaGe, caiGouPanel->currentAllSheBeiList[i]->sheBeiJiaGe);
        EXPECT_EQ(caiGouPanel->sheBeiList.size(), 4);
        return;
    }
    FAIL() << "no theft at a 30% risk in 200 purchases";
}

TEST_F(HeiShiTest, WhenEverythingIsBoughtTheEmptyListStaysUntilTheNextRefreshDay) {
    // Offers dearer than their list price reach no bound of the theft table, so each purchase goes through.
    std::vector<std::shared_ptr<SheBeiData>> offers;
    for (const auto& s : GameDatas::RefreshHeiShiLieBiao())
        offers.push_back(Offer(s->sheBeiId, GameDatas::sheBeiDatas.at(s->sheBeiId)->sheBeiJiaGe + 1));
    GameDatas::SaveHeiShiLieBiao(offers);
    OpenHeiShi();
    for (int k = 1; k <= 7; ++k) {
        SelectCaiGouTab(static_cast<enKeShi>(k));
        while (!caiGouPanel->sheBeiList.isEmpty()) {
            BuyFirst();
            ASSERT_FALSE(DialogOpen()) << DialogText().toStdString();
        }
    }
    EXPECT_EQ(InstalledCount(), 28);
    EXPECT_TRUE(HasKey());
    EXPECT_EQ(Key(), QString());
    Close();
    OpenHeiShi();
    EXPECT_TRUE(caiGouPanel->currentAllSheBeiList.empty());
    Close();

    // 5/31 of the first year, then the day loop reaches 6/1.
    SetDay(150);
    ASSERT_EQ(GameDatas::yiYuan->GetDayString(), QStringLiteral("5/31"));
    AdvanceDays(1);
    ASSERT_EQ(GameDatas::yiYuan->GetDayString(), QStringLiteral("6/1"));
    EXPECT_EQ(Key().split(u',').size(), 56);
}

}  // namespace
}  // namespace jcyl
