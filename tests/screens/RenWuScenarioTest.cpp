// Tasks and subsidies through jcyl-cli on hospitals written by jcyl-fixture. Each action that can complete
// a task redraws the subsidy label: the task its claimed list makes current is completed through that
// action, and the label then reads 可领取. Two claims, single and double, move the funds and the ledger by
// exactly their subsidies, also across quitting with the claim dialog open; a pending gift claim is asked
// again after quitting, pays developer funds and is followed by the wage question.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "support/CliLedger.h"
#include "support/CliSession.h"
#include "support/Consent.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::Act;
using testing::CliSession;
using testing::LedgerOf;
using testing::ZiJinOf;

const QString kToday = QStringLiteral("2027-03-01");
const QString kLabel = QStringLiteral("MainPanel.buZhuText.text");
const QString kBuZhu = QStringLiteral("政府补助");
const QString kKeLingQu = QStringLiteral("政府补助\r\n<color=#93f279>可领取</color>");
const QString kEnter = QStringLiteral("call CunDangPanel.OnJinRuCunDangClick");

// The hospital of a fixture text, with no random event during the scenario.
QJsonObject Hospital(const char* json) {
    QJsonObject hospital = QJsonDocument::fromJson(QByteArray(json)).object();
    hospital.insert(QStringLiteral("events"), QJsonObject{{"allNext", 36500}});
    return hospital;
}

class RenWuScenarioTest : public ::testing::Test {
  protected:
    void Write(const QJsonObject& hospital) {
        data = testing::WriteFixtureFolder(dir.path(), hospital, kToday);
    }
    QStringList CliArgs() const { return {"--data", data, "--today", kToday, "--seed", "11"}; }

    QTemporaryDir dir;
    QString data;
};

struct RefreshPoint {
    const char* name;
    const char* hospital;
    // After the slot is chosen on the save slot screen: what comes before the action, then the action.
    QStringList before;
    QStringList action;
    int renWuId;
};

void PrintTo(const RefreshPoint& p, std::ostream* out) {
    *out << p.name;
}

class RenWuRefreshTest : public RenWuScenarioTest, public ::testing::WithParamInterface<RefreshPoint> {};

TEST_P(RenWuRefreshTest, TheActionCompletesTheCurrentTaskAndTheLabelSaysSo) {
    const RefreshPoint& p = GetParam();
    Write(Hospital(p.hospital));
    CliSession cli(CliArgs());
    cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    for (const QString& c : p.before)
        cli.Do(c);
    if (p.before.isEmpty()) {
        // Nothing has drawn the label before the hospital opens.
        EXPECT_EQ(cli.Get(kLabel).toString(), QString());
    } else {
        const QJsonObject start = cli.State()[QStringLiteral("currentRenWuJiangLi")].toObject();
        EXPECT_EQ(start, (QJsonObject{{"renWuId", p.renWuId}, {"GetIsDaCheng", false}}));
        EXPECT_EQ(cli.Get(kLabel).toString(), kBuZhu);
    }
    for (const QString& c : p.action)
        cli.Do(c);
    EXPECT_EQ(cli.Get(kLabel).toString(), kKeLingQu);
    const QJsonObject done = cli.State()[QStringLiteral("currentRenWuJiangLi")].toObject();
    EXPECT_EQ(done[QStringLiteral("renWuId")].toInt(), p.renWuId);
    EXPECT_TRUE(done[QStringLiteral("GetIsDaCheng")].toBool());
}

const QStringList kOpen{kEnter};

