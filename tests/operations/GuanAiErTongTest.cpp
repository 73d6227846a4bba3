// The children's care fund: the paediatrics diseases it lists and their order, the fund's status, the
// level refusal, founding and donating with the amount the question carries, the full size and the
// funds refusals, and the daily patients each donation brings.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/GuanAiErTongPanel.h"
#include "operations/OperationsFixture.h"
#include "operations/PerErTongJiBingItem.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/GongNengPanel.h"
#include "store/SaveKeys.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

constexpr int kChuanQiBing = 23;  // level 4: 290,000 a donation (cure income 80), at most 5

class GuanAiErTongTest : public OperationsFixture {
  protected:
    void Open() {
        OpenFromMenu(&GongNengPanel::OnGuanAiErTongClick);
        ASSERT_TRUE(guanAiErTongPanel->IsTopmost());
    }
    PerErTongJiBingItem* Entry(int id) const {
        for (PerErTongJiBingItem* item : guanAiErTongPanel->erTongJiBingItemGoList)
            if (item->ZhongJiId() == id) return item;
        return nullptr;
    }
    QList<int> Ids() const {
        QList<int> ids;
        for (PerErTongJiBingItem* item : guanAiErTongPanel->erTongJiBingItemGoList)
            ids << item->ZhongJiId();
        return ids;
    }
    static void Fund(int id, int ciShu) {
        (*GameDatas::erTongGuanAiJiJinDatas)[id] = ciShu;
        GameDatas::SaveErTongGuanAiJiJinData();
    }
    static int CiShu(int id) { return GuanAiErTongPanel::GetJuanXianCiShu(id); }
    static QString Stored() {
        return platform::Platform::prefs->GetString(GameDatas::saveKeys->ErTongGuanAiJiJinKey());
    }
};

TEST_F(GuanAiErTongTest, TheLevelFourAndHigherDiseasesAreListedFullFundsLastInDescendingOrder) {
    Fund(24, 5);   // level 5: full at 5
    Fund(28, 10);  // level 9: full at 10
    Fund(25, 2);
    Open();
    EXPECT_EQ(Ids(), (QList<int>{23, 25, 26, 27, 29, 28, 24}));
    EXPECT_EQ(guanAiErTongPanel->scrollView->contentHeight(), 250 + 270 * 6);
    PerErTongJiBingItem& chuanQi = *Entry(kChuanQiBing);
    EXPECT_EQ(chuanQi.zhongJiNameText->text(), QStringLiteral("川崎病专项基金"));
    EXPECT_EQ(chuanQi.zhongJiMiaoShuText->text(), GameDatas::zhongJiDatas.at(kChuanQiBing)->zhongJiMiaoShu);
    EXPECT_EQ(chuanQi.jiJingZhuangTaiText->text(),
              QStringLiteral("<color=#ff0000>基金未成立（4级，0/5）</color>"));
    const std::int64_t jinE = GameDatas::erTongGuanAiJiJinConfigDatas.at(6).juanXianJinE;
    EXPECT_EQ(Entry(25)->jiJingZhuangTaiText->text(), QStringLiteral("<color=#93f279>基金规模: ") +
                                                          CommonDefine::NumberToString(jinE * 2) +
                                                          QStringLiteral("元（6级，2/5）</color>"));
}

TEST_F(GuanAiErTongTest, BelowTheDiseasesResearchLevelTheFundCannotBeFounded) {
    Dept(enKeShi::ErKe).keYanDengJi = 3;
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral("需要<color=#ca8f43>儿科</color>的科研等级不小于<color=#ca8f43>4级</color>"
                             "时才可以成立<color=#ca8f43>川崎病专项基金</color>。"));
    EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
}

