// The late game through jcyl-cli on hospitals written by jcyl-fixture, at 二级乙等 with paediatrics at
// research level 4 and seven 主任医师 under 50 on duty, so that none is ever past his capacity and the
// level-4 cure rate is 1. A 本科 讲师 appointed through the chooser takes 2% off paediatrics' research;
// the 川崎病 fund founded and filled; its research started, then growing by each day's level-4 cures past
// the 15th. On a second hospital the filled fund's project is one cure short: its patent shared for free
// pays three times the reward, and a licensed patent pays on 7/10 and is sold on the screen. Every action
// moves the funds by exactly what its ledger counter books.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/EnumUtil.h"
#include "support/CliLedger.h"
#include "support/CliSession.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::Act;
using testing::CliSession;
using testing::LedgerOf;

const QString kToday = QStringLiteral("2027-03-01");
constexpr int kChuanQiBing = 23;         // paediatrics, level 4: 1,140,000 to start, 1,520,000 shared
constexpr int kErTongTangNiaoBing = 24;  // paediatrics, level 5: 710,000 a year for 6 years
constexpr qint64 kJuanXian = 290000;     // a level-4 donation, at most 5

QJsonObject Record(const QJsonObject& state, int id) {
    for (const QJsonValue& r : state[QStringLiteral("zhongJiYanJiuDatas")].toArray())
        if (r[QStringLiteral("zhongJiId")].toInt() == id) return r.toObject();
    return {};
}

QJsonObject ErKe(const QJsonObject& state) {
    for (const QJsonValue& k : state[QStringLiteral("playerkeShis")].toArray())
        if (k[QStringLiteral("eKeShi")].toString() == QLatin1String("ErKe")) return k.toObject();
    return {};
}

// A hospital whose paediatrics has seven 主任医师 of 本科 under 50, the first a 讲师; no random event
// comes during the scenario.
QJsonObject Hospital(int day, int keYanDengJi) {
    QJsonArray doctors;
    for (int id : {3001, 3003, 3005, 3010, 3016, 3019, 3026}) {
        QJsonObject d{{"id", id}, {"education", "BenKe"}, {"clinicalTitle", "ZhuRenYiShi"}};
        if (id == 3001) d.insert(QStringLiteral("teachingTitle"), QStringLiteral("JiangShi"));
        doctors.append(d);
    }
    QJsonObject next;
    for (const EnumMember& m : EnumTraits<enShiJianType>::members)
        if (QLatin1String(m.name) != QLatin1String("NULL")) next.insert(QLatin1String(m.name), 36500);
    return QJsonObject{{"name", "仁爱"},
                       {"grade", "ErJiYiDeng"},
                       {"funds", 50000000},
                       {"day", day},
                       {"departments", QJsonObject{{"ErKe", QJsonObject{{"research", keYanDengJi}}}}},
                       {"doctors", doctors},
                       {"events", QJsonObject{{"next", next}}}};
}

class ResearchScenarioTest : public ::testing::Test {
  protected:
    // Writes the hospital into the test's folder with jcyl-fixture.
    void Write(const QJsonObject& hospital) {
        const QString file = dir.path() + QStringLiteral("/hospital.json");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(hospital).toJson());
        f.close();
        data = dir.path() + QStringLiteral("/data");
        const testing::ProgramRun run =
            testing::RunProgram(QStringLiteral(JCYL_FIXTURE_PATH), {file, "--data", data, "--today", kToday});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    QStringList CliArgs() const { return {"--data", data, "--today", kToday, "--seed", "11"}; }

    // One day; a month's payment is paid, a report screen closed. The text of a dialog it left open.
    static QString Day(CliSession& cli) {
        cli.Do(QStringLiteral("days 1"));
        // A screen the day opened: `days` names the topmost at once, without a further day.
        while (cli.Do(QStringLiteral("seconds 0"))[QStringLiteral("frozen")].toBool()) {
            const QString by = cli.Do(QStringLiteral("days 1"))[QStringLiteral("stoppedBy")].toString();
            if (by != QLatin1String("SelectPanel")) {
                cli.Do(QStringLiteral("call ") + by + QStringLiteral(".OnBackButtonClick"));
                continue;
            }
            const QJsonObject d = cli.Do(QStringLiteral("dialog"));
            if (d[QStringLiteral("buttons")].toArray().first().toString() != QLatin1String("支  付"))
                return d[QStringLiteral("text")].toString();
            cli.Do(QStringLiteral("press 0"));
        }
        return QString();
    }

    QTemporaryDir dir;
    QString data;
};

