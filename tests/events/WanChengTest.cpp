// The completion reports of an ordinary day: research, training and teaching that ended, a finished
// ultimate research project and its patent decision, and what a report day leaves out.
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "operations/OperationsFixture.h"
#include "platform/headless/HeadlessDevice.h"

namespace jcyl {
namespace {

using testing::OperationsFixture;

// Each test plants work that is due to end, moves the calendar on a day at a time and reads the
// report dialog that follows. The project, teaching and training helpers only backdate or fill in
// state; the daily flow itself has to notice the end. The hook in `app` counts how often a day
// gets as far as the random events, so `draws` tells a report day from one with nothing to report.
// The hook belongs to one `app`, so it is installed after the base set-up and again after a
// reopening. Saved data is checked by reading the slot back.
class WanChengTest : public OperationsFixture {
  protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        CountDraws();
    }
    // The random-event draw of the composed game, counted.
    void CountDraws() {
        // The replacement opens nothing and answers false, so a dialog seen in these tests cannot
        // come from a random event.
        app->yiYuanShiJianManager->dispatch.randomShiJian = [this] {
            ++draws;
            return false;
        };
    }
    // Counted from the game's date at the moment of the call, so the result moves on after
    // AdvanceDays.
    static QDate Tomorrow() { return GameDatas::yiYuan->yiYuanDateTimeNow.addDays(1); }
    // Makes a teaching end tomorrow.
    static void JiaoXueEndsTomorrow(YiSheng& y) {
        // The length comes from the event table. If it were 30 days, the start would lie 29 days
        // before today and one AdvanceDays would complete it.
        const int d = GameDatas::RandomShiJianDatas.at(enShiJianType::JiaoXueRenWu1).zhuangTaiChiXuShiJian;
        y.jiaoXueStartTime = Tomorrow().addDays(-d);
    }
    // A finished project without a decision, as the daily flow leaves it.
    static std::shared_ptr<ZhongJiYanFaData> FinishedProject(enKeShi keShi) {
        // Takes the first project found for the department. Without one the result is null, which
        // the callers assert before they use it.
        for (const auto& [id, z] : GameDatas::zhongJiDatas) {
            if (z->eKeShi != keShi) continue;
            auto data = std::make_shared<ZhongJiYanFaData>(z);
            // Having cured as many patients as the project demands is what makes it finished; the
            // decision field keeps its initial value.
            data->yiZhiYuBingRenShuLiang = z->zhiYuBingRenShuLiang;
            (*GameDatas::zhongJiYanJiuDatas)[id] = data;
            // Stored as well, so that a reload or a reopening finds the project too.
            GameDatas::SaveZhongJiYanFaData();
            return data;
        }
        return nullptr;
    }
    // The projects as the slot stores them.
    static enZhongJiShouQuanType StoredShouQuan(int id) {
        // The pointer is set aside and put back after the read, so the game and the test's
        // `project` go on sharing the same object.
        const auto inMemory = GameDatas::zhongJiYanJiuDatas;
        GameDatas::ReadZhongJiYanFaData();
        const auto stored = GameDatas::zhongJiYanJiuDatas->at(id)->shouQuanType;
        GameDatas::zhongJiYanJiuDatas = inMemory;
        return stored;
    }
    // Leaves the game as it stands and opens the hospital again, as quitting and restarting do.
    void QuitAndReopen() {
        // The old game is destroyed before the new one is built; a plain assignment would build
        // the second while the first still lived.
        app.reset();
        app = std::make_unique<driver::GameApp>();
        driver::GameOptions options;
        // The same folder as before, so the reopened game finds the slot that was saved.
        options.dataDir = dir.path();
        options.seed = 99;
        QString error;
        // A failed ASSERT here leaves this method but not the test that called it.
        ASSERT_TRUE(app->Init(options, &error)) << error.toStdString();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        ASSERT_TRUE(StartGame(0));
        CountDraws();
    }

