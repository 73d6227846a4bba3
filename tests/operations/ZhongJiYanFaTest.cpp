// Ultimate research: which projects a department lists and in what order, their states, the level
// refusal, the start question with last month's rate, founding a group once and only when paid, and
// selling a licensed patent, which stays licensed until its price is claimed.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "operations/OperationsFixture.h"
#include "operations/PreZhongJiItem.h"
#include "operations/ZhongJiYanFaPanel.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/PreKeShiYeQianItem.h"
#include "store/SaveKeys.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

// The paediatrics projects: ids 20 to 29 for disease levels 1 to 10 (川崎病 is level 4).
constexpr int kChuanQiBing = 23;

// Builds on OperationsFixture, which supplies the panel, the dialog helpers and the money and
// ledger readers. A typical test sets the department's level, stores records with Record, opens
// the panel and then presses an entry. Records belong in place before Open, because the panel is
// what turns them into entries.
class ZhongJiYanFaTest : public OperationsFixture {
  protected:
    // Goes through the menu only when the panel is closed, so a test may call it again just to
    // change the tab. The assertion returns from this helper alone, not from the test that called
    // it.
    void Open(enKeShi keShi = enKeShi::ErKe) {
        if (!zhongJiYanFaPanel->IsOpen()) OpenFromMenu(&GongNengPanel::OnZhongJiYanFaClick);
        ASSERT_TRUE(zhongJiYanFaPanel->IsTopmost());
        SelectTab(*zhongJiYanFaPanel->keShiYeQianManager, keShi);
    }
    // Puts a record in the map and saves it, so that memory and slot agree from the start. A later
    // difference between the two then comes from the panel. An existing record under the same id
    // is replaced.
    static std::shared_ptr<ZhongJiYanFaData> Record(int id, std::int64_t cured, enZhongJiShouQuanType type,
                                                    int incomes = 0) {
        auto r = std::make_shared<ZhongJiYanFaData>(GameDatas::zhongJiDatas.at(id));
        r->yiZhiYuBingRenShuLiang = cured;
        r->shouQuanType = type;
        r->zhuanLiHuoLiCiShu = incomes;
        (*GameDatas::zhongJiYanJiuDatas)[id] = r;
        GameDatas::SaveZhongJiYanFaData();
        return r;
    }
    // Gives nullptr for a project that is not listed. The tests use the result unchecked, so they
    // ask only for ids the chosen tab must show.
    PreZhongJiItem* Entry(int id) const {
        for (PreZhongJiItem* item : zhongJiYanFaPanel->zhongJiItemGoList)
            if (item->ZhongJiId() == id) return item;
        return nullptr;
    }
    // Keeps the order of the panel's own item list, so a comparison checks the sorting as well as
    // the choice of projects.
    QList<int> Ids() const {
        QList<int> ids;
        for (PreZhongJiItem* item : zhongJiYanFaPanel->zhongJiItemGoList)
            ids << item->ZhongJiId();
        return ids;
    }
    // The raw saved text. One record reads id, cured patients, licence type, incomes taken, for
    // example "23,2000,ZhuanLiShouQuan,4".
    static QString Stored() {
        return platform::Platform::prefs->GetString(GameDatas::saveKeys->ZhongJiYanFaKey());
    }
};

