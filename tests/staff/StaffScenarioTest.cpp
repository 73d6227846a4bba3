// A new director's first three months through jcyl-cli: found a hospital, recruit and interview, hire
// two doctors, watch them earn, pay the wages, look after one of them on the personnel screen, leave and
// come back; the funds change by exactly what the ledger booked. He has played before: the device finished
// the beginner's guide once, and he declines it for his new hospital.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/CliSession.h"
#include "support/Consent.h"
#include "support/GuideDone.h"

namespace jcyl {
namespace {

// jcyl-cli of a new director, whose month questions are answered as a careful director would.
class Cli : public testing::CliSession {
  public:
    explicit Cli(const QString& dataDir)
        : CliSession({"--data", dataDir, "--today", "2027-03-01", "--seed", "11"}) {}
    // Days pass; the month's questions are answered as a careful director would: pay, approve. With
    // `until`, they stop early when that screen opens.
    void Days(int n, const QString& until = QString()) {
        const int target = State()[QStringLiteral("yiYuanCunHuoDay")].toInt() + n;
        for (int guard = 0; guard < 50; ++guard) {
            const int day = State()[QStringLiteral("yiYuanCunHuoDay")].toInt();
            if (day >= target) return;
            const QJsonObject r = Do(QStringLiteral("days ") + QString::number(target - day));
            if (r[QStringLiteral("stoppedBy")].isNull()) continue;
            if (r[QStringLiteral("stoppedBy")].toString() == until) return;
            // The month's statistics are read and closed.
            if (r[QStringLiteral("stoppedBy")].toString() == QStringLiteral("TongJiPanel")) {
                Do(QStringLiteral("call TongJiPanel.OnBackButtonClick"));
                continue;
            }
            ASSERT_EQ(r[QStringLiteral("stoppedBy")].toString(), QStringLiteral("SelectPanel"));
            const QJsonObject d = Do(QStringLiteral("dialog"));
            const QJsonArray buttons = d[QStringLiteral("buttons")].toArray();
            int press = 0;
            for (int i = 0; i < buttons.size(); ++i)
                if (buttons[i].toString() == QStringLiteral("批  准") ||
                    buttons[i].toString() == QStringLiteral("支  付"))
                    press = i;
            if (buttons[press].toString() == QStringLiteral("支  付"))
                wagesPaidOn << State()[QStringLiteral("date")].toString();
            Do(QStringLiteral("press ") + QString::number(press));
        }
        ADD_FAILURE() << "days did not pass";
    }
    QStringList wagesPaidOn;
};

// The money the ledger has booked, every kind of income and expense together.
std::int64_t Booked(const QJsonObject& state) {
    static const char* const kinds[] = {"zhiYuShouYi",          "lianHeHuiZhenShouYi", "kaiFaZheZiJin",
                                        "zhaoPinFeiYong",       "keYanFeiYong",        "kuoJianFeiYong",
                                        "weiHuZongFeiYong",     "ceLueFeiYong",        "gongZiFeiYong",
                                        "houQinFeiYong",        "peiYangFeiYong",      "jieGuFeiYong",
                                        "shiGuPeiChangJin",     "yiLaoPeiChangJin",    "zhongJiYanFa",
                                        "zhongJiZhuanLiShouYi", "erTongGuanAiJiJin"};
    const QJsonObject ledger = state[QStringLiteral("tongGuanTongJi")].toObject();
    std::int64_t sum = 0;
    for (const char* k : kinds)
        sum += ledger[QLatin1String(k)].toInteger();
    return sum;
}

QJsonObject KeShi(const QJsonObject& state, const QString& eKeShi) {
    for (const QJsonValue& k : state[QStringLiteral("playerkeShis")].toArray())
        if (k[QStringLiteral("eKeShi")].toString() == eKeShi) return k.toObject();
    return {};
}

const QStringList kKeShi{"NULL", "NeiKe", "WaiKe", "ErKe", "YanKe", "ZhongLiuKe", "FuChanKe", "KouQiangKe"};

TEST(StaffScenarioTest, ANewDirectorRecruitsEarnsPaysAndLooksAfterHisDoctors) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(testing::WriteGuideDoneFolder(dir.path(), &error)) << error.toStdString();
    QJsonObject before;
    QString renamedId;
    {
        Cli cli(dir.path());
        cli.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
        cli.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
        cli.Do(QStringLiteral("set CunDangPanel.yiYuanNameInputField.text 仁心"));
        cli.Do(QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick"));
        ASSERT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("text")].toString(), testing::kXuYaoZhiDao);
        cli.Do(testing::kBuXuYao.trimmed());
        const QJsonObject founded = cli.State();
        ASSERT_EQ(founded[QStringLiteral("yiYuanName")].toString(), QStringLiteral("仁心医院"));
        EXPECT_EQ(founded[QStringLiteral("yiYuanZiJin")].toInteger(), Booked(founded));

