// A first-time player through jcyl-cli on a fresh data folder: he founds a hospital and follows the
// beginner's guide's twenty steps, pressing only each shown step's target (the overlay for the
// explanations): a social recruitment whose seven candidates of seven departments all come on the next
// ordinary day and are hired in the 7-8 loop, a doctor looked at, the goals read, 内科's research
// started, the completion text. A recruitment started afterwards runs its full time, and a second
// hospital on the same device is asked whether it needs the guide.
#include <gtest/gtest.h>
#include <QHash>
#include <QJsonArray>
#include <QTemporaryDir>
#include <set>

#include "support/CliSession.h"
#include "support/Consent.h"
#include "support/GuideDone.h"

namespace jcyl {
namespace {

using testing::CliSession;

const QStringList kSteps = {"",
                            "DianJiZhaoPinAnNiu",
                            "SheHuiZhaoPinJieShao",
                            "MingXiaoZhaoPinjieShao",
                            "LieTouZhaoPinJieShao",
                            "XuanZeSheHuiZhaoPin",
                            "ZhaoPinQueDing",
                            "XuanZeMianShi",
                            "PinYongMianShi",
                            "DaKaiMenZhen",
                            "ChaKanMenZhenYiSheng",
                            "CloseMenZhen",
                            "DaKaiMuBiao",
                            "CloseMuBiao",
                            "DaKaiKeShi",
                            "ChaKanKeShi",
                            "KeYan",
                            "QueDingKeYan",
                            "KeShiFanMangDu",
                            "DongJieShiJian",
                            "CloseKeShiPanel",
                            "End"};

class Player {
  public:
    explicit Player(CliSession& cli) : cli_(cli) {}

    // A few frames let the watcher show the step; then its target is pressed, and nothing else could be.
    void Follow(int step, const QString& press) {
        cli_.Do(QStringLiteral("seconds 0.05"));
        ASSERT_TRUE(cli_.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool()) << "step " << step;
        ASSERT_EQ(cli_.State()[QStringLiteral("currentZhiDao")].toString(), kSteps[step]);
        // Another press is refused and names the step; so is the guide screen's back button.
        const QJsonObject refused = cli_.Try(QStringLiteral("call ZhiDaoPanel.OnBackButtonClick"));
        EXPECT_FALSE(refused[QStringLiteral("ok")].toBool());
        EXPECT_TRUE(refused[QStringLiteral("error")].toString().contains(
            QStringLiteral("step %1 %2").arg(step).arg(kSteps[step])))
            << refused[QStringLiteral("error")].toString().toStdString();
        cli_.Do(press);
        EXPECT_FALSE(cli_.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool()) << "step " << step;
    }
    void Overlay(int step) { Follow(step, QStringLiteral("call ZhiDaoPanel.OnZhiDaoButtonClick")); }

    // n days, every question approved or paid (its last button) and every batch of candidates turned away.
    void Days(int n) {
        int passed = 0;
        for (int guard = 0; guard < 40 && passed < n; ++guard) {
            const QJsonObject r = cli_.Do(QStringLiteral("days %1").arg(n - passed));
            passed += r[QStringLiteral("days")].toInt();
            const QString by = r[QStringLiteral("stoppedBy")].toString();
            if (by == QLatin1String("SelectPanel")) {
                const int buttons = static_cast<int>(
                    cli_.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray().size());
                cli_.Do(QStringLiteral("press %1").arg(buttons - 1));
            } else if (by == QLatin1String("MianShiPanel")) {
                ++batches;
                cli_.Do(QStringLiteral("call MianShiPanel.OnXieJueSuoYouButtonClick"));
            } else if (by == QLatin1String("TongJiPanel")) {
                cli_.Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
            }
        }
        ASSERT_EQ(passed, n);
        // A question of the last day is answered too.
        if (const QJsonObject d = cli_.Do(QStringLiteral("dialog")); d[QStringLiteral("open")].toBool())
            cli_.Do(QStringLiteral("press %1").arg(d[QStringLiteral("buttons")].toArray().size() - 1));
    }
    int batches = 0;

