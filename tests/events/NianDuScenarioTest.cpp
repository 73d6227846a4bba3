// The year's calendar through jcyl-cli on hospitals written by jcyl-fixture: a 三级甲等 hospital that meets
// every condition reaches the top grade on 12/20 and its record is frozen; a small hospital lives a year,
// its doctor passes his exam, an item is kept past its scrap limit and the bonus is refused.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include "support/CliSession.h"
#include "support/ProgramRun.h"

namespace jcyl {
namespace {

using testing::CliSession;

const QString kToday = QStringLiteral("2027-03-01");

// Writes a fixture of tests/fixtures into dir; false with the writer's message when it refuses.
bool WriteFixture(const char* file, const QString& dir) {
    const testing::ProgramRun fixture = testing::RunProgram(
        QStringLiteral(JCYL_FIXTURE_PATH),
        {QStringLiteral(JCYL_TEST_FIXTURES "/") + QLatin1String(file), "--data", dir, "--today", kToday});
    EXPECT_EQ(fixture.exitCode, 0) << fixture.errors.toStdString();
    return fixture.exitCode == 0;
}

// Advances until the day count reaches `target`; every question on the way goes to `answer`, which
// presses a button, and the statistics screen to `onTongJi`, which closes it.
template <typename Answer, typename OnTongJi>
void PassDays(CliSession& cli, int target, Answer answer, OnTongJi onTongJi) {
    for (int guard = 0; guard < 200; ++guard) {
        const int day = cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt();
        if (day >= target) return;
        const QString stoppedBy =
            cli.Do(QStringLiteral("days %1").arg(target - day))[QStringLiteral("stoppedBy")].toString();
        if (stoppedBy == QStringLiteral("TongJiPanel")) onTongJi();
        while (cli.Do(QStringLiteral("dialog"))[QStringLiteral("open")].toBool())
            answer(cli.DialogText(), cli.DialogButtons());
    }
    ADD_FAILURE() << "the days did not pass";
}

QJsonObject ById(const QJsonArray& list, const char* idName, const QVariant& id) {
    for (const QJsonValue& v : list)
        if (v[QLatin1String(idName)].toVariant() == id) return v.toObject();
    return {};
}

TEST(NianDuScenarioTest, AHospitalMeetingEveryConditionReachesTheTopGradeAndItsRecordIsFrozen) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFixture("sanjijiadeng.json", dir.path()));
    CliSession cli({"--data", dir.path(), "--today", kToday, "--seed", "5"});
    cli.OpenSlot();
    EXPECT_FALSE(cli.Do(QStringLiteral("key TongGuanKey"))[QStringLiteral("has")].toBool());
    EXPECT_EQ(cli.State()[QStringLiteral("yueLiRunDaBiaoCiShu")].toInt(), 4);

    const QJsonObject day = cli.Do(QStringLiteral("days 1"));
    EXPECT_EQ(day[QStringLiteral("date")].toString(), QStringLiteral("第3年12月20日"));
    EXPECT_EQ(cli.DialogText(),
              QStringLiteral("院长大人，我们医院在本次等级评定中通过审核，成功提升为<color=#ca8f43>"
                             "三级特等</color>！医院名声大幅增加，许多病人慕名而来，其中不乏重症病人！"));
    cli.Do(QStringLiteral("press 0"));
    EXPECT_EQ(cli.Get(QStringLiteral("TongGuanPanel.titleText.text")).toString(), QStringLiteral("恭喜通关"));
    EXPECT_TRUE(cli.Get(QStringLiteral("TongGuanPanel.dongJieFlg.visible")).toBool());
    EXPECT_TRUE(cli.Get(QStringLiteral("TongGuanPanel.tongJiValueText.text"))
                    .toString()
                    .startsWith(QStringLiteral("第3年12月20日\r\n")));
    EXPECT_TRUE(cli.Do(QStringLiteral("key TongGuanKey"))[QStringLiteral("has")].toBool());
    const QJsonObject completed = cli.State();
    EXPECT_EQ(completed[QStringLiteral("yiYuanDengJi")].toString(), QStringLiteral("SanJiTeDeng"));
    EXPECT_EQ(completed[QStringLiteral("yueLiRunDaBiaoCiShu")].toInt(), 0);
    EXPECT_EQ(completed[QStringLiteral("tongGuanTongJi")][QStringLiteral("zhuRenYiShi")].toInt(), 7);
    cli.Do(QStringLiteral("call TongGuanPanel.OnBackButtonClick"));