        // A social recruitment; the candidates come, two are hired, the rest turned away.
        cli.Do(QStringLiteral("call MainPanel.OnZhaoPinClick"));
        cli.Do(QStringLiteral("call ZhaoPinTypePanel.OnZhaoPinButtonClick 1"));
        cli.Do(QStringLiteral("press 1"));
        EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("text")].toString(),
                  QStringLiteral("成功发布社会招聘信息，请注意面试人员信息！"));
        cli.Do(QStringLiteral("press 0"));
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.zhaoPinTiShiText")).toString(),
                  QStringLiteral("招聘中\r\n剩余60天"));
        // They come on an ordinary day, by the recruitment's daily chance.
        cli.Days(59, QStringLiteral("MianShiPanel"));
        ASSERT_TRUE(cli.Get(QStringLiteral("MianShiPanel.isOpen")).toBool());
        ASSERT_GE(cli.Get(QStringLiteral("MianShiPanel.mianShiRenYuanItemList")).toArray().size(), 2);
        for (int i = 0; i < 2; ++i) {
            cli.Do(QStringLiteral("call PreMianShiRenYuanItem[0].OnItemClick"));
            cli.Do(QStringLiteral("call MianShiPanel.OnPinYongClick"));
        }
        // The rest are turned away with the recruitment, which would otherwise bring more for 60 days.
        cli.Do(QStringLiteral("call MianShiPanel.OnTiQianJieShuZhaoPinClick"));
        EXPECT_EQ(cli.Do(QStringLiteral("dialog"))[QStringLiteral("text")].toString(),
                  QStringLiteral("确认提前结束本次招聘？"));
        cli.Do(QStringLiteral("press 1"));
        EXPECT_EQ(cli.Get(QStringLiteral("MainPanel.zhaoPinTiShiText")).toString(), QString());
        const QJsonArray doctors = cli.State()[QStringLiteral("playerYiShengs")].toArray();
        ASSERT_EQ(doctors.size(), 2);

        // Every day patients come and cures are paid.
        std::int64_t income =
            cli.State()[QStringLiteral("tongGuanTongJi")][QStringLiteral("zhiYuShouYi")].toInteger();
        for (int day = 0; day < 5; ++day) {
            cli.Days(1);
            const QJsonObject s = cli.State();
            int admitted = 0;
            for (const QJsonValue& k : s[QStringLiteral("playerkeShis")].toArray())
                admitted += k[QStringLiteral("jieDaiBingRen")].toInt();
            EXPECT_GT(admitted, 0) << day;
            const std::int64_t now =
                s[QStringLiteral("tongGuanTongJi")][QStringLiteral("zhiYuShouYi")].toInteger();
            EXPECT_GT(now, income) << day;
            income = now;
        }

        // Wages on 2/1.
        cli.Days(35);
        ASSERT_FALSE(cli.wagesPaidOn.isEmpty());
        EXPECT_EQ(cli.wagesPaidOn.front(), QStringLiteral("第1年2月1日"));
        EXPECT_LT(cli.State()[QStringLiteral("tongGuanTongJi")][QStringLiteral("gongZiFeiYong")].toInteger(),
                  0);

        // The personnel screen: the first doctor's department, his patients and cure rates.
        const QJsonObject first = doctors[0].toObject();
        const int tab = kKeShi.indexOf(first[QStringLiteral("ekeShi")].toString()) - 1;
        ASSERT_GE(tab, 0);
        cli.Do(QStringLiteral("call MainPanel.OnRenYuanClick"));
        cli.Do(QStringLiteral("call RenYuanPanel.keShiYeQianManager.keShiYeQianGoList[%1].OnYeQianClick")
                   .arg(tab));
        ASSERT_EQ(cli.Get(QStringLiteral("RenYuanPanel.renYuanGoList")).toArray().size(), 1);
        cli.Do(QStringLiteral("call PreRenYuanItem[0].OnButtonClick"));
        const QStringList bingRen =
            cli.Get(QStringLiteral("RenYuanPanel.bingRenShuLiangText")).toString().split("\r\n");
        const QStringList zhiYuLv =
            cli.Get(QStringLiteral("RenYuanPanel.zhiYuLvText")).toString().split("\r\n");
        ASSERT_EQ(bingRen.size(), 10);
        ASSERT_EQ(zhiYuLv.size(), 10);
        EXPECT_NE(bingRen[0], QStringLiteral("0人"));
        for (const QString& r : zhiYuLv)
            EXPECT_TRUE(r.endsWith(u'%')) << r.toStdString();

        // Off duty: his department admits nobody from the next day on.
        EXPECT_EQ(cli.Get(QStringLiteral("RenYuanPanel.jieZhenButtonText")).toString(),
                  QStringLiteral("下  诊"));
        cli.Do(QStringLiteral("call RenYuanPanel.OnJieZhenButtonClick"));
        cli.Do(QStringLiteral("call RenYuanPanel.keShiYeQianManager.keShiYeQianGoList[7].OnYeQianClick"));
        ASSERT_EQ(cli.Get(QStringLiteral("RenYuanPanel.renYuanGoList")).toArray().size(), 1);
        cli.Do(QStringLiteral("call PreRenYuanItem[0].OnRenYuanNameClick"));
        cli.Do(QStringLiteral("set EditRenYuanNamePanel.nameInputField.text 李时珍"));
        cli.Do(QStringLiteral("call EditRenYuanNamePanel.OnCommitButtonClick"));
        EXPECT_FALSE(cli.Do(QStringLiteral("dialog"))[QStringLiteral("open")].toBool());
        EXPECT_TRUE(
            cli.Get(QStringLiteral("PreRenYuanItem[0].renYuanNameText")).toString().startsWith("李时珍-"));
        cli.Do(QStringLiteral("call RenYuanPanel.OnBackButtonClick"));
        cli.Days(1);
        EXPECT_EQ(
            KeShi(cli.State(), first[QStringLiteral("ekeShi")].toString())[QStringLiteral("jieDaiBingRen")]
                .toInt(),
            0);

        // On to the end of the third month.
        cli.Days(55);
        EXPECT_GE(cli.wagesPaidOn.size(), 3);
        before = cli.State();
        EXPECT_EQ(before[QStringLiteral("yiYuanZiJin")].toInteger() -
                      founded[QStringLiteral("yiYuanZiJin")].toInteger(),
                  Booked(before) - Booked(founded));
        renamedId = QString::number(first[QStringLiteral("ysId")].toInt());
        cli.Do(QStringLiteral("quit"));
    }

    Cli again(dir.path());
    again.Do(QStringLiteral(JCYL_START_AGREEING_COMMAND));
    again.Do(QStringLiteral("call PreCunDangItem[0].OnCunDangClick"));
    again.Do(QStringLiteral("call CunDangPanel.OnJinRuCunDangClick"));
    QJsonObject after = again.State();
    for (const char* field : {"yiYuanZiJin", "date", "playerYiShengs", "tongGuanTongJi", "yiYuanDengJi"})
        EXPECT_EQ(after[QLatin1String(field)], before[QLatin1String(field)]) << field;
    // A department's figures of today belong to the day; what the hospital keeps is the same.
    for (const QString& keShi : kKeShi.mid(1))
        for (const char* field : {"keShiDengJi", "keShiShengWang", "keYanDengJi", "keYanStartDateTime",
                                  "isCeLue", "keShiSheBeis", "lianXuKeYanShiBaiCiShu", "GetZuoZhenRenShu"})
            EXPECT_EQ(KeShi(after, keShi)[QLatin1String(field)], KeShi(before, keShi)[QLatin1String(field)])
                << keShi.toStdString() << " " << field;
    bool found = false;
    for (const QJsonValue& y : after[QStringLiteral("playerYiShengs")].toArray()) {
        if (QString::number(y[QStringLiteral("ysId")].toInt()) != renamedId) continue;
        found = true;
        EXPECT_EQ(y[QStringLiteral("renYuanName")].toString(), QStringLiteral("李时珍"));
        EXPECT_FALSE(y[QStringLiteral("isZuoZhen")].toBool());
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace jcyl
