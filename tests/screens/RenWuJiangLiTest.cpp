// The sixteen tasks and their government subsidies on the main screen: which task is current, when it is
// done, the subsidy label, the task and claim dialogs, the single and the double claim, and what a claim
// books when the hospital changed under an open dialog.
#include <gtest/gtest.h>

#include <functional>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "platform/SqlitePrefsStore.h"
#include "screens/MainPanel.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

// Labels are compared as whole strings, so the claimable text must match down to its line break
// and colour tag; the plain text is also its first line.
const QString kBuZhu = QStringLiteral("政府补助");
const QString kKeLingQu = QStringLiteral("政府补助\r\n<color=#93f279>可领取</color>");

// The helpers set game data directly and leave the screen alone, so a test decides itself when the
// label is redrawn. That lets it tell a live condition apart from what was last drawn.
class RenWuJiangLiTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        FoundAndStart();
        // The panel pointer is read after FoundAndStart, once the game has been started, and is
        // borrowed from the game manager rather than owned.
        main = GameManager::gameManagerInsta->mainPanelView;
        // The day loop stands still: every change here is the test's.
        app->yiYuanShiJianManager->StopShiJianIe();
    }

    static YiYuan& yiYuan() { return *GameDatas::yiYuan; }
    // Returns the shared pointer held in the hospital's doctor map, so setting a field on it
    // changes the hired doctor. If the hire failed, at() throws instead of handing back an empty
    // pointer.
    static std::shared_ptr<YiSheng> Hire(int ysId) {
        EXPECT_TRUE(GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin));
        return yiYuan().playerYiShengs.at(ysId);
    }
    // A null item, meaning no task is current, is turned into 0. Task ids start at 1, so the two
    // cannot be confused.
    static int Current() {
        const auto renWu = MainPanel::GetCurrentRenWuJiangLiItem();
        return renWu ? renWu->renWuId : 0;
    }
    // Replaces the whole claimed list in memory and does not redraw anything. Current() sees the
    // new list at once, while the label keeps its old text until RefreshRenWuJiangLi runs.
    static void Claimed(std::vector<int> ids) { GameDatas::yiLingQuRenWuJiangLiIdList = std::move(ids); }
    // A running total, so tests read it before and after a claim and compare the difference.
    static std::int64_t Ledger() {
        return GameDatas::tongGuanTongJi->GetValue(QStringLiteral("kaiFaZheZiJin"));
    }
    QString Label() const { return main->buZhuText->text(); }
    QString Stored() const { return app->store->GetString(QStringLiteral("0YiLingQuRenWuJiangLiKey")); }

    MainPanel* main = nullptr;
};

TEST_F(RenWuJiangLiTest, ANewHospitalStartsWithTaskOneAndTaskTwoIsDoneAtYiJiYiDeng) {
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(main->renWuButton->visible());
    EXPECT_TRUE(main->renWuButton->enabled());
    EXPECT_EQ(Label(), kBuZhu);
    EXPECT_EQ(main->renYuanButton->label(), QStringLiteral("门诊"));

    Claimed({1});
    // The same item is kept across the grade change below: GetIsDaCheng works out its answer on
    // each call, so it turns from false to true without a refresh.
    const auto erHao = MainPanel::GetCurrentRenWuJiangLiItem();
    ASSERT_EQ(erHao->renWuId, 2);
    EXPECT_FALSE(erHao->GetIsDaCheng());
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    EXPECT_TRUE(erHao->GetIsDaCheng());
}

TEST_F(RenWuJiangLiTest, ADoneUnclaimedTaskStaysCurrentAndTasksAboveTheGradeAreSkipped) {
    Claimed({1});
    // This grade is above what task 2 needs. Being done does not move the current task on;
    // claiming does, which is why 2 stays current until it is in the list.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    EXPECT_EQ(Current(), 2);
    Claimed({1, 2, 3, 4, 5});
    EXPECT_EQ(Current(), 6);
    // At the first grade nothing after task 2 can be current yet.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiBingDeng;
    Claimed({1, 2});
    EXPECT_EQ(Current(), 0);
    // Visibility changes with the redraw, so the refresh has to come before the check on the
    // button.
    main->RefreshRenWuJiangLi();
    EXPECT_FALSE(main->renWuButton->visible());
}

TEST_F(RenWuJiangLiTest, TheLabelReadsKeLingQuOnlyAfterARefresh) {
    Hire(2001);  // 副教授
    EXPECT_EQ(Label(), kBuZhu);
    main->RefreshRenWuJiangLi();
    EXPECT_EQ(Label(), kKeLingQu);
}

