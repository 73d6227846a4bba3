// The events through jcyl-cli on hospitals written by jcyl-fixture, each of whose calendar has the kind
// under test due tomorrow and every other kind long after: the expert consultation and its income, the
// medical students and their teacher, a retirement, the leaders' visit to a hospital that refused its
// budget, and a red envelope left open when the game was closed.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include "core/DayDispatch.h"
#include "core/YiYuanShiJianManager.h"
#include "support/CliScenario.h"
#include "support/GameFixture.h"

namespace jcyl::testing {
namespace {

// Each call asks the running game afresh and returns a snapshot, so it has to be called again
// after anything that may change the doctors.
QJsonArray Doctors(CliSession& cli) {
    return cli.State()[QStringLiteral("playerYiShengs")].toArray();
}

// Writes each state as one line, its name, its kind and then its parameters, so that a whole list
// can be compared at once.
QStringList States(CliSession& cli) {
    QStringList out;
    for (const QJsonValue& z : cli.State()[QStringLiteral("yiYuanZhuangTaiList")].toArray()) {
        QStringList fields{z[QStringLiteral("yiYuanZhuangTai")].toString(),
                           z[QStringLiteral("shiJianType")].toString()};
        for (const QJsonValue& p : z[QStringLiteral("canShuList")].toArray())
            fields << p.toString();
        out << fields.join(u' ');
    }
    return out;
}

TEST(ShiJianScenarioTest, AGradeSevenConsultationPaysForBothChiefsBelowTheirStandard) {
    QTemporaryDir dir;
    WriteFixture("consultation.json", dir.path());
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    const QString question = QStringLiteral("院长大人，某医院向我院申请");
    ASSERT_TRUE(NextDay(cli, {question}).startsWith(question));
    cli.Do(QStringLiteral("press 1"));
    EXPECT_EQ(cli.DialogText(),
              QStringLiteral("成功派遣<color=#ca8f43>2名</color>主任医师参与本次专家联合会诊！"));
    cli.Do(QStringLiteral("press 0"));
    // The state carries what its end needs: 3 points of extra work, then the ids of the two chiefs
    // who were sent.
    EXPECT_EQ(States(cli), QStringList{"AddGongZuoQiangDu ZhuanJiaHuiZhen 3 1001 1004"});
    const int start = Day(cli);

    // Promoted from associate chief, each is paid 80,000 against the standard 100,000: 2 × 20,000 × 50.
    const QString jieShu = QStringLiteral("专家联合会诊结束");
    QString text;
    // The limit of 100 days turns a report that does not come into a failure below instead of an
    // endless loop.
    while (text.isEmpty() && Day(cli) < start + 100)
        text = NextDay(cli, {jieShu});
    ASSERT_FALSE(text.isEmpty());
    // A lower bound, because the end is noticed in an ordinary day's draw and can come later than
    // the 60th day.
    EXPECT_GE(Day(cli), start + 60);
    EXPECT_EQ(
        text,
        QStringLiteral("专家联合会诊结束，我院共有<color=#ca8f43>2名</color>主任医师参与本次联合会诊，共获得<"
                       "color=#ca8f43>2,000,000元</color>收益！"));
    EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray(), QJsonArray{"领  取"});
    // Read while the report is still open: the income is booked when its button is pressed, so
    // both the funds and the ledger's counter must rise between the two snapshots.
    const QJsonObject before = cli.State();
    cli.Do(QStringLiteral("press 0"));
    const QJsonObject after = cli.State();
    EXPECT_EQ(after["yiYuanZiJin"].toInteger() - before["yiYuanZiJin"].toInteger(), 2000000);
    EXPECT_EQ(after["tongGuanTongJi"]["lianHeHuiZhenShouYi"].toInteger() -
                  before["tongGuanTongJi"]["lianHeHuiZhenShouYi"].toInteger(),
              2000000);
    EXPECT_TRUE(after["yiYuanZhuangTaiList"].toArray().isEmpty());
}

// In-process only to see whether the teaching's completion check is part of the composed game yet.
using ShiJianScenarioWithCheckTest = GameFixture;

// The command-line game plays on its own directory; the fixture's app is asked just once, whether
// the check exists. Accepting the students leads to the personnel screen, where a click on a
// doctor asks for confirmation before the teaching starts.
TEST_F(ShiJianScenarioWithCheckTest, TheMedicalStudentsAreTaughtByTheDoctorPickedOnThePersonnelScreen) {
    QTemporaryDir data;
    WriteFixture("students.json", data.path());
    CliSession cli(CliArgs(data.path()));
    cli.OpenSlot();
    const QString question = QStringLiteral("院长大人，有一批医学院的学生申请进入我院");
    ASSERT_TRUE(NextDay(cli, {question}).startsWith(question));
    cli.Do(QStringLiteral("press 1"));
    EXPECT_EQ(cli.Get(QStringLiteral("RenYuanPanel.titleText.text")).toString(), QStringLiteral("选择医生"));
    // The lecturer heads internal medicine's list.
    const QJsonObject teacher = Doctors(cli)[1].toObject();
    const QString name = teacher["renYuanName"].toString();
    EXPECT_EQ(cli.Get(QStringLiteral("PreRenYuanItem[0].ysId")).toInt(), 1001);
    cli.Do(QStringLiteral("call PreRenYuanItem[0].OnButtonClick"));
    EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("选择<color=#ca8f43>") + name));
    cli.Do(QStringLiteral("press 1"));
    EXPECT_EQ(cli.DialogText(), QStringLiteral("成功安排该批医学生进入本院学习！"));
    cli.Do(QStringLiteral("press 0"));
    const int start = Day(cli);
    // The start is stored as a date, with day 0 on 1 January 2027, so a start on day 31 would read
    // 2027-02-01.
    EXPECT_EQ(Doctors(cli)[1].toObject()["jiaoXueStartTime"].toString(),
              QDate(2027, 1, 1).addDays(start).toString(Qt::ISODate));
    // The extra work is read after a day has passed. At least 5 is asked for, which leaves room
    // for work added by other causes.
    NextDay(cli, {});
    EXPECT_GE(Doctors(cli)[1].toObject()["addGongZuoQiangDu"].toInt(), 5);

    // An empty entry in the dispatch means that no report can come. Everything up to here has been
    // checked by then; the skip leaves out the rest.
    if (!app->yiYuanShiJianManager->dispatch[DayDispatch::Check::JiaoXue])
        GTEST_SKIP() << "the teaching's completion check is not part of the game yet";
    // Reported on the first ordinary day once its 90 days are over.
    const QString baoGao = QStringLiteral("<color=#ca8f43>内科</color>的<color=#ca8f43>") + name +
                           QStringLiteral("医生</color>完成了");
    QString text;
    while (text.isEmpty() && Day(cli) < start + 120)
        text = NextDay(cli, {baoGao});
    ASSERT_TRUE(text.startsWith(baoGao));
    EXPECT_GE(Day(cli), start + 90);
    // Shows that the report was not late: each day between the 90th and the report must have been
    // a calendar day. With a start on day 10 and a report on day 102, those are days 100 and 101.
    // A report on the 90th day itself leaves nothing to check.
    for (int day = start + 90; day < Day(cli); ++day)
        EXPECT_TRUE(IsCalendarDay(day)) << day;
}

