// A director invests through jcyl-cli in a hospital at 一级乙等 written by jcyl-fixture: internal
// medicine's class Ⅰ equipment, its expansion to 市级, its strategy and research; the report and what it
// does to a resident's cure rate (the three class Ⅰ kinds give level 1 a bonus of 0.3, a research success
// 0.2 more); a second project, a black-market offer; then leaving and coming back. Every action changes
// the funds by exactly what its own ledger counter booked. The fixture's guide is End, so the beginner's
// guide never shows.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include "support/CliLedger.h"
#include "support/CliSession.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::Act;
using testing::CliSession;
using testing::LedgerOf;
using testing::ZiJinOf;

const QString kToday = QStringLiteral("2027-03-01");
const QStringList kCliArgs{"--today", kToday, "--seed", "5"};

QJsonObject KeShiOf(const QJsonObject& state, const QString& eKeShi) {
    for (const QJsonValue& k : state[QStringLiteral("playerkeShis")].toArray())
        if (k[QStringLiteral("eKeShi")].toString() == eKeShi) return k.toObject();
    return {};
}

// Lets the days pass, paying what the month asks, until the research report; its text.
QString DaysUntilResearchReport(CliSession& cli) {
    for (int guard = 0; guard < 40; ++guard) {
        const QJsonObject r = cli.Do(QStringLiteral("days 5"));
        if (r[QStringLiteral("stoppedBy")].isNull()) continue;
        const QJsonObject d = cli.Do(QStringLiteral("dialog"));
        const QString text = d[QStringLiteral("text")].toString();
        if (text.contains(QStringLiteral("科研成功")) || text.contains(QStringLiteral("科研失败"))) {
            cli.Do(QStringLiteral("press 0"));
            return text;
        }
        const QJsonArray buttons = d[QStringLiteral("buttons")].toArray();
        int press = 0;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i].toString() == QStringLiteral("支  付") ||
                buttons[i].toString() == QStringLiteral("批  准"))
                press = i;
        cli.Do(QStringLiteral("press ") + QString::number(press));
    }
    ADD_FAILURE() << "no research report";
    return {};
}

// The level-1 cure rate of a doctor of internal medicine as the personnel detail shows it.
QString ZhiYuLvDengJi1(CliSession& cli, const QString& name) {
    cli.Do(QStringLiteral("call MainPanel.OnRenYuanClick"));
    QString rate;
    const int rows = cli.Get(QStringLiteral("RenYuanPanel.renYuanGoList")).toArray().size();
    for (int i = 0; i < rows && rate.isEmpty(); ++i) {
        if (!cli.Get(QStringLiteral("PreRenYuanItem[%1].renYuanNameText").arg(i)).toString().startsWith(name))
            continue;
        cli.Do(QStringLiteral("call PreRenYuanItem[%1].OnButtonClick").arg(i));
        rate = cli.Get(QStringLiteral("RenYuanPanel.zhiYuLvText"))
                   .toString()
                   .split(QStringLiteral("\r\n"))
                   .value(0);
    }
    cli.Do(QStringLiteral("call RenYuanPanel.OnBackButtonClick"));
    EXPECT_FALSE(rate.isEmpty()) << name.toStdString();
    return rate;
}

// The installed items without their prices: the saves keep an item's id, wear and scrapping mark, so an
// item bought on the black market reads back at its list price (no rule asks an installed item's price).
QJsonValue WithoutPrices(const QJsonValue& value) {
    if (!value.isArray()) return value;
    QJsonArray items;
    for (const QJsonValue& item : value.toArray()) {
        QJsonObject o = item.toObject();
        o.remove(QStringLiteral("sheBeiJiaGe"));
        items.append(o);
    }
    return items;
}

QString DoctorName(const QJsonObject& state, int ysId) {
    for (const QJsonValue& y : state[QStringLiteral("playerYiShengs")].toArray())
        if (y[QStringLiteral("ysId")].toInt() == ysId) return y[QStringLiteral("renYuanName")].toString();
    return {};
}