    // Counts over the whole test and is not reset by a reopening.
    int draws = 0;
};

TEST_F(WanChengTest, TwoResearchesEndingTogetherMakeOneReportAndNothingElseHappensThatDay) {
    // The order under test is research on the first day, teaching on the second, the random draw
    // on the third.
    auto neiKe = Hire(1007);
    auto waiKe = Hire(MuBans([](const YiSheng& y) { return y.ekeShi == enKeShi::WaiKe; }).front()->ysId);
    for (enKeShi k : {enKeShi::NeiKe, enKeShi::WaiKe})
        Dept(k).keYanStartDateTime = Tomorrow().addDays(-Dept(k).GetKeYanChiXuShiJian());
    // Due on the same day as the researches, to show that their report holds it back.
    JiaoXueEndsTomorrow(*neiKe);

    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    const QStringList lines = DialogText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1、")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("内科科研")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2、")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("外科科研")));
    EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
    for (enKeShi k : {enKeShi::NeiKe, enKeShi::WaiKe}) {
        EXPECT_FALSE(Dept(k).IsKeYan());
        // Success or failure of a research is left to chance. From 0 and 0, success gives level 1
        // with no failures and failure gives level 0 with one, so the sum is 1 either way.
        EXPECT_EQ(Dept(k).keYanDengJi + Dept(k).lianXuKeYanShiBaiCiShu, 1);
    }
    // No draw that day, and the teaching that ended too waits.
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(neiKe->IsJiaoXue());
    Press(0);

    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(DialogText().contains(neiKe->renYuanName));
    EXPECT_FALSE(neiKe->IsJiaoXue());
    // A teaching report uses up the day's event just as a research report does.
    EXPECT_EQ(draws, 0);
    Press(0);
    AdvanceDays(1);
    EXPECT_FALSE(DialogOpen());
    // With nothing left to report, the day reaches the random events once.
    EXPECT_EQ(draws, 1);
}

TEST_F(WanChengTest, TwoTeachingsEndingTogetherAreReportedOnTwoOrdinaryDays) {
    auto a = Hire(1007);
    auto b = Hire(1014);
    JiaoXueEndsTomorrow(*a);
    JiaoXueEndsTomorrow(*b);
    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(DialogText().contains(a->renYuanName));
    // Unlike researches and trainings, teachings are not gathered into one dialog; the second
    // stays open until the next day.
    EXPECT_TRUE(b->IsJiaoXue());
    Press(0);
    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_TRUE(DialogText().contains(b->renYuanName));
    EXPECT_FALSE(b->IsJiaoXue());
}

TEST_F(WanChengTest, FinishedTrainingsAreNumberedLinesAndTheDoctorsAreSaved) {
    auto a = Hire(1007);
    auto b = Hire(1014);
    for (auto& y : {a, b})
        y->peiYangStartTime = Tomorrow().addDays(-y->GetPeiYangTianShu());
    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    // Builds the whole expected line, so numbering, colours and wording are all compared.
    const auto line = [](int n, const YiSheng& y) {
        return QString::number(n) + QStringLiteral("、医院完成了对<color=#ca8f43>内科") + y.renYuanName +
               QStringLiteral("</color>医生的培养，<color=#ca8f43>") + y.renYuanName +
               QStringLiteral("</color>医生感受到了医院对他的重视并表示自己一定要发奋图强！");
    };
    EXPECT_EQ(DialogText(), line(1, *a) + QStringLiteral("\r\n") + line(2, *b));
    // Replaces the doctors in memory by the stored ones, so the loop below checks what was saved
    // and not what the daily flow left in memory.
    GameDatas::ReadPlayerYiShengData();
    for (const auto& [id, y] : GameDatas::yiYuan->playerYiShengs) {
        EXPECT_EQ(y->peiYangCiShu, 1) << id;
        EXPECT_FALSE(y->IsPeiYang()) << id;
    }
}

TEST_F(WanChengTest, ALicenceIsSavedAtOnce) {
    const auto project = FinishedProject(enKeShi::NeiKe);
    ASSERT_TRUE(project);
    const ZhongJiData& z = *project->zhongJiData;
    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogButtons(), (QStringList{"免费共享", "专利授权"}));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("<color=#ca8f43>内科</color>的<color=#ca8f43>") +
                                        z.zhongJiName + QStringLiteral("</color>研究小组发来喜报")));
    EXPECT_TRUE(DialogText().endsWith(QStringLiteral("授权期限<color=#ca8f43>") +
                                      QString::number(z.zhuanLiShiJian) + QStringLiteral("年</color>。")));
    Press(1);
    EXPECT_EQ(project->shouQuanType, enZhongJiShouQuanType::ZhuanLiShouQuan);
    // Compared while the result dialog is still open: the licence does not wait for its
    // confirmation.
    EXPECT_EQ(StoredShouQuan(z.zhongJiId), enZhongJiShouQuanType::ZhuanLiShouQuan);
    EXPECT_TRUE(
        DialogText().contains(QStringLiteral("本院每年<color=#ca8f43>7月10日</color>可获得专利授权收益")));
    EXPECT_EQ(DialogButtons(), QStringList{"确  定"});
    Press(0);
    AdvanceDays(1);
    // A decided project is not reported a second time.
    EXPECT_FALSE(DialogOpen());
}