TEST(ShiJianScenarioTest, ANinetyFiveYearOldResidentRetires) {
    QTemporaryDir dir;
    WriteFixture("retirement.json", dir.path());
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    // Taken before the day is played, since the retired doctor is no longer in the list
    // afterwards.
    const QString name = Doctors(cli)[0].toObject()["renYuanName"].toString();
    const QString text = NextDay(cli, {QStringLiteral("1、")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("1、<color=#ca8f43>内科</color>的<color=#ca8f43>住院医师(")));
    // Start and end are compared separately, which leaves open what stands between the bracket and
    // the age.
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("，95岁)") + name +
        QStringLiteral("</color>医生在本院工作了<color=#ca8f43>65年</color>，鉴于身体原因正式向医院"
                       "提交<color=#ca8f43>退休申请</color>！")))
        << text.toStdString();
    EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray(), QJsonArray{"感  谢"});
    cli.Do(QStringLiteral("press 0"));
    // Fetched again after the letter is closed: the resident is gone and the other doctor, 1014,
    // has stayed.
    const QJsonArray doctors = Doctors(cli);
    ASSERT_EQ(doctors.size(), 1);
    EXPECT_EQ(doctors[0]["ysId"].toInt(), 1014);
}

TEST(ShiJianScenarioTest, TheLeadersPunishAHospitalThatRefusedItsBudget) {
    QTemporaryDir dir;
    WriteFixture("leaders.json", dir.path());
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    // Checked beforehand, so that the icon seen after the visit is known to come from it.
    EXPECT_FALSE(cli.Get(QStringLiteral("MainPanel.shengWangJiangDiGo.visible")).toBool());
    const QString shiCha = QStringLiteral("本市领导前来视察");
    EXPECT_EQ(
        NextDay(cli, {shiCha}),
        QStringLiteral(
            "本市领导前来视察，指出<color=#ca8f43>医院环境脏乱差</color>，勒令医院整改！\r\n<color=#ff0000>"
            "特殊事件：医院声望降低，持续时间90天。</color>"));
    cli.Do(QStringLiteral("press 0"));
    EXPECT_EQ(States(cli), QStringList{"ShengWangJiangDi LingDaoShiCha 0.5"});
    EXPECT_TRUE(cli.Get(QStringLiteral("MainPanel.shengWangJiangDiGo.visible")).toBool());
    cli.Do(QStringLiteral("call MainPanel.OnShengWangButtonClick"));
    // The state began today, so none of its 90 days has been used up yet.
    EXPECT_TRUE(cli.DialogText().endsWith(QStringLiteral("剩余<color=#ca8f43>90天</color>。")));
}