TEST(OperationsScenarioTest, ADirectorEquipsExpandsResearchesAndBuysOnTheBlackMarket) {
    QTemporaryDir dir;
    const testing::ProgramRun fixture = testing::RunProgram(
        QStringLiteral(JCYL_FIXTURE_PATH),
        {QStringLiteral(JCYL_TEST_FIXTURES "/operations.json"), "--data", dir.path(), "--today", kToday});
    ASSERT_EQ(fixture.exitCode, 0) << fixture.errors.toStdString();

    QJsonObject before;
    QString heiShi;
    {
        CliSession cli(QStringList{"--data", dir.path()} + kCliArgs);
        cli.OpenSlot();
        const QJsonObject opened = cli.State();
        ASSERT_EQ(opened[QStringLiteral("yiYuanDengJi")].toString(), QStringLiteral("YiJiYiDeng"));
        const QString zhuYuan = DoctorName(opened, 1022);
        const QString zhuRen = DoctorName(opened, 1005);

        // Internal medicine's three class Ⅰ kinds, bought on the regular market: after each purchase the
        // bought kind moves behind those not installed, so the next one is first again.
        cli.Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
        cli.Do(QStringLiteral("call GongNengPanel.OnCaiGouButtonClick"));
        qint64 bought = 0;
        for (int id : {101, 102, 103}) {
            EXPECT_EQ(cli.Get(QStringLiteral("PreSheBeiItem[0].sheBeiId")).toInt(), id);
            bought += Act(cli, "kuoJianFeiYong", {"call PreSheBeiItem[0].OnSheBeiClick", "press 1"});
        }
        EXPECT_EQ(bought, -(79000 + 92000 + 128000));
        cli.Do(QStringLiteral("call CaiGouPanel.OnBackButtonClick"));
        cli.Do(QStringLiteral("call GongNengPanel.OnBackButtonClick"));
        // The resident's bad mood halves his rates, which keeps his level-1 rate below the cap of 100%.
        const QString zhuYuanBefore = ZhiYuLvDengJi1(cli, zhuYuan);
        EXPECT_NE(zhuYuanBefore, QStringLiteral("100%"));

        // Expanded for nothing, as every kind is there; then its strategy and a research project.
        cli.Do(QStringLiteral("call MainPanel.OnKeShiClick"));
        cli.Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
        EXPECT_EQ(Act(cli, "kuoJianFeiYong", {"call KeShiPanel.OnKuoJianClick", "press 1"}), 0);
        EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("成功将内科提升为")));
        cli.Do(QStringLiteral("press 0"));
        EXPECT_EQ(KeShiOf(cli.State(), "NeiKe")[QStringLiteral("keShiDengJi")].toString(),
                  QStringLiteral("ShiJi"));
        cli.Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
        EXPECT_EQ(
            Act(cli, "ceLueFeiYong", {"call KeShiPanel.OnJieZhenCeLueButtonClick", "press 1", "press 0"}),
            -200000);
        cli.Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
        EXPECT_EQ(Act(cli, "keYanFeiYong", {"call KeShiPanel.OnKeYanButtonClick", "press 1"}), -10000);
        // The answer given again neither starts nor pays a second project.
        EXPECT_FALSE(cli.Try(QStringLiteral("press 1"))[QStringLiteral("ok")].toBool());
        const QJsonObject started = cli.State();
        EXPECT_EQ(KeShiOf(started, "NeiKe")[QStringLiteral("keYanStartDateTime")].toString(),
                  QStringLiteral("2027-03-04"));
        EXPECT_TRUE(KeShiOf(started, "NeiKe")[QStringLiteral("isCeLue")].toBool());
        cli.Do(QStringLiteral("call KeShiPanel.OnBackButtonClick"));

        // The report agrees with the new research level, and a success raises the resident's cure rate.
        const QString report = DaysUntilResearchReport(cli);
        const QJsonObject neiKe = KeShiOf(cli.State(), "NeiKe");
        const bool success = report.contains(QStringLiteral("科研成功"));
        EXPECT_TRUE(report.startsWith(QStringLiteral("1、"))) << report.toStdString();
        EXPECT_EQ(neiKe[QStringLiteral("keYanDengJi")].toInt(), success ? 1 : 0);
        EXPECT_EQ(neiKe[QStringLiteral("lianXuKeYanShiBaiCiShu")].toInt(), success ? 0 : 1);
        EXPECT_EQ(neiKe[QStringLiteral("keYanStartDateTime")].toString(), QStringLiteral("0001-01-01"));
        const QString zhuYuanAfter = ZhiYuLvDengJi1(cli, zhuYuan);
        if (success)
            EXPECT_GT(zhuYuanAfter.chopped(1).toDouble(), zhuYuanBefore.chopped(1).toDouble());
        else
            EXPECT_EQ(zhuYuanAfter, zhuYuanBefore);
        // The senior doctor is at the cap either way.
        EXPECT_EQ(ZhiYuLvDengJi1(cli, zhuRen), QStringLiteral("100%"));

        // The second project costs what the new level asks.
        cli.Do(QStringLiteral("call MainPanel.OnKeShiClick"));
        cli.Do(QStringLiteral("call PreKeShiItem[0].OnKeShiButtonClick"));
        cli.Do(QStringLiteral("call KeShiPanel.OnKeYanButtonClick"));
        const QString cost = success ? QStringLiteral("80,000元") : QStringLiteral("10,000元");
        EXPECT_TRUE(cli.DialogText().contains(cost));
        cli.Do(QStringLiteral("press 0"));
        EXPECT_EQ(Act(cli, "keYanFeiYong", {"call KeShiPanel.OnKeYanButtonClick", "press 1"}),
                  success ? -80000 : -10000);
        cli.Do(QStringLiteral("call KeShiPanel.OnBackButtonClick"));

        // A black-market offer; a theft costs the money all the same.
        cli.Do(QStringLiteral("call MainPanel.OnGongNengButtonClick"));
        cli.Do(QStringLiteral("call GongNengPanel.OnHeiShiButtonClick"));
        const qint64 paid = Act(cli, "kuoJianFeiYong", {"call PreSheBeiItem[0].OnSheBeiClick", "press 1"});
        EXPECT_LT(paid, 0);
        if (!cli.DialogText().isEmpty()) cli.Do(QStringLiteral("press 0"));
        cli.Do(QStringLiteral("call CaiGouPanel.OnBackButtonClick"));
        cli.Do(QStringLiteral("call GongNengPanel.OnBackButtonClick"));
        heiShi = cli.Do(QStringLiteral("key 0HeiShiSheBeiKey"))[QStringLiteral("value")].toString();
        EXPECT_FALSE(heiShi.isEmpty());
        before = cli.State();
        cli.Quit();
    }

    CliSession again(QStringList{"--data", dir.path()} + kCliArgs);
    again.OpenSlot();
    const QJsonObject after = again.State();
    for (const QJsonValue& k : before[QStringLiteral("playerkeShis")].toArray()) {
        const QString eKeShi = k[QStringLiteral("eKeShi")].toString();
        for (const char* field : {"keShiSheBeis", "keShiDengJi", "isCeLue", "keYanDengJi",
                                  "lianXuKeYanShiBaiCiShu", "keYanStartDateTime"})
            EXPECT_EQ(WithoutPrices(KeShiOf(after, eKeShi)[QLatin1String(field)]),
                      WithoutPrices(k[QLatin1String(field)]))
                << eKeShi.toStdString() << " " << field;
    }
    EXPECT_EQ(again.Do(QStringLiteral("key 0HeiShiSheBeiKey"))[QStringLiteral("value")].toString(), heiShi);
    EXPECT_EQ(ZiJinOf(after), ZiJinOf(before));
}

}  // namespace
}  // namespace jcyl