// The cases are built when the tests are registered, before any hospital exists. The setup is
// therefore held as a function and run inside the test body, after SetUp.
struct DaChengCase {
    const char* name;
    int renWuId;
    std::function<void()> make;
    bool isDaCheng;
};

// googletest finds this by argument type and prints the case name in its messages; without it the
// struct would appear as raw bytes.
void PrintTo(const DaChengCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already brings the googletest base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class DaChengTest : public RenWuJiangLiTest, public ::testing::WithParamInterface<DaChengCase> {};

// The item is looked up by id instead of through the current task, so a case needs neither a
// claimed list nor the grade at which its task would come up.
TEST_P(DaChengTest, IsDoneExactlyWhenItsConditionHolds) {
    GetParam().make();
    EXPECT_EQ(GameDatas::renWuJiangLiItems.at(GetParam().renWuId)->GetIsDaCheng(), GetParam().isDaCheng);
}

// Puts a record for project 23 into the hospital's research map, replacing an earlier one, with
// nothing but the licence set by hand. NULL_ gives a project that exists but is undecided.
void Project(enZhongJiShouQuanType licence) {
    auto record = std::make_shared<ZhongJiYanFaData>(GameDatas::zhongJiDatas.at(23));
    record->shouQuanType = licence;
    (*GameDatas::zhongJiYanJiuDatas)[23] = record;
}

// Sets title and training count together because task 16 needs both: 10 trainings as ZhuRenYiShi
// pass, while 9 trainings, or 10 as FuZhuRenYiShi, do not.
void ZhuRen(int peiYangCiShu, enLinChuangZhiCheng zhiCheng = enLinChuangZhiCheng::ZhuRenYiShi) {
    GameDatas::AddPlayerYiSheng(1001, enZhaoPinType::SheHuiZhaoPin);
    YiSheng& y = *GameDatas::yiYuan->playerYiShengs.at(1001);
    y.linChuangZhiCheng = zhiCheng;
    y.peiYangCiShu = peiYangCiShu;
}

// With no change given, the empty function tests as false and the doctor stays exactly as hired,
// which is what the negative cases rely on.
void Hired(int ysId, const std::function<void(YiSheng&)>& change = {}) {
    GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin);
    if (change) change(*GameDatas::yiYuan->playerYiShengs.at(ysId));
}

void CeLue(int count) {
    // Sets the flag on the first count departments in map order and clears it on the rest. With 6,
    // the comparisons run 6 down to 1 as true, then 0 > 0 leaves the seventh without a strategy.
    for (auto& [k, keShi] : GameDatas::yiYuan->playerkeShis)
        keShi->isCeLue = count-- > 0;
}