TEST_F(ZhongJiYanFaTest, ProjectsOfLevelFourAndUpAreListedUnfinishedFirstAndFinishedAfterDescending) {
    // Level 5 lies below most of the listed projects. They are listed all the same, since the
    // department's level decides what may be started, not what is shown.
    Dept(enKeShi::ErKe).keYanDengJi = 5;
    Record(24, 100, enZhongJiShouQuanType::NULL_);
    Record(25, 2000, enZhongJiShouQuanType::MianFeiGongXiang);
    Record(28, 3000, enZhongJiShouQuanType::ZhuanLiShouQuan, 2);
    Open();
    EXPECT_EQ(zhongJiYanFaPanel->keShiYeQianManager->currentSelectYeQian->keShiNameText->text(),
              QStringLiteral("儿科\r\n5级"));
    // Ids 23 to 29 are levels 4 to 10. The unfinished ones run upwards as 23, 24, 26, 27, 29, and
    // then the two finished ones run downwards as 28, 25. A project without a record counts as
    // unfinished.
    EXPECT_EQ(Ids(), (QList<int>{23, 24, 26, 27, 29, 28, 25}));
    // Seven entries: 250 for one and 270 for each of the other six, 1870 in all.
    EXPECT_EQ(zhongJiYanFaPanel->scrollView->contentHeight(), 250 + 270 * 6);
    EXPECT_EQ(Entry(23)->zhongJiNameText->text(), QStringLiteral("川崎病"));
    EXPECT_EQ(Entry(23)->zhongJiMiaoShuText->text(), GameDatas::zhongJiDatas.at(23)->zhongJiMiaoShu);
    EXPECT_EQ(Entry(23)->yanFaJinDuText->text(), QStringLiteral("<color=#ff0000>未开启研究（4级）</color>"));
    // 100 cured patients make 5%, so this project needs 2000 of them.
    EXPECT_EQ(Entry(24)->yanFaJinDuText->text(), QStringLiteral("<color=#cbd5e1>研究进度: 5%</color>"));
    EXPECT_EQ(Entry(25)->yanFaJinDuText->text(),
              QStringLiteral("<color=#93f279>专利免费共享中（6级）</color>"));
    // Two yearly incomes are already taken and six years are left, so this licence runs for eight
    // years. The level in the last brackets is the project's, not the department's.
    EXPECT_EQ(Entry(28)->yanFaJinDuText->text(),
              QStringLiteral("<color=#93f279>专利授权中（余6年）（9级）</color>"));
    // A progress of 1/3000 written as a double, to four decimals.
    Record(29, 1, enZhongJiShouQuanType::NULL_);
    // Record changes only the data. Leaving the tab and coming back makes the panel show the entry
    // from the new record.
    Open(enKeShi::NeiKe);
    Open(enKeShi::ErKe);
    // 1/3000 is 0.000333; kept to four decimals it is 0.0003, which reads 0.03%.
    EXPECT_EQ(Entry(29)->yanFaJinDuText->text(), QStringLiteral("<color=#cbd5e1>研究进度: 0.03%</color>"));
    // Internal medicine at level 0 lists its seven projects of level 4 and up, none below.
    Open(enKeShi::NeiKe);
    EXPECT_EQ(Ids(), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ZhongJiYanFaTest, APressNamesTheLevelItNeedsOrTellsTheStateOfItsRecord) {
    // With level 5, projects 23 and 24 (levels 4 and 5) are within reach, while 25 and 26 (levels
    // 6 and 7) are not.
    Dept(enKeShi::ErKe).keYanDengJi = 5;
    Record(23, 2000, enZhongJiShouQuanType::MianFeiGongXiang);
    Record(24, 100, enZhongJiShouQuanType::NULL_);
    Record(25, 2000, enZhongJiShouQuanType::MianFeiGongXiang);
    Open();
    // Above the department's level the level comes first, whatever the record.
    Entry(25)->OnZhongJiClick();
    // Project 25 is finished and shared, yet the press still answers with level 6. The level check
    // therefore has to come before the look at the record.
    EXPECT_TRUE(DialogText().contains(QStringLiteral("<color=#ca8f43>6级</color>或以上")));
    Press(0);
    Entry(26)->OnZhongJiClick();  // level 7
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ca8f43>儿科</color>科研等级达到<color=#ca8f43>7级</color>或以上"
                             "才可开启对<color=#ca8f43>儿童难治性肾病综合征</color>的专项研究！"));
    // A refusal only informs, so it has a single button and nothing to choose.
    EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
    Press(0);
    Entry(24)->OnZhongJiClick();
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43>儿童1型糖尿病</color>专项研究小组已经成立，"
                                           "研究小组正在积极研究该疾病的最佳治疗方案！"));
    Press(0);
    Entry(23)->OnZhongJiClick();
    EXPECT_EQ(DialogText(), QStringLiteral("<color=#ca8f43><针对川崎病的新型治疗方案></color>获得了国家专利，"
                                           "目前该专利处于<color=#ca8f43>专利免费共享中</color>。"));
}