TEST_F(GuanAiErTongTest, FoundingAndDonatingPayTheLevelsAmountCountAndSaveUntilTheFundIsFull) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    ASSERT_EQ(GameDatas::erTongGuanAiJiJinConfigDatas.at(4).juanXianJinE, 290000);
    GameDatas::yiYuan->yiYuanZiJin = 10000000;
    const std::int64_t before = ZiJin();
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    EXPECT_EQ(DialogText(),
              QStringLiteral(
                  "是否花费<color=#ca8f43>290,000元</color>用于成立<color=#ca8f43>川崎病专项基金</color>，"
                  "专项基金成立后，患<color=#ca8f43>川崎病</color>的贫困家庭儿童可使用该笔基金"
                  "<color=#ca8f43>进行及时有效的治疗</color>。"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "确  认"}));
    const std::any asked = GameManager::gameManagerInsta->selectPanel->selectObject;
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43>川崎病专项基金</color>正式成立，许多"
                                           "<color=#ca8f43>川崎病</color>患者慕名而来！"));
    Press(0);
    EXPECT_EQ(CiShu(kChuanQiBing), 1);
    EXPECT_EQ(Stored(), QStringLiteral("23,1"));
    EXPECT_EQ(ZiJin(), before - 290000);
    EXPECT_EQ(Ledger("erTongGuanAiJiJin"), -290000);
    EXPECT_EQ(Entry(kChuanQiBing)->jiJingZhuangTaiText->text(),
              QStringLiteral("<color=#93f279>基金规模: 290,000元（4级，1/5）</color>"));
    // The founding question answered again donates nothing: it asked about a fund not yet founded.
    Entry(kChuanQiBing)->JuanXianSelect(asked, 1);
    EXPECT_EQ(CiShu(kChuanQiBing), 1);

    for (int n = 2; n <= 5; ++n) {
        Entry(kChuanQiBing)->OnZhongJiClick();
        EXPECT_EQ(DialogText(),
                  QStringLiteral("是否向<color=#ca8f43>川崎病专项基金</color>捐款<color=#ca8f43>290,000元"
                                 "</color>用于贫困家庭儿童的<color=#ca8f43>川崎病</color>专项治疗。"));
        Press(1);
        EXPECT_EQ(DialogText(), QStringLiteral("向<color=#ca8f43>川崎病专项基金</color>捐款成功，许多"
                                               "<color=#ca8f43>川崎病</color>患者慕名而来！"));
        Press(0);
        EXPECT_EQ(CiShu(kChuanQiBing), n);
    }
    EXPECT_EQ(ZiJin(), before - 1450000);
    EXPECT_EQ(Ids().back(), kChuanQiBing);  // full, so listed last
    EXPECT_EQ(Entry(kChuanQiBing)->jiJingZhuangTaiText->text(),
              QStringLiteral("<color=#93f279>基金规模: 1,450,000元（4级，5/5）</color>"));

    // A full fund is still asked about; confirming only refuses, and no money moves.
    Entry(kChuanQiBing)->OnZhongJiClick();
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("是否向")));
    Press(1);
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ca8f43>川崎病专项基金</color>已达最大规模，无法继续捐款！"));
    EXPECT_EQ(CiShu(kChuanQiBing), 5);
    EXPECT_EQ(ZiJin(), before - 1450000);
    EXPECT_EQ(Ledger("erTongGuanAiJiJin"), -1450000);
}

TEST_F(GuanAiErTongTest, ShortOfFundsTheRefusalComesAfterConfirmingAndTheCountStays) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    Fund(kChuanQiBing, 2);
    GameDatas::yiYuan->yiYuanZiJin = 289999;
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "确  认"}));
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足，无法向基金捐款！"));
    EXPECT_EQ(CiShu(kChuanQiBing), 2);
    EXPECT_EQ(ZiJin(), 289999);
    EXPECT_EQ(Stored(), QStringLiteral("23,2"));
}

TEST_F(GuanAiErTongTest, EachDonationBringsADailyPatientOfTheFundsLevel) {
    // Level 8 never comes in the first grade's draw: every such patient is the fund's.
    Hire(MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::ErKe; }).front()->ysId);
    Dept(enKeShi::ErKe).keYanDengJi = 8;
    GameDatas::yiYuan->yiYuanZiJin = 100000000;
    Open();
    for (int n = 0; n < 2; ++n) {
        Entry(27)->OnZhongJiClick();
        Press(1);
        Press(0);
    }
    ASSERT_EQ(CiShu(27), 2);
    guanAiErTongPanel->OnBackButtonClick();
    gongNengPanel->OnBackButtonClick();
    AdvanceDays(1);
    AnswerDialogs();
    const TongJiLeiXing& day = GameDatas::tongJi->tongJi_Day->at(enKeShi::ErKe);
    EXPECT_EQ(day.at(enTongJiType::JieDaiBingRen).at(8), 2);
}

}  // namespace
}  // namespace jcyl