    // On to 1/2: the wages of 1/1 are paid, the funds change, the ledger does not.
    PassDays(
        cli, completed[QStringLiteral("yiYuanCunHuoDay")].toInt() + 13,
        [&](const QString&, const QStringList&) { cli.Do(QStringLiteral("press 0")); },
        [&] { cli.Do(QStringLiteral("call TongJiPanel.OnBackButtonClick")); });
    const QJsonObject later = cli.State();
    EXPECT_NE(later[QStringLiteral("yiYuanZiJin")], completed[QStringLiteral("yiYuanZiJin")]);
    EXPECT_EQ(later[QStringLiteral("tongGuanTongJi")], completed[QStringLiteral("tongGuanTongJi")]);

    cli.Do(QStringLiteral("call MainPanel.OnMuBiaoButtonClick"));
    EXPECT_EQ(cli.DialogText(), QStringLiteral("您已通关！"));
    cli.Do(QStringLiteral("press 0"));  // "存档数据": the record screen, and from it back to the slots
    cli.Do(QStringLiteral("call TongGuanPanel.OnTuiChuCunDangButtonClick"));
    EXPECT_FALSE(cli.Get(QStringLiteral("MainPanel.isActive")).toBool());
    cli.Do(QStringLiteral("call PreCunDangItem[1].OnCunDangClick"));
    cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 新程"));
    cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
    EXPECT_EQ(cli.DialogButtons(), (QStringList{QStringLiteral("极限模式"), QStringLiteral("正常模式")}));
}