TEST_F(ZhongJiYanFaTest, TheStartQuestionGivesLastMonthsRateOrADash) {
    // Level 4 is exactly what this project asks for, so equality is enough to get the start
    // question.
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    // The step of 0.05% is one patient in 2000. Nobody was received last month, so there is no
    // rate to work out and a dash stands in its place, not 0%.
    EXPECT_EQ(DialogText(),
              QStringLiteral(
                  "拨款<color=#ca8f43>1,140,000元</color>成立<color=#ca8f43>川崎病</color>专项研究小组，"
                  "科室每治愈<color=#ca8f43>1名4级疾病病人</color>研究进度增加<color=#ca8f43>0.05%</color>，"
                  "在研究过程中若科室对<color=#ca8f43>4级疾病</color>的治愈率小于<color=#ca8f43>95%（上月：-"
                  "）</color><color=#ff0000>将直接导致研究失败</color>，是否立即开始专项研究？"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "开  始"}));
    // Button 0 is the refusal and button 1 the start; the tests below rely on this order.
    Press(0);
    EXPECT_FALSE(DialogOpen());

    // 2 of 3 is 0.67, shown as 67%; level 5 of last month does not count for level 4.
    TongJiLeiXing& shangYue = (*GameDatas::tongJi->tongJi_Month2)[enKeShi::ErKe];
    // The counts are kept by department, by kind of count and then by disease level, so index 4 is
    // the level of this project.
    shangYue[enTongJiType::JieDaiBingRen][4] = 3;
    shangYue[enTongJiType::BingRenZhiYu][4] = 2;
    // Ten patients of level 5 received and none cured. If the levels were added together, level 4
    // would show 2 of 13 instead of 2 of 3.
    shangYue[enTongJiType::JieDaiBingRen][5] = 10;
    EXPECT_EQ(PreZhongJiItem::GetShangYueZhiYuLv(*GameDatas::zhongJiDatas.at(kChuanQiBing)),
              QStringLiteral("67%"));
    // Project 24 is of level 5: 0 of 10 is a real rate of nought and reads 0%, unlike the dash for
    // a month without patients.
    EXPECT_EQ(PreZhongJiItem::GetShangYueZhiYuLv(*GameDatas::zhongJiDatas.at(24)), QStringLiteral("0%"));
    Entry(kChuanQiBing)->OnZhongJiClick();
    EXPECT_TRUE(DialogText().contains(QStringLiteral("95%（上月：67%）</color>")));
}

TEST_F(ZhongJiYanFaTest, StartingPaysOnceMakesOneRecordAndTheEntryReadsNoughtPercentInItsPlace) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    GameDatas::yiYuan->yiYuanZiJin = 2000000;
    Open();
    EXPECT_EQ(Ids().front(), kChuanQiBing);
    PreZhongJiItem* entry = Entry(kChuanQiBing);
    entry->OnZhongJiClick();
    // Taken before the press, because the answer opens a further dialog on the same select panel.
    // It is needed below to give the same answer twice.
    const std::any asked = GameManager::gameManagerInsta->selectPanel->selectObject;
    Press(1);
    EXPECT_EQ(ZiJin(), 2000000 - 1140000);
    // The grant is booked as an expense, so the ledger holds it with a minus sign.
    EXPECT_EQ(Ledger("zhongJiYanFa"), -1140000);
    ASSERT_TRUE(GameDatas::zhongJiYanJiuDatas->contains(kChuanQiBing));
    // A new group begins with no cured patients, no licence and no incomes, and it is saved at
    // once.
    EXPECT_EQ(Stored(), QStringLiteral("23,0,NULL,0"));
    EXPECT_EQ(DialogText(), QStringLiteral("对<color=#ca8f43>川崎病</color>的专项研究小组正式成立！"));
    // Read through the pointer taken before the start, so the panel has to update this entry in
    // place. Rebuilding the list would leave the pointer dangling.
    EXPECT_EQ(entry->yanFaJinDuText->text(), QStringLiteral("<color=#cbd5e1>研究进度: 0%</color>"));
    EXPECT_EQ(Ids().front(), kChuanQiBing);
    Press(0);
    // The same answer given again, from a dialog shown again, finds the group founded.
    entry->DoZhongJiYanFaSelect(asked, 1);
    EXPECT_EQ(ZiJin(), 2000000 - 1140000);
    EXPECT_EQ(GameDatas::zhongJiYanJiuDatas->size(), 1u);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(ZhongJiYanFaTest, StartingShortOfFundsLeavesNoRecord) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    // One short of the 1,140,000 asked, the closest sum that must still be refused.
    GameDatas::yiYuan->yiYuanZiJin = 1139999;
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("医院资金不足，无法成立专项研究小组！"));
    EXPECT_EQ(ZiJin(), 1139999);
    EXPECT_TRUE(GameDatas::zhongJiYanJiuDatas->empty());
    // Not even an empty list was saved: the refusal comes before anything is written.
    EXPECT_FALSE(platform::Platform::prefs->HasKey(GameDatas::saveKeys->ZhongJiYanFaKey()));
    EXPECT_EQ(Entry(kChuanQiBing)->yanFaJinDuText->text(),
              QStringLiteral("<color=#ff0000>未开启研究（4级）</color>"));
}

TEST_F(ZhongJiYanFaTest, ASalePricesThirtyPercentOfTheLicenceYearsLeftInSinglePrecision) {
    // A fresh record has taken no income, so all six years are left: 340,000 x 6 x 0.3 = 612,000.
    ZhongJiYanFaData r(GameDatas::zhongJiDatas.at(kChuanQiBing));  // 340,000 a year for 6 years
    EXPECT_EQ(PreZhongJiItem::GetChuShouShouYi(r), 612000);
    r.zhuanLiHuoLiCiShu = 4;
    // Four of six incomes taken leave two years: 340,000 x 2 x 0.3 = 204,000. The sale tests below
    // use the same case.
    EXPECT_EQ(PreZhongJiItem::GetChuShouShouYi(r), 204000);
    r.zhuanLiHuoLiCiShu = 6;
    // With the last income taken no year is left to sell, and the price is nought, not negative.
    EXPECT_EQ(PreZhongJiItem::GetChuShouShouYi(r), 0);
}