    // Presses the step's target as a player who follows the guide does, and what its press opens: the
    // recruitment's notice and the day its candidates come, the choose-and-hire loop until step 9.
    void Guide(int step) {
        static const QHash<int, QString> presses = {
            {1, QStringLiteral("call MainPanel.OnZhaoPinClick")},
            {5, QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 1")},
            {6, QStringLiteral("press 1")},
            {9, QStringLiteral("call MainPanel.OnRenYuanClick")},
            {10, QStringLiteral("call PreRenYuanItem[0].OnButtonClick")},
            {11, QStringLiteral("call RenYuanPanel.OnBackButtonClick")},
            {12, QStringLiteral("call MainPanel.OnMuBiaoButtonClick")},
            {13, QStringLiteral("press 1")},
            {14, QStringLiteral("call MainPanel.OnKeShiClick")},
            {15, QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick")},
            {16, QStringLiteral("call KeShiPanel.OnKeYanButtonClick")},
            {17, QStringLiteral("press 1")},
            {20, QStringLiteral("call KeShiPanel.OnBackButtonClick")},
        };
        if (step == 8) return;  // done with step 7's loop
        if (step == 7) {
            while (cli_.State()[QStringLiteral("currentZhiDao")].toString() == kSteps[7]) {
                Follow(7, QStringLiteral("call PreMianShiRenYuanItem[0].OnItemClick"));
                Follow(8, QStringLiteral("call MianShiPanel.OnPinYongClick"));
            }
            return;
        }
        if (!presses.contains(step)) return Overlay(step);
        Follow(step, presses[step]);
        if (step == 6) {
            cli_.Do(QStringLiteral("press 0"));
            cli_.Do(QStringLiteral("days 1"));
        }
    }

  private:
    CliSession& cli_;
};

QString Step(CliSession& cli) {
    return cli.State()[QStringLiteral("currentZhiDao")].toString();
}

// Left at a step on its own dialog, the reopened hospital's guide goes back to the step that opens the
// dialog; the logistics budget that comes meanwhile has no step on it and is answered either way. One
// hospital is left at step 6, another at 13 and at 17.
TEST(ZhiDaoScenarioTest, LeftAtADialogStepTheGuideGoesBackToItsOpenerAndTheBudgetIsAnsweredFreely) {
    struct Case {
        int quitAt[2];  // the dialog steps the game is left at; 0: none
        int budget;     // the budget's answer after the last reopening: 0 拒  绝, 1 批  准
    };
    for (const Case& c : {Case{{6, 0}, 0}, Case{{13, 17}, 1}}) {
        SCOPED_TRACE(c.quitAt[0]);
        QTemporaryDir dir;
        const QStringList args = {"--data", dir.path(), "--today", "2027-03-01", "--seed", "5"};
        int step = 1;
        {
            CliSession cli(args);
            cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
            cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
            cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 仁心"));
            cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
            Player player(cli);
            for (; step < c.quitAt[0]; ++step)
                player.Guide(step);
            cli.Do(QStringLiteral("seconds 0.05"));
            ASSERT_EQ(Step(cli), kSteps[step]);
            ASSERT_TRUE(cli.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool());
            cli.Quit();
        }
        for (const int quitAt : c.quitAt) {
            if (quitAt == 0) break;
            CliSession cli(args);
            cli.OpenSlot(0);
            cli.Do(QStringLiteral("seconds 0.05"));
            // Back at the opener, not saved: pressing it saves the dialog step again.
            EXPECT_EQ(Step(cli), kSteps[quitAt - 1]);
            EXPECT_EQ(cli.Do(QStringLiteral("key 0currentZhiDaoKey"))[QStringLiteral("value")].toString(),
                      kSteps[quitAt]);
            step = quitAt - 1;
            Player player(cli);
            const bool last = quitAt == c.quitAt[1] || c.quitAt[1] == 0;
            if (last) {
                // The opener waits inside a closed screen, so the days run to the budget of 1/10.
                EXPECT_FALSE(cli.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool());
                const QJsonObject r = cli.Do(QStringLiteral("days 20"));
                ASSERT_EQ(r[QStringLiteral("stoppedBy")].toString(), QStringLiteral("SelectPanel"));
                ASSERT_TRUE(
                    cli.DialogText().startsWith(QStringLiteral("院长大人，后勤部提交了本年的年度预算")));
                cli.Do(QStringLiteral("seconds 0.05"));
                EXPECT_FALSE(cli.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool());
                cli.Do(QStringLiteral("press %1").arg(c.budget));
                EXPECT_EQ(cli.DialogText(),
                          c.budget == 1 ? QStringLiteral("审核并批准了后勤部的年度预算，后勤部正常工作中！")
                                        : QStringLiteral("拒绝了后勤部的年度预算，后勤部停止正常工作！"));
                cli.Do(QStringLiteral("press 0"));
                EXPECT_EQ(cli.State()[QStringLiteral("isHouQin")].toBool(), c.budget == 1);
                EXPECT_EQ(Step(cli), kSteps[quitAt - 1]);
                // The player opens the screen the opener lies in himself.
                if (quitAt == 6) cli.Do(QStringLiteral("call MainPanel.OnZhaoPinClick"));
                if (quitAt == 17) {
                    cli.Do(QStringLiteral("call MainPanel.OnKeShiClick"));
                    cli.Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
                }
            }
            // The opener, then its dialog step on the dialog it opened, and on to the end or the next quit.
            const int until = last ? 21 : c.quitAt[1];
            for (; step < until; ++step)
                player.Guide(step);
            if (last) {
                EXPECT_EQ(Step(cli), QStringLiteral("End"));
                EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("新手指导完成")));
            } else {
                cli.Do(QStringLiteral("seconds 0.05"));
                ASSERT_EQ(Step(cli), kSteps[until]);
            }
            cli.Quit();
        }
    }
}

TEST(ZhiDaoScenarioTest, AFirstTimePlayerFollowsTheTwentyStepsAndRecruitsAsDesignedAfterwards) {
    QTemporaryDir dir;
    CliSession cli({"--data", dir.path(), "--today", "2027-03-01", "--seed", "5"});
    cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 仁心"));
    cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
    EXPECT_EQ(cli.DialogText(), QString());  // a fresh device asks nothing
    Player player(cli);

    player.Follow(1, QStringLiteral("call MainPanel.OnZhaoPinClick"));
    for (int step = 2; step <= 4; ++step)
        player.Overlay(step);
    player.Follow(5, QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 1"));
    player.Follow(6, QStringLiteral("press 1"));
    EXPECT_EQ(cli.DialogText(), QStringLiteral("成功发布社会招聘信息，请注意面试人员信息！"));
    cli.Do(QStringLiteral("press 0"));
    const QJsonObject day = cli.Do(QStringLiteral("days 1"));
    EXPECT_EQ(day[QStringLiteral("days")].toInt(), 1);
    cli.Do(QStringLiteral("seconds 0.05"));
    ASSERT_TRUE(cli.Get(QStringLiteral("MianShiPanel.isOpen")).toBool());
    ASSERT_EQ(cli.Get(QStringLiteral("MianShiPanel.mianShiRenYuanItemList")).toArray().size(), 7);
    // With its first batch the guided recruitment is over.
    EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.zhaoPinTiShiText")).toString(),
              QStringLiteral("请面试\r\n招聘结束"));
    for (int left = 7; left > 0; --left) {
        player.Follow(7, QStringLiteral("call PreMianShiRenYuanItem[0].OnItemClick"));
        player.Follow(8, QStringLiteral("call MianShiPanel.OnPinYongClick"));
    }
    const QJsonArray yiShengs = cli.State()[QStringLiteral("playerYiShengs")].toArray();
    ASSERT_EQ(yiShengs.size(), 7);
    std::set<QString> keShis;
    for (const QJsonValue& y : yiShengs)
        keShis.insert(y[QStringLiteral("ekeShi")].toString());
    EXPECT_EQ(keShis.size(), 7u);

    player.Follow(9, QStringLiteral("call MainPanel.OnRenYuanClick"));
    player.Follow(10, QStringLiteral("call PreRenYuanItem[0].OnButtonClick"));
    player.Follow(11, QStringLiteral("call RenYuanPanel.OnBackButtonClick"));
    player.Follow(12, QStringLiteral("call MainPanel.OnMuBiaoButtonClick"));
    EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray()[1].toString(),
              QStringLiteral("继续游戏"));
    player.Follow(13, QStringLiteral("press 1"));
    player.Follow(14, QStringLiteral("call MainPanel.OnKeShiClick"));
    player.Follow(15, QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
    player.Follow(16, QStringLiteral("call KeShiPanel.OnKeYanButtonClick"));
    EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray()[1].toString(),
              QStringLiteral("委  派"));
    player.Follow(17, QStringLiteral("press 1"));
    player.Overlay(18);
    player.Overlay(19);
    player.Follow(20, QStringLiteral("call KeShiPanel.OnBackButtonClick"));