TEST_F(ResearchScenarioTest, AResearcherAFullFundAndAResearchGrowingByTheLevelFourCures) {
    Write(Hospital(40, 4));  // 10 February
    CliSession cli(CliArgs());
    cli.OpenSlot();

    // The 讲师 is first in the chooser, above the other 本科 主任医师.
    cli.Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
    cli.Do(QStringLiteral("call GongNengPanel.OnJiShuYanJiuZhongXinClick"));
    cli.Do(QStringLiteral("call JiShuYanJiuPanel.keShiYeQianManager.keShiYeQianGoList[2].OnYeQianClick"));
    EXPECT_EQ(cli.Get(QStringLiteral("JiShuYanJiuPanel.yanJiuYuanShuLiangText.text")).toString(),
              QStringLiteral("研究员数量 0/4"));
    cli.Do(QStringLiteral("call JiShuYanJiuPanel.DoRenMingClick"));
    EXPECT_EQ(cli.Get(QStringLiteral("RenYuanPanel.renYuanGoList")).toArray().size(), 7);
    EXPECT_EQ(cli.Get(QStringLiteral("PreRenYuanItem[0].ysId")).toInt(), 3001);
    cli.Do(QStringLiteral("call PreRenYuanItem[0].OnButtonClick"));
    cli.Do(QStringLiteral("press 1"));
    EXPECT_EQ(cli.Get(QStringLiteral("PreYanJiuYuanItem[0].ysId")).toInt(), 3001);
    EXPECT_EQ(cli.Get(QStringLiteral("JiShuYanJiuPanel.yanJiuYuanShuLiangText.text")).toString(),
              QStringLiteral("研究员数量 1/4"));
    cli.Do(QStringLiteral("call JiShuYanJiuPanel.OnBackButtonClick"));
    cli.Do(QStringLiteral("call GongNengPanel.OnBackButtonClick"));

    cli.Do(QStringLiteral("call MainPanel.OnKeShiClick"));
    cli.Do(QStringLiteral("call PreKeShiItem[2].OnKeShiButtonClick"));
    cli.Do(QStringLiteral("call KeShiPanel.OnKeYanButtonClick"));
    EXPECT_TRUE(cli.DialogText().contains(QStringLiteral("元（折扣2%）</color>")))
        << cli.DialogText().toStdString();
    cli.Do(QStringLiteral("press 0"));
    cli.Do(QStringLiteral("call KeShiPanel.OnBackButtonClick"));

    // The fund founded and filled; full, it takes no more.
    cli.Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
    cli.Do(QStringLiteral("call GongNengPanel.OnGuanAiErTongClick"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(cli.Get(QStringLiteral("PerErTongJiBingItem[0].zhongJiId")).toInt(), kChuanQiBing);
        EXPECT_EQ(Act(cli, "erTongGuanAiJiJin",
                      {"call PerErTongJiBingItem[0].OnZhongJiClick", "press 1", "press 0"}),
                  -kJuanXian);
    }
    EXPECT_EQ(cli.State()[QStringLiteral("erTongGuanAiJiJinDatas")].toArray(),
              (QJsonArray{QJsonArray{kChuanQiBing, 5}}));
    EXPECT_EQ(cli.Get(QStringLiteral("PerErTongJiBingItem[6].zhongJiId")).toInt(), kChuanQiBing);
    EXPECT_EQ(Act(cli, "erTongGuanAiJiJin", {"call PerErTongJiBingItem[6].OnZhongJiClick", "press 1"}), 0);
    EXPECT_TRUE(cli.DialogText().endsWith(QStringLiteral("已达最大规模，无法继续捐款！")));
    cli.Do(QStringLiteral("press 0"));
    cli.Do(QStringLiteral("call GuanAiErTongPanel.OnBackButtonClick"));

    // The research started, with no month behind it.
    cli.Do(QStringLiteral("call GongNengPanel.OnZhongJiYanFaClick"));
    cli.Do(QStringLiteral("call ZhongJiYanFaPanel.keShiYeQianManager.keShiYeQianGoList[2].OnYeQianClick"));
    EXPECT_EQ(cli.Get(QStringLiteral("PreZhongJiItem[0].zhongJiId")).toInt(), kChuanQiBing);
    cli.Do(QStringLiteral("call PreZhongJiItem[0].OnZhongJiClick"));
    EXPECT_TRUE(cli.DialogText().contains(QStringLiteral("95%（上月：-）")));
    EXPECT_EQ(Act(cli, "zhongJiYanFa", {"press 1"}), -1140000);
    cli.Do(QStringLiteral("press 0"));
    cli.Do(QStringLiteral("call ZhongJiYanFaPanel.OnBackButtonClick"));
    cli.Do(QStringLiteral("call GongNengPanel.OnBackButtonClick"));

    // Past the 15th: each day the project grows by that day's level-4 cures, the fund's five among them.
    qint64 cured = 0;
    for (int day = 0; day < 8; ++day) {
        EXPECT_EQ(Day(cli), QString());
        const QJsonObject state = cli.State();
        const QJsonObject record = Record(state, kChuanQiBing);
        ASSERT_FALSE(record.isEmpty())
            << "the research failed on " << state[QStringLiteral("date")].toString().toStdString();
        const qint64 jinRi =
            ErKe(state)[QStringLiteral("bingRenZhiYuDengJi")][QStringLiteral("4")].toInteger();
        EXPECT_GE(jinRi, 5);
        EXPECT_EQ(record[QStringLiteral("yiZhiYuBingRenShuLiang")].toInteger(), cured + jinRi);
        cured += jinRi;
        for (const QJsonValue& y : state[QStringLiteral("playerYiShengs")].toArray())
            EXPECT_EQ(y[QStringLiteral("zhiYuLvs")][QStringLiteral("4")].toDouble(), 1.0);
    }
    const QJsonObject end = cli.State();
    EXPECT_EQ(end[QStringLiteral("date")].toString(), QStringLiteral("第1年2月18日"));
    EXPECT_EQ(Record(end, kChuanQiBing)[QStringLiteral("shouQuanType")].toString(), QStringLiteral("NULL"));
}

TEST_F(ResearchScenarioTest, AFullFundsPatentSharedPaysThreefoldAndALicenceIsPaidThenSold) {
    QJsonObject hospital = Hospital(187, 5);  // 7 July
    hospital.insert(QStringLiteral("ultimateResearch"),
                    QJsonArray{QJsonObject{{"id", kChuanQiBing}, {"cured", 1999}},
                               QJsonObject{{"id", kErTongTangNiaoBing},
                                           {"cured", 2000},
                                           {"licence", "ZhuanLiShouQuan"},
                                           {"incomes", 3}}});
    hospital.insert(QStringLiteral("childrenFunds"),
                    QJsonArray{QJsonObject{{"id", kChuanQiBing}, {"donations", 5}}});
    Write(hospital);
    CliSession cli(CliArgs());
    cli.OpenSlot();

    // The next ordinary day's cures finish it; shared for free, the reward comes three times.
    const QString question = Day(cli);
    EXPECT_TRUE(question.contains(QStringLiteral("研究小组发来喜报"))) << question.toStdString();
    EXPECT_EQ(Act(cli, "zhongJiZhuanLiShouYi", {"press 0"}), 0);  // paid only when claimed
    EXPECT_TRUE(cli.DialogText().contains(QStringLiteral("奖励金额x3，合计：4,560,000元")));
    EXPECT_EQ(Act(cli, "zhongJiZhuanLiShouYi", {"press 0"}), 3 * 1520000);
    EXPECT_EQ(Record(cli.State(), kChuanQiBing)[QStringLiteral("shouQuanType")].toString(),
              QStringLiteral("MianFeiGongXiang"));

    // 7/10: the licence's year.
    const qint64 before = LedgerOf(cli.State(), "zhongJiZhuanLiShouYi");
    QString shown;
    for (int day = 0; day < 3 && shown.isEmpty(); ++day)
        shown = Day(cli);
    EXPECT_TRUE(shown.contains(QStringLiteral("专利获得授权费用"))) << shown.toStdString();
    EXPECT_EQ(Act(cli, "zhongJiZhuanLiShouYi", {"press 0"}), 710000);
    const QJsonObject paid = cli.State();
    EXPECT_EQ(paid[QStringLiteral("date")].toString(), QStringLiteral("第1年7月10日"));
    EXPECT_EQ(Record(paid, kErTongTangNiaoBing)[QStringLiteral("zhuanLiHuoLiCiShu")].toInt(), 4);
    EXPECT_EQ(LedgerOf(paid, "zhongJiZhuanLiShouYi") - before, 710000);

    // Sold on the screen for 30% of the years left; licensed until the price is claimed.
    cli.Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
    cli.Do(QStringLiteral("call GongNengPanel.OnZhongJiYanFaClick"));
    cli.Do(QStringLiteral("call ZhongJiYanFaPanel.keShiYeQianManager.keShiYeQianGoList[2].OnYeQianClick"));
    EXPECT_EQ(cli.Get(QStringLiteral("PreZhongJiItem[5].zhongJiId")).toInt(), kErTongTangNiaoBing);
    const qint64 price = 426000;  // 30% of the two years left
    cli.Do(QStringLiteral("call PreZhongJiItem[5].OnZhongJiClick"));
    EXPECT_EQ(Act(cli, "zhongJiZhuanLiShouYi", {"press 1"}), 0);
    EXPECT_EQ(Record(cli.State(), kErTongTangNiaoBing)[QStringLiteral("shouQuanType")].toString(),
              QStringLiteral("ZhuanLiShouQuan"));
    EXPECT_EQ(Act(cli, "zhongJiZhuanLiShouYi", {"press 0"}), price);
    EXPECT_EQ(cli.Get(QStringLiteral("PreZhongJiItem[5].yanFaJinDuText.text")).toString(),
              QStringLiteral("<color=#93f279>专利免费共享中（5级）</color>"));
    cli.Quit();

    CliSession again(CliArgs());
    again.OpenSlot();
    const QJsonObject reopened = again.State();
    EXPECT_EQ(Record(reopened, kErTongTangNiaoBing)[QStringLiteral("shouQuanType")].toString(),
              QStringLiteral("MianFeiGongXiang"));
    EXPECT_EQ(LedgerOf(reopened, "zhongJiZhuanLiShouYi"), 3 * 1520000 + 710000 + price);
}

}  // namespace
}  // namespace jcyl
