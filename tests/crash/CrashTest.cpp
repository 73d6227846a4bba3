// Crash durability: a hospital whose doctors are hired through the screens plays at full speed through
// month starts, recruitments of every kind, hires and dismissals, and jcyl-cli is killed with SIGKILL at a
// random moment once the day has moved on. After every kill the slot opens whole, on a later day than
// before, the hospital is solvent (no loan, no bankruptcy), and its funds equal its ledger's money less the
// year-end bonuses paid, which the ledger leaves unbooked; and the backup the kill left restores a whole
// generation. JCYL_CRASH_KILLS sets the number of kills of each run (30 by default), JCYL_CRASH_SEED the
// random moments. The hospital is written by jcyl-fixture with its guide ended. A second run kills a
// hospital of seventy doctors at the grade where natural disasters come, whose disasters are taken in.
#include <gtest/gtest.h>
#include <signal.h>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "CliRun.h"
#include "support/Consent.h"

namespace jcyl::crash {
namespace {

// The hospital: written by jcyl-fixture with money enough for millennia of wages, since a long run plays
// hundreds of years and a first-grade hospital with six doctors loses a little every year (its ledger books
// all of it, so the two agree from the start); its doctors are hired through the screens. With speed-up on
// (kept for the device) no statistics screen stops the days on the 15th.
const QString kHospital =
    QStringLiteral(R"({"name":"测试","funds":1000000000000,"ledger":{"kaiFaZheZiJin":1000000000000}})");
const QString kJiaSu = QStringLiteral("call MainPanel.OnJiaSuButtonClick\n");
// The program's start, what the slot screen says of a slot that cannot be read, and the slot opened.
const QString kOpen =
    QStringLiteral(JCYL_START_AGREEING
                   "get PreCunDangItem[0].sunHuaiText.text\n"
                   "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n");
// Whatever dialog is open is shown, then answered with its second button if it has one (approve, accept,
// confirm), then its first; every press follows a `dialog`, so the test sees every question answered.
const QString kAnswer = QStringLiteral("dialog\npress 1\ndialog\npress 0\n");
const QString kCloseScreens = QStringLiteral(
    "call MianShiPanel.OnBackButtonClick\ncall RenYuanPanel.OnBackButtonClick\n"
    "call ZhaoPinTypePanel.OnBackButtonClick\ncall SelectKeShiPanel.OnBackButtonClick\n");
const char* const kKeShis[] = {"NeiKe", "WaiKe", "ErKe", "YanKe", "ZhongLiuKe", "FuChanKe", "KouQiangKe"};

// The staff grows to kFullStaff and shrinks by one again, over and over, so that wages stay below what the
// patients bring in while hires and dismissals keep coming.
constexpr int kFullStaff = 6;
// From this age a doctor's capacity falls (YiSheng::GetManGongZuoQiangDu); such doctors go first.
constexpr int kOldAge = 60;

struct Coverage {
    int settlements = 0;
    int nianZhongJiang = 0;
    std::map<QString, int> recruitments;  // "社会招聘" …: published recruitments seen
    int dismissals = 0;
    int backupsOfAMonthStart = 0;  // restored backups taken after a payment, not at the opening
    int disasters = 0;             // natural disasters asked
};

// The tab of the personnel screen that lists a department's doctors on duty.
int Tab(const QJsonObject& yiSheng) {
    const QString keShi = yiSheng[QStringLiteral("ekeShi")].toString();
    int tab = 0;
    while (tab < 6 && keShi != QLatin1String(kKeShis[tab]))
        ++tab;
    return tab;
}

// The doctors of each department, by tab.
std::map<int, int> PerTab(const QJsonArray& yiShengs) {
    std::map<int, int> count;
    for (int tab = 0; tab < 7; ++tab)
        count[tab] = 0;
    for (const QJsonValue& y : yiShengs)
        ++count[Tab(y.toObject())];
    return count;
}

// One cycle of play after a `state` answer: a recruitment of the given kind and its hire below full staff
// (the head-hunter for the department with the fewest doctors, so that the staff spreads and earns), else a
// dismissal in the department of the oldest doctor once he is old, or of the latest one of the department
// with the most; then some sixty days with every question answered, then the state again.
QString Cycle(const QJsonObject& state, int kind, int fullStaff = kFullStaff) {
    const QJsonArray yiShengs = state[QStringLiteral("playerYiShengs")].toArray();
    const std::map<int, int> perTab = PerTab(yiShengs);
    const qint64 ziJin = state[QStringLiteral("yiYuanZiJin")].toInteger();
    QString s;
    if (yiShengs.size() < fullStaff) {
        if (ziJin > 400000) {
            s +=
                QStringLiteral("call MainPanel.OnZhaoPinClick\ncall ZhaoPinTypePanel.OnZhaoPinButtonClick ") +
                QString::number(kind) + QStringLiteral("\ndialog\npress 1\n");
            if (kind == 3) {
                const auto fewest =
                    std::min_element(perTab.begin(), perTab.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
                s += QStringLiteral("call SelectKeShiPanel.OnKeShiButtonClick ") +
                     QString::number(fewest->first + 1) + u'\n';
            }
            // The candidates come by the kind's daily chance: the days stop when the interview screen opens.
            s += kAnswer;
            for (int i = 0; i < 4; ++i)
                s += QStringLiteral("days 15\n") + kAnswer;
            // One is hired, and the recruitment ends with the others turned away.
            s += QStringLiteral(
                     "call PreMianShiRenYuanItem[0].OnItemClick\ncall MianShiPanel.OnPinYongClick\n") +
                 kAnswer + QStringLiteral("call MianShiPanel.OnTiQianJieShuZhaoPinClick\npress 1\n");
        }
    } else if (ziJin > 200000) {
        QJsonObject oldest = yiShengs.first().toObject();
        for (const QJsonValue& y : yiShengs)
            if (y.toObject()[QStringLiteral("GetAge")].toInt() > oldest[QStringLiteral("GetAge")].toInt())
                oldest = y.toObject();
        const int most = std::max_element(perTab.begin(), perTab.end(), [](const auto& a, const auto& b) {
                             return a.second < b.second;
                         })->first;
        QJsonObject latest;
        for (const QJsonValue& y : yiShengs)
            if (Tab(y.toObject()) == most) latest = y.toObject();
        const QJsonObject target = oldest[QStringLiteral("GetAge")].toInt() >= kOldAge ? oldest : latest;
        s += QStringLiteral(
                 "call MainPanel.OnRenYuanClick\ncall RenYuanPanel.keShiYeQianManager.keShiYeQianGoList[") +
             QString::number(Tab(target)) +
             QStringLiteral(
                 "].OnYeQianClick\ncall PreRenYuanItem[0].OnButtonClick\n"
                 "call RenYuanPanel.OnJieGuButtonClick\n") +
             kAnswer;
    }
    s += kCloseScreens;
    for (int i = 0; i < 3; ++i)
        s += QStringLiteral("days 20\n") + kAnswer;
    return s + QStringLiteral("state\n");
}

// The year of a date as the driver writes it ("第3年1月1日"), when it is 1 January; 0 otherwise.
int NewYear(const QString& date) {
    static const QRegularExpression re(QStringLiteral("^第(\\d+)年1月1日$"));
    const QRegularExpressionMatch m = re.match(date);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

class CrashRun {
  public:
    // Everything one answer tells about what was asked and paid.
    void Observe(const QJsonObject& answer) {
        if (answer.contains(QLatin1String("date"))) date_ = answer[QStringLiteral("date")].toString();
        const QString text = answer[QStringLiteral("text")].toString();
        if (text.isEmpty()) return;
        EXPECT_FALSE(text.contains(QStringLiteral("无力支付本月费用"))) << "the hospital ran out of money";
        if (text.contains(QStringLiteral("财务结算日"))) {
            ++coverage.settlements;
            if (const int year = NewYear(date_)) {
                nianZhongJiang_[year] = NianZhongJiangIn(text);
                ++coverage.nianZhongJiang;
            }
        }
        static const QRegularExpression published(QStringLiteral("^成功发布(.+?)信息"));
        if (const QRegularExpressionMatch m = published.match(text); m.hasMatch())
            ++coverage.recruitments[m.captured(1)];
        if (text.contains(QStringLiteral("解雇该名医生需要支付"))) ++coverage.dismissals;
        if (text.startsWith(QStringLiteral("灾情：本市发生"))) ++coverage.disasters;
    }

    // The candidates stored as waiting, read from the store before the slot opens.
    void Candidates(const QString& stored) {
        candidates_.clear();
        for (const QString& id : stored.split(u',', Qt::SkipEmptyParts))
            candidates_.insert(id.toInt());
    }

    // The reopened hospital against what earlier runs saw.
    void Check(const QJsonObject& state, int lastDay) {
        ASSERT_TRUE(state[QStringLiteral("ok")].toBool()) << "the slot does not open";
        const int day = state[QStringLiteral("yiYuanCunHuoDay")].toInt();
        EXPECT_GT(day, lastDay) << "no day survived the kill";
        EXPECT_FALSE(state[QStringLiteral("isPoChan")].toBool());
        EXPECT_EQ(state[QStringLiteral("tongGuanTongJi")].toObject()[QStringLiteral("daiKuanCiShu")].toInt(),
                  0);
        const qint64 ziJin = state[QStringLiteral("yiYuanZiJin")].toInteger();
        EXPECT_GE(ziJin, 0);
        // The bonus of every 1 January passed, or answered today.
        const QDate founded(QDate::fromString(kToday, Qt::ISODate).year(), 1, 1);
        qint64 paid = 0;
        for (int year = 2; founded.daysTo(founded.addYears(year - 1)) <= day; ++year) {
            const qint64 newYearDay = founded.daysTo(founded.addYears(year - 1));
            if (newYearDay == day &&
                state[QStringLiteral("daiChuLiShiJian")].toString() == QLatin1String("ZhiFuGongZi"))
                break;
            const auto seen = nianZhongJiang_.find(year);
            if (seen == nianZhongJiang_.end()) {
                ADD_FAILURE() << "the settlement of year " << year << " was paid unseen";
                return;
            }
            paid += seen->second;
        }
        EXPECT_EQ(ziJin, LedgerMoney(state) - paid) << "day " << day;
        // A hire removes its candidate in the same save.
        for (const QJsonValue& y : state[QStringLiteral("playerYiShengs")].toArray()) {
            const int ysId = y.toObject()[QStringLiteral("ysId")].toInt();
            ysIds_.insert(ysId);
            EXPECT_EQ(candidates_.count(ysId), 0u) << "doctor " << ysId << " is hired and still waiting";
        }
    }

    int DoctorsSeen() const { return static_cast<int>(ysIds_.size()); }

    Coverage coverage;

  private:
    QString date_;
    std::map<int, qint64> nianZhongJiang_;  // year → the bonus its 1 January asked
    std::set<int> ysIds_;
    std::set<int> candidates_;
};

// The backup a kill left behind holds one generation, whole: restored through the slot screen into a copy of
// the folder whose hospital record is then broken, the hospital opens as Check wants it, on the day the run
// opened it (its first generation) or on the 1st of a later month (a settled payment).
void CheckBackup(const QString& dir, int openedDay, CrashRun& crash) {
    SCOPED_TRACE("the backup");
    const QString copy = dir + QStringLiteral("-restored");
    QDir(copy).removeRecursively();
    CopyFolder(dir, copy);
    BreakValue(copy, QStringLiteral("0yiYuanDataKey"));
    const CliRun run = RunCli(
        copy, QStringLiteral(JCYL_START_AGREEING
                             "get PreCunDangItem[0].huiFuBeiFenButton.visible\n"
                             "call PreCunDangItem[0].OnHuiFuBeiFenClick\npress 1\ndialog\npress 0\n"
                             "key 0CurrentMianShiYiShengIdListKey\n"
                             "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n"
                             "state\n"));
    ASSERT_EQ(run.answers.size(), 10) << run.errors.toStdString();
    ASSERT_TRUE(run.answers[1][QStringLiteral("value")].toBool()) << "no backup is offered";
    EXPECT_EQ(run.answers[4][QStringLiteral("text")].toString(), QStringLiteral("存档恢复成功！"));
    crash.Candidates(run.answers[6][QStringLiteral("value")].toString());
    const QJsonObject& state = run.answers[9];
    crash.Check(state, -1);
    const int day = state[QStringLiteral("yiYuanCunHuoDay")].toInt();
    EXPECT_GE(day, openedDay);
    if (day == openedDay) return;
    EXPECT_TRUE(state[QStringLiteral("date")].toString().endsWith(QStringLiteral("月1日")))
        << state[QStringLiteral("date")].toString().toStdString();
    ++crash.coverage.backupsOfAMonthStart;
}

int Kills() {
    const int kills = qEnvironmentVariableIntValue("JCYL_CRASH_KILLS");
    return kills > 0 ? kills : 30;
}

// The kills of one run: the hospital is written by jcyl-fixture, each program plays cycle after cycle (what
// `play` makes of the last `state` answer and the cycle's number) and is killed at a random moment once a
// day has passed; the slot must then reopen as Check wants it, and the backup the kill left restore. The
// last day reached.
int KillAtRandomMoments(const QString& hospital, int kills,
                        const std::function<QString(const QJsonObject&, int)>& play, CrashRun& crash) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QString error;
    EXPECT_TRUE(WriteFixture(dir.path(), hospital, &error)) << error.toStdString();
    if (::testing::Test::HasFailure()) return -1;
    std::mt19937 rng(static_cast<unsigned>(qEnvironmentVariableIntValue("JCYL_CRASH_SEED") + 1));
    int lastDay = -1;
    int openedDay = 0;
    int cycle = 0;
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE("run " + std::to_string(k));
        QProcess p;
        p.start(QStringLiteral(JCYL_CLI_PATH), CliArgs(dir.path(), k));
        EXPECT_TRUE(p.waitForStarted());
        p.write(((k == 0 ? kOpen + kJiaSu : kOpen) +
                 QStringLiteral("key 0CurrentMianShiYiShengIdListKey\nstate\n"))
                    .toUtf8());
        int answers = 0;
        QString damage;

        // Plays cycle after cycle; once a day has passed, a random moment later, the kill.
        QElapsedTimer clock;
        clock.start();
        qint64 killAt = -1;
        bool reopened = false;
        while (p.state() == QProcess::Running && (killAt < 0 || clock.elapsed() < killAt)) {
            if (clock.elapsed() >= 20000) {
                ADD_FAILURE() << "no day passes";
                return lastDay;
            }
            if (!p.canReadLine() && !p.waitForReadyRead(2)) continue;
            while (p.canReadLine()) {
                const QJsonObject answer = QJsonDocument::fromJson(p.readLine()).object();
                if (++answers == 2) damage = answer[QStringLiteral("value")].toString();
                if (answer[QStringLiteral("error")] == QLatin1String("no hospital is open")) {
                    ADD_FAILURE() << "the slot does not open: " << damage.toStdString();
                    p.kill();
                    p.waitForFinished(10000);
                    return lastDay;
                }
                crash.Observe(answer);
                if (answer.contains(QLatin1String("has")))
                    crash.Candidates(answer[QStringLiteral("value")].toString());
                if (killAt < 0 && answer[QStringLiteral("days")].toInt() > 0)
                    killAt = clock.elapsed() + 20 + static_cast<qint64>(rng() % 150);
                if (!answer.contains(QLatin1String("yiYuanCunHuoDay"))) continue;
                if (!reopened) {
                    reopened = true;
                    crash.Check(answer, lastDay);
                    if (::testing::Test::HasFatalFailure()) return lastDay;
                    lastDay = answer[QStringLiteral("yiYuanCunHuoDay")].toInt();
                    openedDay = lastDay;
                    if (k == kills) break;
                }
                p.write((kAnswer + play(answer, cycle)).toUtf8());
                ++cycle;
            }
            if (reopened && k == kills) break;
        }
        if (!reopened) {
            ADD_FAILURE() << "the slot does not open: " << p.readAllStandardError().toStdString();
            return lastDay;
        }
        if (k < kills && p.state() != QProcess::Running) {
            ADD_FAILURE() << "jcyl-cli ended by itself: " << p.readAllStandardError().toStdString();
            return lastDay;
        }
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished(10000);
        if (k < kills) CheckBackup(dir.path(), openedDay, crash);
        if (::testing::Test::HasFatalFailure()) return lastDay;
    }
    return lastDay;
}

TEST(CrashTest, KilledAtRandomMomentsTheHospitalReopensWholeSolventAndAgreeingWithItsLedger) {
    const int kills = Kills();
    CrashRun crash;
    const int lastDay = KillAtRandomMoments(
        kHospital, kills, [](const QJsonObject& state, int cycle) { return Cycle(state, cycle % 3 + 1); },
        crash);
    if (::testing::Test::HasFailure()) return;
    // What the runs went through.
    EXPECT_GT(crash.coverage.settlements, 0);
    for (const char* kind : {"社会招聘", "名校招聘", "猎头招聘"})
        EXPECT_GT(crash.coverage.recruitments[QString::fromUtf8(kind)], 0) << kind;
    EXPECT_GT(crash.coverage.dismissals, 0);
    EXPECT_GT(crash.coverage.backupsOfAMonthStart, 0);
    EXPECT_GT(crash.DoctorsSeen(), kFullStaff);
    std::printf(
        "%d kills over %d days: %d settlements (%d with the year-end bonus), %d recruitments, %d dismissal "
        "offers, %d doctors hired, %d backups restored of a month start\n",
        kills, lastDay, crash.coverage.settlements, crash.coverage.nianZhongJiang,
        crash.coverage.recruitments[QStringLiteral("社会招聘")] +
            crash.coverage.recruitments[QStringLiteral("名校招聘")] +
            crash.coverage.recruitments[QStringLiteral("猎头招聘")],
        crash.coverage.dismissals, crash.DoctorsSeen(), crash.coverage.backupsOfAMonthStart);
}

// A hospital of 二级丙等, the first grade that natural disasters come to, with seventy doctors, ten in each
// department, and money for centuries of their wages (booked, so that funds and ledger agree from the
// start); its first disaster is due on its third day, the others as the calendar brings them. It plays the
// cycles above around seventy doctors, every question answered with its second button first: each
// disaster's patients are taken in.
constexpr int kSeventy = 70;

QString DisasterHospital() {
    QJsonArray doctors;
    for (int keShi = 1; keShi <= 7; ++keShi)
        for (int i = 1; i <= kSeventy / 7; ++i)
            doctors.append(QJsonObject{{QStringLiteral("id"), keShi * 1000 + i}});
    const QJsonObject hospital{
        {QStringLiteral("name"), QStringLiteral("灾备")},
        {QStringLiteral("grade"), QStringLiteral("ErJiBingDeng")},
        {QStringLiteral("funds"), qint64{1000000000000}},
        {QStringLiteral("ledger"), QJsonObject{{QStringLiteral("kaiFaZheZiJin"), qint64{1000000000000}}}},
        {QStringLiteral("doctors"), doctors},
        {QStringLiteral("events"),
         QJsonObject{{QStringLiteral("next"), QJsonObject{{QStringLiteral("ZiRanZaiHai"), 2}}}}},
    };
    return QString::fromUtf8(QJsonDocument(hospital).toJson(QJsonDocument::Compact));
}

TEST(CrashTest, AHospitalOfSeventyDoctorsWhereDisastersComeReopensWholeAfterEveryKill) {
    const int kills = Kills();
    CrashRun crash;
    int disasterStates = 0;
    const int lastDay = KillAtRandomMoments(
        DisasterHospital(), kills,
        [&disasterStates](const QJsonObject& state, int cycle) {
            for (const QJsonValue& z : state[QStringLiteral("yiYuanZhuangTaiList")].toArray())
                if (z.toObject()[QStringLiteral("shiJianType")] == QLatin1String("ZiRanZaiHai"))
                    ++disasterStates;
            return Cycle(state, cycle % 3 + 1, kSeventy);
        },
        crash);
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(crash.coverage.disasters, 0);
    EXPECT_GT(disasterStates, 0);
    EXPECT_GT(crash.coverage.settlements, 0);
    EXPECT_GT(crash.coverage.dismissals, 0);
    std::printf(
        "%d kills over %d days of seventy doctors: %d disasters asked, %d answers that showed a "
        "disaster's state, %d settlements (%d with the year-end bonus), %d dismissal offers, %d doctors "
        "seen, %d backups restored of a month start\n",
        kills, lastDay, crash.coverage.disasters, disasterStates, crash.coverage.settlements,
        crash.coverage.nianZhongJiang, crash.coverage.dismissals, crash.DoctorsSeen(),
        crash.coverage.backupsOfAMonthStart);
}

}  // namespace
}  // namespace jcyl::crash