INSTANTIATE_TEST_SUITE_P(
    RenWu, RenWuRefreshTest,
    ::testing::Values(
        // The label is drawn when the hospital opens; its doctor came with his teaching title.
        RefreshPoint{"GameStart", R"({"doctors": [{"id": 2001}]})", {}, {kEnter}, 1},
        RefreshPoint{"Hiring",
                     R"({"recruitment": {"type": "SheHuiZhaoPin"}, "candidates": [2001]})",
                     kOpen,
                     {"call MainPanel.OnZhaoPinClick", "call PreMianShiRenYuanItem[0].OnItemClick",
                      "call MianShiPanel.OnPinYongClick"},
                     1},
        // 19 December; one doctor of each department, research level 1 everywhere and four months at the
        // profit target: the evaluation of the next day raises the hospital to 一级乙等.
        RefreshPoint{"GradeEvaluation",
                     R"({"day": 352, "claimedTasks": [1], "profitMonths": 4,
                         "departments": {"NeiKe": {"research": 1}, "WaiKe": {"research": 1},
                                         "ErKe": {"research": 1}, "YanKe": {"research": 1},
                                         "ZhongLiuKe": {"research": 1}, "FuChanKe": {"research": 1},
                                         "KouQiangKe": {"research": 1}},
                         "doctors": [{"id": 1002}, {"id": 2001}, {"id": 3001}, {"id": 4001}, {"id": 5001},
                                     {"id": 6001}, {"id": 7001}]})",
                     kOpen,
                     {"days 1"},
                     2},
        RefreshPoint{
            "Appointment",
            R"({"grade": "YiJiYiDeng", "claimedTasks": [1, 2], "doctors": [{"id": 1001}]})",
            kOpen,
            {"call MainPanel.OnGongNengButtonClick", "call GongNengPanel.OnJiShuYanJiuZhongXinClick",
             "call JiShuYanJiuPanel.DoRenMingClick", "call PreRenYuanItem[0].OnButtonClick", "press 1"},
            3},
        // Internal medicine has its three class Ⅰ kinds, so 扩建 raises it to 市级 at once.
        RefreshPoint{"Expansion",
                     R"({"grade": "YiJiYiDeng", "claimedTasks": [1, 2, 3],
                         "departments": {"NeiKe": {"equipment": [{"id": 101}, {"id": 102}, {"id": 103}]}}})",
                     kOpen,
                     {"call MainPanel.OnKeShiClick", "call PreKeShiItem[0].OnKeShiButtonClick",
                      "call KeShiPanel.OnKuoJianClick", "press 1"},
                     4},
        // A training period of fifteen days, begun fourteen days ago.
        RefreshPoint{"EndOfTraining",
                     R"({"grade": "YiJiJiaDeng", "day": 100, "claimedTasks": [1, 2, 3, 4, 5],
                         "doctors": [{"id": 1002, "training": {"startDay": 86}}]})",
                     kOpen,
                     {"days 1"},
                     6},
        RefreshPoint{"Strategy",
                     R"({"grade": "YiJiJiaDeng", "funds": 50000000, "claimedTasks": [1, 2, 3, 4, 5, 6],
                         "departments": {"NeiKe": {"strategy": true}, "WaiKe": {"strategy": true},
                                         "ErKe": {"strategy": true}, "YanKe": {"strategy": true},
                                         "ZhongLiuKe": {"strategy": true}, "FuChanKe": {"strategy": true}}})",
                     kOpen,
                     {"call MainPanel.OnKeShiClick", "call PreKeShiItem[6].OnKeShiButtonClick",
                      "call KeShiPanel.OnJieZhenCeLueButtonClick", "press 1"},
                     7},
        // A teaching of ninety days, begun eighty-nine days ago, by a doctor hired without a teaching title.
        RefreshPoint{"EndOfTeaching",
                     R"({"grade": "ErJiBingDeng", "day": 100, "claimedTasks": [1, 2, 3, 4, 5, 6, 7, 8],
                         "doctors": [{"id": 1002, "teaching": {"startDay": 11}}]})",
                     kOpen,
                     {"days 1"},
                     9},
        // The paediatrics project has all its cures; the next ordinary day asks how to use its patent.
        RefreshPoint{"Licensing",
                     R"({"grade": "ErJiYiDeng", "day": 100, "claimedTasks": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
                         "ultimateResearch": [{"id": 23, "cured": 2000}]})",
                     kOpen,
                     {"days 1", "press 1"},
                     11},
        // Shared for free, the patent is decided when its reward is claimed.
        RefreshPoint{"SharingClaimed",
                     R"({"grade": "ErJiYiDeng", "day": 100, "claimedTasks": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
                         "ultimateResearch": [{"id": 23, "cured": 2000}]})",
                     kOpen,
                     {"days 1", "press 0", "press 0"},
                     11}),
    [](const ::testing::TestParamInfo<RefreshPoint>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RenWuScenarioTest, ASingleThenADoubleClaimBookExactlyTheirSubsidiesAcrossAQuit) {
    Write(Hospital(R"({"grade": "YiJiYiDeng", "doctors": [{"id": 2001}]})"));
    qint64 ziJin = 0;
    qint64 ledger = 0;
    {
        CliSession cli(CliArgs());
        cli.OpenSlot();
        const QJsonObject start = cli.State();
        ziJin = ZiJinOf(start);
        ledger = LedgerOf(start, "kaiFaZheZiJin");
        EXPECT_EQ(cli.Get(kLabel).toString(), kKeLingQu);
        EXPECT_EQ(Act(cli, "kaiFaZheZiJin", {"call MainPanel.OnRenWuButtonClick", "press 1", "press 0"}),
                  100000);
        // Task 2 is done at 一级乙等: the claim's refresh says so at once.
        EXPECT_EQ(cli.Get(kLabel).toString(), kKeLingQu);
        EXPECT_EQ(cli.State()[QStringLiteral("yiLingQuRenWuJiangLiIdList")].toArray(), QJsonArray{1});

        // Left with the claim dialog of task 2 open.
        cli.Do(QStringLiteral("call MainPanel.OnRenWuButtonClick"));
        cli.Do(QStringLiteral("press 1"));
        EXPECT_EQ(cli.DialogButtons(), (QStringList{QStringLiteral("补助金x1"), QStringLiteral("补助金x2")}));
        cli.Quit();
    }
    {
        CliSession cli(CliArgs());
        cli.OpenSlot();
        EXPECT_EQ(cli.DialogText(), QString());
        const QJsonObject reopened = cli.State();
        EXPECT_EQ(ZiJinOf(reopened), ziJin + 100000);
        EXPECT_EQ(reopened[QStringLiteral("currentRenWuJiangLi")][QStringLiteral("renWuId")].toInt(), 2);
        EXPECT_EQ(
            Act(cli, "kaiFaZheZiJin", {"call MainPanel.OnRenWuButtonClick", "press 1", "press 1", "press 0"}),
            300000);
        // The confirmation is gone with its press: a second press finds nothing to book.
        EXPECT_FALSE(cli.Try(QStringLiteral("press 0"))[QStringLiteral("ok")].toBool());
        const QJsonObject end = cli.State();
        EXPECT_EQ(end[QStringLiteral("yiLingQuRenWuJiangLiIdList")].toArray(), (QJsonArray{1, 2}));
        EXPECT_EQ(ZiJinOf(end), ziJin + 400000);
        EXPECT_EQ(LedgerOf(end, "kaiFaZheZiJin"), ledger + 400000);
        EXPECT_EQ(end[QStringLiteral("currentRenWuJiangLi")].toObject(),
                  (QJsonObject{{"renWuId", 3}, {"GetIsDaCheng", false}}));
        EXPECT_EQ(cli.Get(kLabel).toString(), kBuZhu);
        cli.Quit();
    }
    CliSession cli(CliArgs());
    cli.OpenSlot();
    const QJsonObject again = cli.State();
    EXPECT_EQ(again[QStringLiteral("yiLingQuRenWuJiangLiIdList")].toArray(), (QJsonArray{1, 2}));
    EXPECT_EQ(ZiJinOf(again), ziJin + 400000);
}

TEST_F(RenWuScenarioTest, APendingRevivalGiftIsAskedAgainThenPaidAndTheWagesFollow) {
    Write(Hospital(R"({"day": 31, "pending": "FuHuoLingQuLiBao", "doctors": [{"id": 2001}]})"));
    const QString gift = QStringLiteral("获得资金<color=#ca8f43>300,000元</color>资金！");
    {
        CliSession cli(CliArgs());
        cli.OpenSlot();
        EXPECT_EQ(cli.DialogText(), gift);
        cli.Quit();
    }
    CliSession cli(CliArgs());
    cli.OpenSlot();
    EXPECT_EQ(cli.DialogText(), gift);
    EXPECT_EQ(cli.DialogButtons(), QStringList{QStringLiteral("领  取")});
    EXPECT_EQ(Act(cli, "kaiFaZheZiJin", {"press 0"}), 300000);
    EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("院长大人，今天是财务结算日")))
        << cli.DialogText().toStdString();
    EXPECT_EQ(cli.State()[QStringLiteral("daiChuLiShiJian")].toString(), QStringLiteral("ZhiFuGongZi"));
}

}  // namespace
}  // namespace jcyl