// Most tasks get a case on each side of their condition. Task 5 is false at YiJiYiDeng and true
// one grade up; task 9 rejects a title the doctor was hired with but accepts one on a doctor hired
// without. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    RenWu, DaChengTest,
    ::testing::Values(
        DaChengCase{"TeachingTitle", 1, [] { Hired(2001); }, true},
        DaChengCase{"NoTeachingTitle", 1, [] { Hired(1002); }, false},
        DaChengCase{"GradeTaskAtItsTrigger", 5,
                    [] { GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng; }, false},
        DaChengCase{"GradeTaskOneAbove", 5,
                    [] { GameDatas::yiYuan->yiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng; }, true},
        DaChengCase{"Researcher", 3, [] { Hired(1001, [](YiSheng& y) { y.isYanJiuYuan = true; }); }, true},
        DaChengCase{"NoResearcher", 3, [] { Hired(1001); }, false},
        DaChengCase{
            "ShiJiDepartment", 4,
            [] { GameDatas::yiYuan->playerkeShis.at(enKeShi::ErKe)->keShiDengJi = enKeShiDengJi::ShiJi; },
            true},
        DaChengCase{"XianJiDepartments", 4, [] {}, false},
        DaChengCase{"TrainedOnce", 6, [] { Hired(1002, [](YiSheng& y) { y.peiYangCiShu = 1; }); }, true},
        DaChengCase{"Untrained", 6, [] { Hired(1002); }, false},
        DaChengCase{"EveryStrategy", 7, [] { CeLue(7); }, true},
        DaChengCase{"SixStrategies", 7, [] { CeLue(6); }, false},
        DaChengCase{"TaughtOnce", 9, [] { Hired(2001, [](YiSheng& y) { y.lianXuJiaoXueCiShu = 1; }); }, true},
        DaChengCase{"RoseByTeaching", 9,
                    [] { Hired(1002, [](YiSheng& y) { y.jiaoXueZhiCheng = enJiaoXueZhiCheng::JiangShi; }); },
                    true},
        DaChengCase{"HiredWithHisTitle", 9, [] { Hired(2001); }, false},
        DaChengCase{"PatentLicensed", 11, [] { Project(enZhongJiShouQuanType::ZhuanLiShouQuan); }, true},
        DaChengCase{"PatentShared", 11, [] { Project(enZhongJiShouQuanType::MianFeiGongXiang); }, true},
        DaChengCase{"ProjectUndecided", 11, [] { Project(enZhongJiShouQuanType::NULL_); }, false},
        DaChengCase{"FullyTrainedZhuRen", 16, [] { ZhuRen(10); }, true},
        DaChengCase{"ZhuRenOneShort", 16, [] { ZhuRen(9); }, false},
        DaChengCase{"FullyTrainedFuZhuRen", 16, [] { ZhuRen(10, enLinChuangZhiCheng::FuZhuRenYiShi); },
                    false}),
    [](const ::testing::TestParamInfo<DaChengCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RenWuJiangLiTest, TheTaskDialogRefusesATaskNotDone) {
    main->OnRenWuButtonClick();
    EXPECT_EQ(DialogText(), QStringLiteral("通过招聘渠道聘用一名<color=#ca8f43>教学职称</"
                                           "color>为<color=#ca8f43>讲师</color>或以上职称的医生。"
                                           "<color=#93f279>教学职称分为：无->讲师->副教授->"
                                           "教授，职称越高，其对应科室科研成功率越高。</color>"
                                           "完成任务后可在此领取<color=#ca8f43>100,000元</color>政府补助金！"
                                           "<color=#ff0000>\r\n进度：未完成任务</color>"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("执行任务"), QStringLiteral("领取补助")}));
    EXPECT_EQ(DialogLayout(), 1);
    // Button 0 merely closes the dialog here; button 1 is the one that leads towards a claim.
    Press(0);
    EXPECT_FALSE(DialogOpen());

    main->OnRenWuButtonClick();
    Press(1);
    // For a task not done, the claim button swaps the dialog for the task's own refusal text with
    // a single confirm button, and the claimed list stays empty.
    EXPECT_EQ(DialogText(), GameDatas::renWuJiangLiItems.at(1)->buKeLingQuString);
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    Press(0);
    EXPECT_TRUE(GameDatas::yiLingQuRenWuJiangLiIdList.empty());
}

TEST_F(RenWuJiangLiTest, ASingleClaimBooksTheSubsidyAsDeveloperFundsAndMovesToTheNextTask) {
    Hire(2001);
    main->RefreshRenWuJiangLi();
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const std::int64_t ledger = Ledger();
    main->OnRenWuButtonClick();
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("<color=#93f279>\r\n进度：可领取补助金</color>")));
    Press(1);
    EXPECT_EQ(DialogText(),
              QStringLiteral(
                  "市政府大力支持本市医院提升自己的医疗水平，为本市市民提供更好的医疗服务，特向本医院发放"
                  "<color=#ca8f43>100,000元</color>补助金并希望院长及本院的全体医务人员能<color=#ca8f43>"
                  "不忘初心，牢记使命，做新时代的优秀医务工作者</color>。\r\n<color=#93f279>完整观看完一段"
                  "15-30秒的赞助商广告可领取双倍补助金</color>"));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("补助金x1"), QStringLiteral("补助金x2")}));
    Press(0);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 100000);
    EXPECT_EQ(Ledger(), ledger + 100000);
    // The id must reach both the list in memory and the saved text, or the task could be claimed
    // again after a restart.
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, std::vector<int>{1});
    EXPECT_EQ(Stored(), QStringLiteral("1"));
    EXPECT_EQ(Current(), 2);
    // The claim redraws the label itself. It goes back to the plain text because task 2 is not
    // done at the starting grade.
    EXPECT_EQ(Label(), kBuZhu);
}