TEST_F(WanChengTest, SharingPaysWhenTheRewardIsClaimedAndThriceForAFullChildrensFund) {
    // 0 fills the fund exactly and -1 leaves it one donation short, the two sides of the limit.
    for (int extra : {0, -1}) {
        const auto project = FinishedProject(enKeShi::ErKe);
        ASSERT_TRUE(project);
        const ZhongJiData& z = *project->zhongJiData;
        const int full = GameDatas::erTongGuanAiJiJinConfigDatas.at(z.jiBingDengJi).maxJuanXianCiShu;
        (*GameDatas::erTongGuanAiJiJinDatas)[z.zhongJiId] = full + extra;
        // A reward of 1,000 would become 3,000 with the full fund and stay 1,000 with one donation
        // missing.
        const std::int64_t jiangLi = z.jiangLiZiJin * (extra == 0 ? 3 : 1);
        // Read before the day passes, so the check before the claim also requires that the day
        // itself moves no money.
        const std::int64_t before = ZiJin();
        const std::int64_t ledger = Ledger("zhongJiZhuanLiShouYi");

        AdvanceDays(1);
        ASSERT_TRUE(DialogOpen());
        // Choosing to share only opens the result dialog; the second press below claims the reward
        // and settles the decision.
        Press(0);
        EXPECT_EQ(DialogButtons(), QStringList{"领  取"});
        EXPECT_EQ(DialogText().contains(QStringLiteral("奖励金额x3，合计：") +
                                        CommonDefine::NumberToString(jiangLi)),
                  extra == 0);
        // Nothing is decided before the reward is claimed.
        EXPECT_EQ(project->shouQuanType, enZhongJiShouQuanType::NULL_);
        EXPECT_EQ(StoredShouQuan(z.zhongJiId), enZhongJiShouQuanType::NULL_);
        EXPECT_EQ(ZiJin(), before);
        Press(0);
        EXPECT_EQ(project->shouQuanType, enZhongJiShouQuanType::MianFeiGongXiang);
        EXPECT_EQ(StoredShouQuan(z.zhongJiId), enZhongJiShouQuanType::MianFeiGongXiang);
        EXPECT_EQ(ZiJin(), before + jiangLi);
        EXPECT_EQ(Ledger("zhongJiZhuanLiShouYi"), ledger + jiangLi);
        // Empties memory and slot, so the second round starts without the project just decided.
        GameDatas::zhongJiYanJiuDatas->clear();
        GameDatas::SaveZhongJiYanFaData();
    }
}

TEST_F(WanChengTest, QuittingOnTheSharingResultAsksAgainAndPaysOnce) {
    const auto project = FinishedProject(enKeShi::NeiKe);
    ASSERT_TRUE(project);
    const int id = project->zhongJiData->zhongJiId;
    // Not a children's project, so the plain reward is expected.
    const std::int64_t jiangLi = project->zhongJiData->jiangLiZiJin;
    AdvanceDays(1);
    Press(0);
    ASSERT_EQ(DialogButtons(), QStringList{"领  取"});
    const std::int64_t before = ZiJin();

    // Quits between choosing and claiming, when nothing has been stored or paid.
    QuitAndReopen();
    EXPECT_EQ(GameDatas::zhongJiYanJiuDatas->at(id)->shouQuanType, enZhongJiShouQuanType::NULL_);
    EXPECT_EQ(ZiJin(), before);
    AdvanceDays(1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogButtons(), (QStringList{"免费共享", "专利授权"}));
    Press(0);
    Press(0);
    EXPECT_EQ(ZiJin(), before + jiangLi);
    // The ledger holds exactly one reward, so the abandoned first choice left no entry.
    EXPECT_EQ(Ledger("zhongJiZhuanLiShouYi"), jiangLi);
    AdvanceDays(1);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(ZiJin(), before + jiangLi);
}

}  // namespace
}  // namespace jcyl