TEST(ShiJianScenarioTest, ARedEnvelopeLeftOpenIsAskedOnOpeningAndSettledByOneAnswer) {
    QTemporaryDir dir;
    WriteFixture("redenvelope.json", dir.path());
    {
        CliSession cli(CliArgs(dir.path()));
        cli.OpenSlot();
        // No day has been played: the question comes from the pending decision in the save, asked
        // again on opening.
        EXPECT_TRUE(cli.DialogText().startsWith(QStringLiteral("院长大人，我们接到患者举报，本院")));
        const QJsonArray buttons = cli.Do(QStringLiteral("dialog"))[QStringLiteral("buttons")].toArray();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_TRUE(buttons[2].toString().startsWith(QStringLiteral("3、")));
        cli.Do(QStringLiteral("press 2"));
        EXPECT_EQ(cli.DialogText(),
                  QStringLiteral("举报患者对本院的处理结果非常不满意进而向本地卫生局进行了投诉。\r\n<color="
                                 "#ff0000>特殊事件：医院声望降低，持续时间30天。</color>"));
        cli.Do(QStringLiteral("press 0"));
        // The answer must clear the pending decision, or the next opening would ask again.
        EXPECT_EQ(cli.State()["daiChuLiShiJian"].toString(), QStringLiteral("NULL"));
        EXPECT_EQ(States(cli), QStringList{"ShengWangJiangDi YiShengShouHongBao 0.5"});
        // The first game is closed before another opens the same directory, so the second one
        // knows just what was stored.
        cli.Quit();
    }
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    // No question this time, and the state is there once with the same parameter: the answer was
    // saved and its penalty not applied twice.
    EXPECT_EQ(cli.DialogText(), QString());
    EXPECT_EQ(States(cli), QStringList{"ShengWangJiangDi YiShengShouHongBao 0.5"});
    EXPECT_EQ(Doctors(cli).size(), 3);
}

}  // namespace
}  // namespace jcyl::testing
