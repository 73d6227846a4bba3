// Chance through jcyl-cli on hospitals written by jcyl-fixture: an old chief physician alone in internal
// medicine is named by the workload warning, causes a medical accident whose demand survives quitting, and
// the reputation drop of refusing it ends with the recovery text; and doctors speak, taking on moods. The
// fixtures' guide is End, so the beginner's guide never shows.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include "core/EnumUtil.h"
#include "core/Enums.h"
#include "support/CliScenario.h"

namespace jcyl {
namespace {

using testing::CliArgs;
using testing::CliSession;
using testing::Day;
using testing::IsCalendarDay;
using testing::NextDay;
using testing::WriteFixture;

const QString kShiGu =
    QStringLiteral("院长大人，由于本院<color=#ca8f43>医生工作压力过大导致一起医疗事故</color>");
const QString kHuiFu = QStringLiteral("在过去的一段时间里，本院全体医护人员辛勤付出，本院声望终于得以恢复！");

TEST(RandomShiJianScenarioTest, AnOverworkedChiefPhysicianCausesAnAccidentWhoseRefusalCostsSixtyDays) {
    QTemporaryDir dir;
    WriteFixture("accident.json", dir.path());
    int shiGuDay = 0;
    {
        CliSession cli(CliArgs(dir.path()));
        cli.OpenSlot();
        // Capacity 2 at ninety: after a day of patients the warning names him, in red.
        QString text = NextDay(cli, {kShiGu});
        const QString name =
            cli.State()[QStringLiteral("playerYiShengs")][0][QStringLiteral("renYuanName")].toString();
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.yaLiTiShiText.text")).toString(),
                  QStringLiteral("内科的") + name + QStringLiteral("\r\n工作强度过大"));
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.yaLiTiShiText.color")).toString(),
                  QStringLiteral("#ff0000"));

        int ordinary = IsCalendarDay(Day(cli)) ? 0 : 1;
        while (text.isEmpty() && ordinary < 120) {
            text = NextDay(cli, {kShiGu});
            if (!IsCalendarDay(Day(cli))) ++ordinary;
        }
        ASSERT_TRUE(text.startsWith(kShiGu)) << ordinary;
        shiGuDay = Day(cli);
        EXPECT_EQ(cli.State()[QStringLiteral("daiChuLiShiJian")].toString(),
                  QStringLiteral("ZhiYuLvDiYiNao"));
        cli.Quit();  // with the demand open
    }

    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    EXPECT_TRUE(cli.DialogText().startsWith(kShiGu));
    EXPECT_EQ(Day(cli), shiGuDay);
    cli.Do(QStringLiteral("press 0"));
    EXPECT_EQ(cli.DialogText(),
              QStringLiteral("拒绝支付<color=#ca8f43>医疗事故</color>赔偿金，患者家属请来了媒体对医院本次的"
                             "<color=#ca8f43>医疗事故</color>进行了专题报道，医院声望大幅受损，持续"
                             "<color=#ca8f43>60天</color>！"));
    cli.Do(QStringLiteral("press 0"));
    const QJsonObject state = cli.State();
    EXPECT_EQ(state[QStringLiteral("daiChuLiShiJian")].toString(), QStringLiteral("NULL"));
    const QJsonArray zhuangTais = state[QStringLiteral("yiYuanZhuangTaiList")].toArray();
    ASSERT_EQ(zhuangTais.size(), 1);
    EXPECT_EQ(zhuangTais[0][QStringLiteral("yiYuanZhuangTai")].toString(),
              QStringLiteral("ShengWangJiangDi"));
    EXPECT_EQ(zhuangTais[0][QStringLiteral("shiJianType")].toString(), QStringLiteral("YiLiaoShiGu"));
    EXPECT_TRUE(cli.Get(QStringLiteral("MainPanel.shengWangJiangDiGo.visible")).toBool());
    cli.Do(QStringLiteral("call MainPanel.OnShengWangButtonClick"));
    EXPECT_TRUE(cli.DialogText().endsWith(QStringLiteral("剩余<color=#ca8f43>60天</color>。")));
    cli.Do(QStringLiteral("press 0"));

    // The drop ends on the first ordinary day once it has lasted its 60 days; the next accident waits 90.
    QString text;
    for (int guard = 0; guard < 90 && text != kHuiFu; ++guard)
        text = NextDay(cli, {kHuiFu, kShiGu});
    ASSERT_EQ(text, kHuiFu);
    const int huiFuDay = Day(cli);
    EXPECT_GE(huiFuDay, shiGuDay + 60);
    for (int day = shiGuDay + 60; day < huiFuDay; ++day)
        EXPECT_TRUE(IsCalendarDay(day)) << day;
    cli.Do(QStringLiteral("press 0"));
    EXPECT_FALSE(cli.Get(QStringLiteral("MainPanel.shengWangJiangDiGo.visible")).toBool());
    EXPECT_TRUE(cli.State()[QStringLiteral("yiYuanZhuangTaiList")].toArray().isEmpty());
}

// The mood a remark's last line names, by its member name; empty for a remark without one.
QString QingXuOf(const QString& yanLun) {
    const QString line = yanLun.section(QStringLiteral("\r\n"), -1);
    if (!line.startsWith(QStringLiteral("<color=#ff0000>")) &&
        !line.startsWith(QStringLiteral("<color=#00aa00>")))
        return {};
    const QString description = line.mid(15).chopped(8);
    for (const EnumMember& m : EnumTraits<enYiShengQingXu>::members)
        if (description == QString::fromUtf8(m.display)) return QString::fromLatin1(m.name);
    ADD_FAILURE() << "no mood reads " << description.toStdString();
    return {};
}

TEST(RandomShiJianScenarioTest, ADoctorWhoSpeaksTakesOnTheMoodOfHisRemark) {
    QTemporaryDir dir;
    WriteFixture("remarks.json", dir.path());
    CliSession cli(CliArgs(dir.path()));
    cli.OpenSlot();
    const int start = Day(cli);
    int firstRemark = -1;
    bool moodSeen = false;
    for (bool shown = false; !moodSeen && Day(cli) < start + 1000;) {
        NextDay(cli, {});
        const bool visible = cli.Get(QStringLiteral("MainPanel.yiShengYanLunText.visible")).toBool();
        const bool justShown = visible && !shown;
        shown = visible;
        if (!justShown) continue;
        if (firstRemark < 0) firstRemark = Day(cli);
        const QString yanLun = cli.Get(QStringLiteral("MainPanel.yiShengYanLunText.text")).toString();
        const QString qingXu = QingXuOf(yanLun);
        if (qingXu.isEmpty()) continue;
        // "<color=#ca8f43>[内科]Name</color>\r\n…"
        const QString name = yanLun.section(u']', 1).section(QStringLiteral("</color>"), 0, 0);
        QStringList hisMoods;
        for (const QJsonValue& d : cli.State()[QStringLiteral("playerYiShengs")].toArray())
            if (d[QStringLiteral("renYuanName")].toString() == name)
                for (const QJsonValue& q : d[QStringLiteral("qingXus")].toArray())
                    hisMoods << q[QStringLiteral("qingXu")].toString();
        EXPECT_TRUE(hisMoods.contains(qingXu)) << name.toStdString() << " " << qingXu.toStdString();
        moodSeen = true;
    }
    EXPECT_GE(firstRemark, 0);
    EXPECT_TRUE(moodSeen);
}

}  // namespace
}  // namespace jcyl