TEST(NianDuScenarioTest, ASmallHospitalsYearOfExamsScrappingReportsAndARefusedBonus) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFixture("exam-year.json", dir.path()));
    CliSession cli({"--data", dir.path(), "--today", kToday, "--seed", "7"});
    cli.OpenSlot();
    const int start = cli.State()[QStringLiteral("yiYuanCunHuoDay")].toInt();
    constexpr int kDoctor = 1036;

    QStringList asked;        // the calendar's questions, by their first words
    QStringList tongJiDays;   // the days the statistics screen opened
    QJsonObject beforeWages;  // the state before the 1/1 settlement, and after it
    QJsonObject afterWages;
    QString newYearWages;
    auto answer = [&](const QString& text, const QStringList& buttons) {
        const QString date = cli.State()[QStringLiteral("date")].toString();
        int press = 0;
        if (text.contains(QStringLiteral("报名了于"))) {
            asked << QStringLiteral("报名 ") + date;
            EXPECT_TRUE(
                text.contains(QStringLiteral("住院医师敖可馨</color>报名了于<color=#ca8f43>5月20日")));
        } else if (text.contains(QStringLiteral("参与了临床职称考试"))) {
            asked << QStringLiteral("考试 ") + date;
        } else if (text.contains(QStringLiteral("临床职称提升为"))) {
            asked << QStringLiteral("结果 ") + date;
        } else if (text.contains(QStringLiteral("检修发现"))) {
            asked << QStringLiteral("报废 ") + date;
            press = 1;  // 继续使用
        } else if (text.contains(QStringLiteral("等级评定"))) {
            asked << QStringLiteral("评定 ") + date;
        } else if (text.contains(QStringLiteral("年终奖方案"))) {
            asked << QStringLiteral("年终奖 ") + date;
            press = 0;  // 拒  绝
        } else if (buttons == QStringList{QStringLiteral("支  付")} &&
                   date.endsWith(QStringLiteral("1月1日"))) {
            beforeWages = cli.State();
            newYearWages = text;
            cli.Do(QStringLiteral("press 0"));
            afterWages = cli.State();
            return;
        } else if (buttons.contains(QStringLiteral("批  准"))) {
            press = static_cast<int>(buttons.indexOf(QStringLiteral("批  准")));
        }
        cli.Do(QStringLiteral("press %1").arg(press));
    };
    auto onTongJi = [&] {
        tongJiDays << cli.State()[QStringLiteral("date")].toString();
        EXPECT_EQ(cli.Get(QStringLiteral("TongJiPanel.titleText.text")).toString(),
                  QStringLiteral("本月统计报表"));
        cli.Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
        // From the first report on, speed-up: no statistics screen any more, the reports go on.
        if (tongJiDays.size() == 1) cli.Do(QStringLiteral("call MainPanel.OnJiaSuButtonClick"));
    };

    PassDays(cli, start + 41, answer, onTongJi);  // 2/10
    const QJsonObject registered =
        ById(cli.State()[QStringLiteral("playerYiShengs")].toArray(), "ysId", kDoctor);
    EXPECT_TRUE(registered[QStringLiteral("isBaoMing")].toBool());

    PassDays(cli, start + 172, answer, onTongJi);  // 6/21
    const QJsonObject promoted =
        ById(cli.State()[QStringLiteral("playerYiShengs")].toArray(), "ysId", kDoctor);
    EXPECT_EQ(promoted[QStringLiteral("linChuangZhiCheng")].toString(), QStringLiteral("ZhuZhiYiShi"));
    EXPECT_FALSE(promoted[QStringLiteral("isBaoMing")].toBool());
    EXPECT_EQ(promoted[QStringLiteral("peiYangCiShu")].toInt(), 0);
    EXPECT_EQ(promoted[QStringLiteral("GetYiShengXinZi")].toInteger(), 8000);  // 80 % of a 主治医师's salary
    const QJsonObject neiKe = ById(cli.State()[QStringLiteral("playerkeShis")].toArray(), "eKeShi", "NeiKe");
    ASSERT_EQ(neiKe[QStringLiteral("keShiSheBeis")].toArray().size(), 1);
    EXPECT_TRUE(neiKe[QStringLiteral("keShiSheBeis")][0][QStringLiteral("isBaoFei")].toBool());

    PassDays(cli, start + 366, answer, onTongJi);  // 1/1 of the next year, its settlement paid
    EXPECT_EQ(asked, (QStringList{"报名 第2年2月10日", "考试 第2年5月20日", "报废 第2年6月10日",
                                  "结果 第2年6月20日", "评定 第2年12月20日", "年终奖 第2年12月31日"}));
    EXPECT_EQ(tongJiDays, QStringList{QStringLiteral("第2年1月15日")});
    // Every 15th rolled the month over, with speed-up on too.
    EXPECT_EQ(
        cli.Do(QStringLiteral("key 0TongJiLiShiKey"))[QStringLiteral("value")].toString().count(u',') + 1,
        12 * 5);

    // The refused bonus is not in the settlement of 1/1.
    ASSERT_FALSE(newYearWages.isEmpty());
    EXPECT_FALSE(newYearWages.contains(QStringLiteral("年终奖")));
    EXPECT_FALSE(cli.State()[QStringLiteral("isNianZhongJiang")].toBool());
    std::int64_t wages = 0, maintenance = 0;
    for (const QJsonValue& y : beforeWages[QStringLiteral("playerYiShengs")].toArray())
        wages += y[QStringLiteral("GetYiShengXinZi")].toInteger();
    for (const QJsonValue& k : beforeWages[QStringLiteral("playerkeShis")].toArray())
        maintenance += k[QStringLiteral("GetWeiHuFeiYong")].toInteger();
    const std::int64_t paid = beforeWages[QStringLiteral("yiYuanZiJin")].toInteger() -
                              afterWages[QStringLiteral("yiYuanZiJin")].toInteger();
    EXPECT_EQ(paid, wages + maintenance);
}

}  // namespace
}  // namespace jcyl