    EXPECT_EQ(cli.DialogText(),
              QStringLiteral("新手指导完成，<color=#ca8f43>如果你还是一脸懵逼，那就点击左上方的目标按钮，跟着"
                             "主线任务走总没错的！</color>"));
    cli.Do(QStringLiteral("press 0"));
    const QJsonObject done = cli.State();
    EXPECT_EQ(done[QStringLiteral("currentZhiDao")].toString(), QStringLiteral("End"));
    EXPECT_EQ(done[QStringLiteral("playerkeShis")].toArray()[0][QStringLiteral("eKeShi")].toString(),
              QStringLiteral("NeiKe"));
    EXPECT_FALSE(done[QStringLiteral("playerkeShis")]
                     .toArray()[0][QStringLiteral("keYanStartDateTime")]
                     .toString()
                     .isEmpty());
    EXPECT_TRUE(cli.Do(QStringLiteral("key WanChengXinShouZhiDaoKey"))[QStringLiteral("has")].toBool());

    // A second social recruitment, after the guide: 30 days later it still runs.
    cli.Do(QStringLiteral("call MainPanel.OnZhaoPinClick"));
    cli.Do(QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 1"));
    cli.Do(QStringLiteral("press 1"));
    cli.Do(QStringLiteral("press 0"));
    player.Days(30);
    EXPECT_TRUE(
        cli.Get(QStringLiteral("MainPanel.zhaoPinTiShiText")).toString().endsWith(QStringLiteral("剩余30天")))
        << cli.Get(QStringLiteral("MainPanel.zhaoPinTiShiText")).toString().toStdString();
    EXPECT_LT(player.batches, 30);  // by chance, not every day

    // A second hospital on this device is asked, and "不需要" ends its guide without a word.
    // Back to the save slots through the goals' "存档数据" and the record screen's "返回存档".
    cli.Do(QStringLiteral("call MainPanel.OnMuBiaoButtonClick"));
    cli.Do(QStringLiteral("press 0"));
    cli.Do(QStringLiteral("call TongGuanPanel.OnTuiChuCunDangButtonClick"));
    cli.Do(QStringLiteral("call PreCunDangItem[1].OnCunDangClick"));
    cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 济世"));
    cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
    EXPECT_EQ(cli.DialogText(), testing::kXuYaoZhiDao);
    cli.Do(testing::kBuXuYao.trimmed());
    EXPECT_EQ(cli.DialogText(), QString());
    EXPECT_EQ(cli.State()[QStringLiteral("currentZhiDao")].toString(), QStringLiteral("End"));
    cli.Do(QStringLiteral("seconds 1"));
    EXPECT_FALSE(cli.Get(QStringLiteral("ZhiDaoPanel.isOpen")).toBool());
    cli.Quit();
}

}  // namespace
}  // namespace jcyl