TEST_F(RenWuJiangLiTest, ADoubleClaimPressedTwiceBooksTwiceTheSubsidyOnceAndTheIdOnce) {
    Hire(2001);
    main->RefreshRenWuJiangLi();
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const std::int64_t ledger = Ledger();
    main->OnRenWuButtonClick();
    Press(1);
    // Counted while the claim dialog is open. An equal count after the press shows that one dialog
    // took its place and no loading dialog was left underneath.
    const int open = BasePanel::basePanelCount;
    Press(1);
    // "加载中…" was replaced by the reward's confirmation in the same press.
    EXPECT_EQ(BasePanel::basePanelCount, open);
    EXPECT_EQ(DialogText(), QStringLiteral("成功获得双倍政府补助<color=#ca8f43>200,000元</color>。"));
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    // The double subsidy is not booked when the reward arrives but when its confirmation is
    // pressed.
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin);
    // The callback is copied before the press, so it can be called again after the dialog has
    // closed, like a second press arriving late. The booking has to hold by itself: 200,000 in
    // total, not 400,000.
    const SelectPanel::delDoSelect again = GameManager::gameManagerInsta->selectPanel->doSelect;
    Press(0);
    again({}, 0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 200000);
    EXPECT_EQ(Ledger(), ledger + 200000);
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, std::vector<int>{1});
    EXPECT_EQ(Stored(), QStringLiteral("1"));
}

// The label still says 可领取, but the last researcher has gone since: the dialogs show what is true now and
// nothing is booked.
TEST_F(RenWuJiangLiTest, ATaskUndoneSinceTheLastRefreshIsRefusedAndBooksNothing) {
    Claimed({1, 2});
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    // The pointer is kept because RemovePlayerYiSheng takes the doctor himself, and removing the
    // one researcher is what undoes task 3.
    const std::shared_ptr<YiSheng> yanJiuYuan = Hire(1001);
    yanJiuYuan->isYanJiuYuan = true;
    main->RefreshRenWuJiangLi();
    ASSERT_EQ(Current(), 3);
    EXPECT_EQ(Label(), kKeLingQu);
    // Read once and compared at the very end, so one check covers all the refused attempts below.
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;

    GameDatas::RemovePlayerYiSheng(yanJiuYuan);
    EXPECT_FALSE(GameDatas::renWuJiangLiItems.at(3)->GetIsDaCheng());
    EXPECT_EQ(Label(), kKeLingQu);
    main->OnRenWuButtonClick();
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("<color=#ff0000>\r\n进度：未完成任务</color>")));
    Press(1);
    EXPECT_EQ(DialogText(), GameDatas::renWuJiangLiItems.at(3)->buKeLingQuString);
    Press(0);

    // Undone while the task dialog was open: its "领取补助" leads to no claim dialog.
    const std::shared_ptr<YiSheng> second = Hire(1003);
    // No refresh is needed after this: the task dialog checks the condition when it opens, and
    // again when its claim button is pressed.
    second->isYanJiuYuan = true;
    main->OnRenWuButtonClick();
    GameDatas::RemovePlayerYiSheng(second);
    Press(1);
    EXPECT_FALSE(DialogOpen());

    // Undone while the claim dialog was open: no confirmation replaces "加载中…".
    const std::shared_ptr<YiSheng> third = Hire(1004);
    third->isYanJiuYuan = true;
    main->OnRenWuButtonClick();
    Press(1);
    GameDatas::RemovePlayerYiSheng(third);
    // The double claim checks the condition once more when the reward comes in, so the loading
    // text stays and its confirm button books nothing.
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("加载中…"));
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    Press(0);

    // Undone while the single claim was being pressed.
    const std::shared_ptr<YiSheng> fourth = Hire(1005);
    fourth->isYanJiuYuan = true;
    main->OnRenWuButtonClick();
    Press(1);
    GameDatas::RemovePlayerYiSheng(fourth);
    Press(0);

    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin);
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, (std::vector<int>{1, 2}));
}

TEST_F(RenWuJiangLiTest, AfterTaskSixteenIsClaimedTheLabelIsHidden) {
    // Fifteen claimed ids, the high grade and a fully trained ZhuRenYiShi make the last task both
    // current and done.
    Claimed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    yiYuan().yiYuanDengJi = enYiYuanDengJi::SanJiJiaDeng;
    ZhuRen(10);
    main->RefreshRenWuJiangLi();
    ASSERT_EQ(Current(), 16);
    EXPECT_EQ(Label(), kKeLingQu);
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    main->OnRenWuButtonClick();
    Press(1);
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 10000000);
    // With all sixteen claimed there is no current task, and the claim's own redraw hides the
    // button without an explicit refresh.
    EXPECT_EQ(Current(), 0);
    EXPECT_FALSE(main->renWuButton->visible());
    // The handler is called directly although the button is hidden, so it must cope with having no
    // current task and open nothing.
    main->OnRenWuButtonClick();
    EXPECT_FALSE(DialogOpen());
}

}  // namespace
}  // namespace jcyl
