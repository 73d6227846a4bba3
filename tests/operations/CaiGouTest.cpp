// Regular purchasing: the menu's gate, the tabs and the order of the offers, buying again and again, the
// refusal for lack of money, and the way back to the menu.
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"
#include "operations/OperationsFixture.h"
#include "operations/PreSheBeiItem.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/PreKeShiYeQianItem.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

class CaiGouTest : public OperationsFixture {
  protected:
    void OpenZhengGui() {
        gongNengPanel->ShowPanel();
        gongNengPanel->OnCaiGouButtonClick();
    }
    QList<int> Ids() const {
        QList<int> ids;
        for (PreSheBeiItem* item : caiGouPanel->sheBeiList)
            ids << item->SheBeiId();
        return ids;
    }
    PreSheBeiItem* Item(int sheBeiId) const {
        for (PreSheBeiItem* item : caiGouPanel->sheBeiList)
            if (item->SheBeiId() == sheBeiId) return item;
        return nullptr;
    }
};

TEST_F(CaiGouTest, BelowItsGradeTheMenuRefusesOverItself) {
    OpenZhengGui();
    EXPECT_FALSE(caiGouPanel->IsOpen());
    EXPECT_TRUE(gongNengPanel->IsOpen());
    EXPECT_EQ(DialogText(),
              QStringLiteral("医院等级达到<color=#ca8f43>一级乙等</color>后开放设备采购功能。"));
}

TEST_F(CaiGouTest, TheCatalogueByDepartmentNotInstalledFirstAndEachPurchaseInstallsOneMore) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    EXPECT_TRUE(gongNengPanel->caiGouButton->enabled());
    OpenZhengGui();
    // Opened at its grade: no longer locked.
    EXPECT_FALSE(gongNengPanel->caiGouButton->locked());
    ASSERT_TRUE(caiGouPanel->IsTopmost());
    EXPECT_FALSE(gongNengPanel->IsOpen());
    EXPECT_EQ(caiGouPanel->caiGouTitleText->text(), QStringLiteral("正规采购"));
    EXPECT_FALSE(caiGouPanel->heiShiShuaXinTiShiGo->visible());
    const auto& tabs = caiGouPanel->keShiYeQianManager->keShiYeQianGoList;
    ASSERT_EQ(tabs.size(), 7);
    EXPECT_EQ(tabs[0]->keShiNameText->text(), QStringLiteral("内科\r\n县级"));
    EXPECT_EQ(caiGouPanel->keShiYeQianManager->CurrentKeShi(), enKeShi::NeiKe);
    EXPECT_EQ(Ids(), (QList<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}));

    PreSheBeiItem* item = Item(102);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sheBeiJiaGeText->text(), QStringLiteral("92,000元"));
    EXPECT_EQ(item->zhiYuLvTiShengText->text(), QStringLiteral("配备后提升对1-3级疾病的治愈率"));
    EXPECT_EQ(item->sheBeiFlgImage->source(), QStringLiteral("SheBeiFlg/102"));
    EXPECT_FALSE(item->yiPeiBeiFlg->visible());
    EXPECT_FALSE(item->yiPeiBeiText->visible());
    item->OnSheBeiClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("确认花费<color=#ca8f43>92,000元</color>人民币用于购买<color=#ca8f43>内科</"
                             "color>设备<color=#ca8f43><color=#cbd5e1>Ⅰ型动态血压监测仪x3</color></"
                             "color>？"));
    Press(0);
    EXPECT_TRUE(Dept(enKeShi::NeiKe).keShiSheBeis.empty());

    for (int copies = 1; copies <= 2; ++copies) {
        const std::int64_t before = ZiJin();
        const std::int64_t ledger = Ledger("kuoJianFeiYong");
        Item(102)->OnSheBeiClick();
        Press(1);
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(ZiJin(), before - 92000);
        EXPECT_EQ(Ledger("kuoJianFeiYong"), ledger - 92000);
        EXPECT_EQ(Dept(enKeShi::NeiKe).keShiSheBeis.at(102).size(), static_cast<std::size_t>(copies));
        // Rebuilt: the installed kind moves behind those not installed yet, with its mark.
        EXPECT_EQ(Ids().back(), 102);
        EXPECT_TRUE(Item(102)->yiPeiBeiFlg->visible());
        // The mark says how many, and the purchase is confirmed without a dialog.
        EXPECT_EQ(Item(102)->yiPeiBeiText->text(), QStringLiteral("已配备%1台").arg(copies));
        EXPECT_TRUE(GameManager::gameManagerInsta->movePromptPanel->visible());
        EXPECT_EQ(GameManager::gameManagerInsta->movePromptPanel->promptText->text(),
                  QStringLiteral("<color=#93f279>成功购买Ⅰ型动态血压监测仪x3</color>"));
    }
    // Saved with the purchase.
    const auto stored = GameDatas::ReadKeShiSheBeis();
    EXPECT_EQ(stored.at(enKeShi::NeiKe).at(102).size(), 2u);

    // Another tab lists its own department's catalogue.
    SelectCaiGouTab(enKeShi::KouQiangKe);
    EXPECT_EQ(Ids().front(), 701);
}

TEST_F(CaiGouTest, APurchaseTheFundsCannotCoverChangesNothing) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    GameDatas::yiYuan->yiYuanZiJin = 91999;
    OpenZhengGui();
    Item(102)->OnSheBeiClick();
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足，无法完成购买！"));
    EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
    EXPECT_EQ(ZiJin(), 91999);
    EXPECT_TRUE(Dept(enKeShi::NeiKe).keShiSheBeis.empty());
}

TEST_F(CaiGouTest, LeavingReturnsToTheFunctionMenuWithTimeStillFrozen) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    OpenZhengGui();
    caiGouPanel->OnBackButtonClick();
    EXPECT_FALSE(caiGouPanel->IsOpen());
    EXPECT_TRUE(gongNengPanel->IsTopmost());
    EXPECT_TRUE(app->yiYuanShiJianManager->isZanTingShiJian);
}

}  // namespace
}  // namespace jcyl