TEST_F(ZhongJiYanFaTest, ASoldPatentStaysLicensedUntilItsPriceIsClaimedThenChangesSavesAndPays) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    // Four of the six yearly incomes are taken, so the sale is worth two years, 204,000.
    Record(kChuanQiBing, 2000, enZhongJiShouQuanType::ZhuanLiShouQuan, 4);
    Open();
    const std::int64_t before = ZiJin();
    Entry(kChuanQiBing)->OnZhongJiClick();
    // The question writes the sum with a thousands separator, 204,000, while the message after the
    // sale writes 204000. Both spellings are compared exactly.
    EXPECT_EQ(DialogText(),
              QStringLiteral("<color=#ca8f43><针对川崎病的新型治疗方案></color>获得了国家专利，目前该专利处于"
                             "<color=#ca8f43>专利授权中</color>。该专利可<color=#ca8f43>立即出售</color>，"
                             "根据该专利当前剩余期限，出售后可获得收益<color=#ca8f43>204,000元</color>，"
                             "是否<color=#ca8f43>立即出售</color>？"));
    EXPECT_EQ(DialogButtons(), (QStringList{"取  消", "出  售"}));
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("成功出售专利<color=#ca8f43><针对川崎病的新型治疗方案></color>，"
                                           "获得收益<color=#ca8f43>204000元</color>。"));
    // The claim is the only button, so the sale cannot be taken back from this dialog.
    EXPECT_EQ(DialogButtons(), QStringList{"领  取"});
    // Until then nothing has changed, in memory or in the slot.
    EXPECT_EQ(GameDatas::zhongJiYanJiuDatas->at(kChuanQiBing)->shouQuanType,
              enZhongJiShouQuanType::ZhuanLiShouQuan);
    EXPECT_EQ(Stored(), QStringLiteral("23,2000,ZhuanLiShouQuan,4"));
    EXPECT_EQ(ZiJin(), before);
    // The claim's object and its callback are kept before the press, so that the same claim can be
    // made again once the dialog is gone.
    const std::any lingQu = GameManager::gameManagerInsta->selectPanel->selectObject;
    const auto callback = GameManager::gameManagerInsta->selectPanel->doSelect;
    Press(0);
    EXPECT_EQ(GameDatas::zhongJiYanJiuDatas->at(kChuanQiBing)->shouQuanType,
              enZhongJiShouQuanType::MianFeiGongXiang);
    // Only the licence type changes. The four incomes stay in the record after the sale.
    EXPECT_EQ(Stored(), QStringLiteral("23,2000,MianFeiGongXiang,4"));
    EXPECT_EQ(ZiJin(), before + 204000);
    EXPECT_EQ(Ledger("zhongJiZhuanLiShouYi"), 204000);
    EXPECT_EQ(Entry(kChuanQiBing)->yanFaJinDuText->text(),
              QStringLiteral("<color=#93f279>专利免费共享中（4级）</color>"));
    // Claimed again, it pays nothing more.
    callback(lingQu, 0);
    EXPECT_EQ(ZiJin(), before + 204000);
}

TEST_F(ZhongJiYanFaTest, ASaleLeftUnclaimedKeepsTheLicenceAcrossQuittingAndReopening) {
    Dept(enKeShi::ErKe).keYanDengJi = 4;
    GameDatas::SavePlayerKeShiData();
    // One income taken out of six leaves the five years checked after the reload.
    Record(kChuanQiBing, 2000, enZhongJiShouQuanType::ZhuanLiShouQuan, 1);
    const std::int64_t before = ZiJin();
    Open();
    Entry(kChuanQiBing)->OnZhongJiClick();
    Press(1);
    ASSERT_EQ(DialogButtons(), QStringList{"领  取"});
    // Leaving with the claim open: the slot read afresh holds the licence, with its years, and the money.
    ASSERT_EQ(GameDatas::InitGameDatas().kind, CunDangState::Kind::Ok);
    // Looked up only after the reload, so this is the record read back from the slot and not the
    // one Record put in the map.
    const auto& record = *GameDatas::zhongJiYanJiuDatas->at(kChuanQiBing);
    EXPECT_EQ(record.shouQuanType, enZhongJiShouQuanType::ZhuanLiShouQuan);
    EXPECT_EQ(record.GetZhuanLiShengYuShiJian(), 5);
    EXPECT_EQ(ZiJin(), before);
}

}  // namespace
}  // namespace jcyl
