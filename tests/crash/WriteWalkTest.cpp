// Every player action is one save. Each action below is played through jcyl-cli once whole, counting the
// stores' disk writes with the test hook; then once per write, killed just before it (JCYL_KILL_AFTER_MARK,
// counted from the script's first marker).
// The store found after each kill must be the one before the action or the one after it, nothing in between,
// and both must open with the funds agreeing with the ledger; the backup file too holds its generation of
// before or of after, whole (an action writes it at most once, after the store). Built only with
// JCYL_TEST_HOOKS. The fixtures' guide is End except where a row says otherwise; the founding row's hospital
// opens without a frame passing, so its guide has not shown yet.
#include <gtest/gtest.h>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <ostream>

#include "CliRun.h"
#include "support/Consent.h"

namespace jcyl::crash {
namespace {

const QString kOpen = QStringLiteral(
    JCYL_START_AGREEING "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n");
const QString kRenYuan =
    QStringLiteral("call MainPanel.OnRenYuanClick\ncall PreRenYuanItem[0].OnButtonClick\n");
const QString kMianShi =
    QStringLiteral("call MainPanel.OnZhaoPinClick\ncall PreMianShiRenYuanItem[0].OnItemClick\n");

const QString kDoctors =
    QStringLiteral(R"({"id":1007},{"id":1014,"moods":{"ZhiYuLvZengJia":0}},{"id":2001})");

// A hospital of three doctors (one with a mood), or of those given, whose ledger books all its funds, so the
// two agree from the start; `extra` adds fields of the fixture writer.
QString Hospital(const QString& extra = QString(), qint64 funds = 500000, const QString& doctors = kDoctors) {
    return QStringLiteral(R"({"name":"霁川","funds":%1,"ledger":{"kaiFaZheZiJin":%1},"doctors":[%3]%2})")
        .arg(funds)
        .arg(extra, doctors);
}

// A hospital of `grade` on day 100 whose only random event is `kind`, due on day 100 + `inDays`; `more`
// adds fields. The seed of the walk's jcyl-cli lets its chance pass on that day.
QString ShiJianHospital(const char* grade, const char* kind, int inDays = 1, const QString& more = QString(),
                        const QString& doctors = kDoctors) {
    return Hospital(QStringLiteral(R"(,"grade":"%1","day":100,"events":{"allNext":5000,"next":{"%2":%3}}%4)")
                        .arg(QLatin1String(grade), QLatin1String(kind))
                        .arg(100 + inDays)
                        .arg(more),
                    500000, doctors);
}

struct Action {
    const char* name;
    QString fixture;  // the hospital it starts from; empty: a data folder without a store
    QString prefix;   // the taps that lead up to the action
    QString taps;     // the action's own taps
    // Money the ledger does not book, as of before and after the action (loans in, instalments out).
    qint64 unbookedBefore = 0;
    qint64 unbookedAfter = 0;
    // The action pays the year-end bonus that the prefix's dialog shows.
    bool paysNianZhongJiang = false;
    // The slot is opened once before (which backs it up), and then its hospital record broken.
    bool backedUp = false;
    bool damaged = false;
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

const QString kSheHui = QStringLiteral(R"(,"recruitment":{"type":"SheHuiZhaoPin"},"candidates":[1002,3001])");
const QString kMingXiao = QStringLiteral(R"(,"recruitment":{"type":"XiaoYuanZhaoPin"},"candidates":[3002])");
const QString kLieTou =
    QStringLiteral(R"(,"recruitment":{"type":"LieTouZhaoPin","department":"WaiKe"},"candidates":[2002])");
const QString kGongZiRi = QStringLiteral(R"(,"day":31,"pending":"ZhiFuGongZi")");
const QString kPoChanSelect = QStringLiteral(R"(,"day":31,"pending":"PoChanSelect")");
const QString kHongBao = QStringLiteral(R"(,"pending":"HongBaoSelect","yearEndBonus":false)");
constexpr qint64 kDaiKuan = 120000;  // the loan at the first grade; repaid as 12 instalments of 20000
const QString kGongNeng = kOpen + QStringLiteral("call MainPanel.OnGongNengButtonClick\n");
const QString kErKeYanJiu = QStringLiteral(R"(,"departments":{"ErKe":{"research":4}})");
const QString kZhongJi =
    kGongNeng + QStringLiteral(
                    "call GongNengPanel.OnZhongJiYanFaClick\n"
                    "call ZhongJiYanFaPanel.keShiYeQianManager.keShiYeQianGoList[2].OnYeQianClick\n");

const Action kActions[] = {
    {"Founding", QString(),
     QStringLiteral(
         JCYL_START_AGREEING
         "call PreCunDangItem[0].OnCunDangClick\nset CunDangPanel.yiYuanNameInputField.text 仁和\n"),
     QStringLiteral("call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n")},
    {"Deletion", Hospital(),
     QStringLiteral(JCYL_START_AGREEING
                    "call PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnShanChuCunDangClick\n"),
     QStringLiteral("press 1\n"), 0, 0, false, true},
    {"SocialRecruitment", Hospital(),
     kOpen + QStringLiteral("call MainPanel.OnZhaoPinClick\ncall ZhaoPinTypePanel.OnZhaoPinButtonClick 1\n"),
     QStringLiteral("press 1\n")},
    // A press that completes a step of the beginner's guide saves the step with what the press did.
    {"GuidedRecruitment", Hospital(QStringLiteral(R"(,"guide":"ZhaoPinQueDing")")),
     kOpen + QStringLiteral("call MainPanel.OnZhaoPinClick\ncall ZhaoPinTypePanel.OnZhaoPinButtonClick 1\n"
                            "seconds 0.05\n"),
     QStringLiteral("press 1\n")},
    {"EliteRecruitment", Hospital(),
     kOpen + QStringLiteral("call MainPanel.OnZhaoPinClick\ncall ZhaoPinTypePanel.OnZhaoPinButtonClick 2\n"),
     QStringLiteral("press 1\n")},
    {"HeadHunterRecruitment", Hospital(),
     kOpen + QStringLiteral(
                 "call MainPanel.OnZhaoPinClick\ncall ZhaoPinTypePanel.OnZhaoPinButtonClick 3\npress 1\n"),
     QStringLiteral("call SelectKeShiPanel.OnKeShiButtonClick 2\n")},
    {"SocialHire", Hospital(kSheHui), kOpen + kMianShi, QStringLiteral("call MianShiPanel.OnPinYongClick\n")},
    {"EliteHire", Hospital(kMingXiao), kOpen + kMianShi,
     QStringLiteral("call MianShiPanel.OnPinYongClick\n")},
    {"HeadHunterHire", Hospital(kLieTou),
     kOpen + kMianShi + QStringLiteral("call MianShiPanel.OnPinYongClick\n"), QStringLiteral("press 1\n")},
    {"Rejection", Hospital(kSheHui), kOpen + kMianShi, QStringLiteral("call MianShiPanel.OnXieJueClick\n")},
    {"RejectingAll", Hospital(kSheHui), kOpen + QStringLiteral("call MainPanel.OnZhaoPinClick\n"),
     QStringLiteral("call MianShiPanel.OnXieJueSuoYouButtonClick\n")},
    {"EndingRecruitment", Hospital(kSheHui),
     kOpen + QStringLiteral("call MainPanel.OnZhaoPinClick\ncall MianShiPanel.OnTiQianJieShuZhaoPinClick\n"),
     QStringLiteral("press 1\n")},
    // Two days give the doctors patients, so a dismissal changes every key of the doctors.
    {"Dismissal", Hospital(),
     kOpen + QStringLiteral("days 2\n") + kRenYuan + QStringLiteral("call RenYuanPanel.OnJieGuButtonClick\n"),
     QStringLiteral("press 1\n")},
    {"Training", Hospital(QStringLiteral(R"(,"grade":"YiJiJiaDeng")")),
     kOpen + kRenYuan + QStringLiteral("call RenYuanPanel.OnPeiYangButtonClick\n"),
     QStringLiteral("press 1\n")},
    {"ClinicDuty", Hospital(), kOpen + kRenYuan, QStringLiteral("call RenYuanPanel.OnJieZhenButtonClick\n")},
    {"Renaming", Hospital(),
     kOpen + QStringLiteral("call MainPanel.OnRenYuanClick\ncall PreRenYuanItem[0].OnRenYuanNameClick\n"
                            "set EditRenYuanNamePanel.nameInputField.text 华佗\n"),
     QStringLiteral("call EditRenYuanNamePanel.OnCommitButtonClick\n")},
    // Day 365 is 1 January of the second year: wages, maintenance and the year-end bonus, with its moods.
    {"PaymentWithNianZhongJiang", Hospital(QStringLiteral(R"(,"day":365,"pending":"ZhiFuGongZi")")),
     kOpen + QStringLiteral("dialog\n"), QStringLiteral("press 0\n"), 0, 0, true},
    {"PaymentRefused", Hospital(kGongZiRi, 1000), kOpen, QStringLiteral("press 0\n")},
    {"Loan", Hospital(kPoChanSelect, 1000), kOpen, QStringLiteral("press 1\n"), 0, kDaiKuan},
    {"PaymentAfterLoan", Hospital(kPoChanSelect, 1000), kOpen + QStringLiteral("press 1\npress 0\n"),
     QStringLiteral("press 0\n"), kDaiKuan, kDaiKuan - kDaiKuan * 2 / 12},
    {"Bankruptcy", Hospital(kPoChanSelect, 1000), kOpen, QStringLiteral("press 0\n")},
    {"BudgetApproved", Hospital(QStringLiteral(R"(,"day":9,"pending":"HouQinYuSuan")")), kOpen,
     QStringLiteral("press 1\n")},
    {"BudgetRefused", Hospital(QStringLiteral(R"(,"day":9,"pending":"HouQinYuSuan")")), kOpen,
     QStringLiteral("press 0\n")},
    {"CompensationPaid", Hospital(QStringLiteral(R"(,"pending":"ZhiYuLvDiYiNao")")), kOpen,
     QStringLiteral("press 1\n")},
    {"CompensationRefused", Hospital(QStringLiteral(R"(,"pending":"ZhiYuLvDiYiNao")")), kOpen,
     QStringLiteral("press 0\n")},
    // The 硕士 1014, first in the chooser, appointed; then as the one researcher dismissed.
    {"Appointment", Hospital(QStringLiteral(R"(,"grade":"YiJiYiDeng")")),
     kGongNeng + QStringLiteral(
                     "call GongNengPanel.OnJiShuYanJiuZhongXinClick\ncall JiShuYanJiuPanel.DoRenMingClick\n"
                     "call PreRenYuanItem[0].OnButtonClick\n"),
     QStringLiteral("press 1\n")},
    {"ResearcherDismissal",
     QStringLiteral(R"({"name":"霁川","grade":"YiJiYiDeng","funds":500000,"ledger":{"kaiFaZheZiJin":500000},)"
                    R"("doctors":[{"id":1014,"researcher":true}]})"),
     kGongNeng +
         QStringLiteral(
             "call GongNengPanel.OnJiShuYanJiuZhongXinClick\ncall PreYanJiuYuanItem[0].OnYiShengClick\n"),
     QStringLiteral("call JiShuYanJiuPanel.OnJieChuClick\n")},
    {"ResearchGroup", Hospital(kErKeYanJiu, 2000000),
     kZhongJi + QStringLiteral("call PreZhongJiItem[0].OnZhongJiClick\n"), QStringLiteral("press 1\n")},
    // The licensed patent is listed last, after the six projects not yet done.
    {"PatentSale",
     Hospital(kErKeYanJiu +
              QStringLiteral(R"(,"ultimateResearch":[{"id":23,"cured":2000,"licence":"ZhuanLiShouQuan"}])")),
     kZhongJi + QStringLiteral("call PreZhongJiItem[6].OnZhongJiClick\npress 1\n"),
     QStringLiteral("press 0\n")},
    // 2001 is a 副教授, so the first task is done: its subsidy, single and double; and a revival gift.
    {"SubsidyClaim", Hospital(), kOpen + QStringLiteral("call MainPanel.OnRenWuButtonClick\npress 1\n"),
     QStringLiteral("press 0\n")},
    {"DoubleSubsidyClaim", Hospital(),
     kOpen + QStringLiteral("call MainPanel.OnRenWuButtonClick\npress 1\npress 1\n"),
     QStringLiteral("press 0\n")},
    {"RevivalGift", Hospital(QStringLiteral(R"(,"day":31,"pending":"FuHuoLingQuLiBao")")), kOpen,
     QStringLiteral("press 0\n")},
    {"Donation", Hospital(kErKeYanJiu),
     kGongNeng + QStringLiteral(
                     "call GongNengPanel.OnGuanAiErTongClick\ncall PerErTongJiBingItem[0].OnZhongJiClick\n"),
     QStringLiteral("press 1\n")},
    // The random events: the red envelope left open is asked on opening; the transferred patient's cure,
    // ended by the next day's draw, pays when "领  取" is pressed.
    {"RedEnvelopeDismissal", Hospital(kHongBao), kOpen, QStringLiteral("press 0\n")},
    {"RedEnvelopeCriticised", Hospital(kHongBao), kOpen, QStringLiteral("press 1\n")},
    {"RedEnvelopeTrusted", Hospital(kHongBao), kOpen, QStringLiteral("press 2\n")},
    {"TransferredPatientCured",
     Hospital(
         QStringLiteral(R"(,"day":100,"events":{"allNext":5000},)"
                        R"("states":[{"state":"CheckYaLiGuoDa","kind":"WaiYuanZhuanSong","startDay":10}])")),
     kOpen + QStringLiteral("days 1\n"), QStringLiteral("press 0\n")},
    // Every state an event leaves, taken on by its answer: the disaster's names its type and size.
    {"DisasterAccepted", ShiJianHospital("ErJiBingDeng", "ZiRanZaiHai"), kOpen + QStringLiteral("days 1\n"),
     QStringLiteral("press 1\n")},
    {"LittleGirlAccepted", ShiJianHospital("YiJiBingDeng", "MianFeiZhiLiao"),
     kOpen + QStringLiteral("days 1\n"), QStringLiteral("press 1\n")},
    {"ConsultationAccepted",
     ShiJianHospital("SanJiBingDeng", "ZhuanJiaHuiZhen", 1, QString(),
                     QStringLiteral(R"({"id":1007,"clinicalTitle":"ZhuRenYiShi"},{"id":2001})")),
     kOpen + QStringLiteral("days 1\n"), QStringLiteral("press 1\n")},
    {"TransferAccepted", ShiJianHospital("ErJiBingDeng", "WaiYuanZhuanSong", 1, QString(), R"({"id":1007})"),
     kOpen + QStringLiteral("days 1\n"), QStringLiteral("press 1\n")},
    {"GenericDrugAgreed", ShiJianHospital("ErJiYiDeng", "YinDuYao"), kOpen + QStringLiteral("days 1\n"),
     QStringLiteral("press 0\n")},
    {"ScalpersLeftAlone", ShiJianHospital("ErJiJiaDeng", "HuangNiu", 3, QString(), R"({"id":1007})"),
     kOpen + QStringLiteral("days 3\n"), QStringLiteral("press 0\n")},
    // States a day adds or ends by itself: the inspection finds the generic drug and suspends the hospital;
    // a disaster's sixty days are over.
    {"InspectionSuspends",
     ShiJianHospital(
         "ErJiBingDeng", "WeiShengWeiXunShi", 1,
         QStringLiteral(R"(,"states":[{"state":"YinDuFangZhiYao","kind":"YinDuYao","startDay":90}])"),
         R"({"id":1007})"),
     kOpen, QStringLiteral("days 1\n")},
    {"DisasterEnds",
     Hospital(QStringLiteral(R"(,"grade":"ErJiBingDeng","day":100,"events":{"allNext":5000},"states":[)"
                             R"({"state":"AddGongZuoQiangDu","kind":"ZiRanZaiHai","startDay":40,)"
                             R"("params":["4","HongZai","Xiao"]}])")),
     kOpen, QStringLiteral("days 1\n")},
    // The exam year: registration on 2/10 of a hospital's fourth year, results on 6/20.
    {"ExamRegistration",
     Hospital(QStringLiteral(R"(,"day":1135,"events":{"allNext":5000})"), 500000,
              QStringLiteral(R"({"id":1007,"titleSinceDay":0},{"id":1014,"titleSinceDay":0},{"id":2001})")),
     kOpen, QStringLiteral("days 1\n")},
    {"ExamResults",
     Hospital(QStringLiteral(R"(,"day":169,"events":{"allNext":5000})"), 500000,
              QStringLiteral(R"({"id":1007,"examRegistered":true},{"id":1014,"examRegistered":true},)"
                             R"({"id":2001})")),
     kOpen, QStringLiteral("days 1\n")},
    {"Restoring", Hospital(),
     QStringLiteral(JCYL_START_AGREEING "call PreCunDangItem[0].OnHuiFuBeiFenClick\n"),
     QStringLiteral("press 1\n"), 0, 0, false, true, true},
};

class WriteWalkTest : public ::testing::TestWithParam<Action> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        base = work.path() + QStringLiteral("/base");
        if (GetParam().fixture.isEmpty()) {
            QDir().mkpath(base);
        } else {
            QString error;
            ASSERT_TRUE(WriteFixture(base, GetParam().fixture, &error)) << error.toStdString();
        }
        if (GetParam().backedUp) {
            ASSERT_EQ(RunCli(base, kOpen).exitCode, 0);
            ASSERT_FALSE(ReadStore(base, "backup.db").empty());
        }
        if (GetParam().damaged) BreakValue(base, QStringLiteral("0yiYuanDataKey"));
    }
    // A copy of the hospital before anything was tapped.
    QString Fresh(const QString& name) {
        const QString dir = work.path() + u'/' + name;
        CopyFolder(base, dir);
        return dir;
    }
    // Opens a copy of the folder as the game does; the hospital in its slot must read back whole and its
    // funds agree with its ledger.
    void ExpectOpensWithLedgerAgreeing(const QString& dir, qint64 unbooked, const char* which) {
        SCOPED_TRACE(which);
        const QString copy = dir + QStringLiteral("-reopened");
        CopyFolder(dir, copy);
        if (ReadStore(copy).count(QStringLiteral("0yiYuanDataKey")) == 0) return;  // no hospital to open
        const CliRun run = RunCli(copy, kOpen + QStringLiteral("state\n"));
        ASSERT_EQ(run.answers.size(), 4) << run.errors.toStdString();
        const QJsonObject state = run.answers[3];
        ASSERT_TRUE(state[QStringLiteral("ok")].toBool()) << "the slot does not open";
        EXPECT_EQ(state[QStringLiteral("yiYuanZiJin")].toInteger(), LedgerMoney(state) + unbooked);
    }

    QTemporaryDir work;
    QString base;
};

// The writes counted by the two `writes` markers around the action.
struct Marks {
    qint64 writes[2] = {-1, -1};
    qint64 commits[2] = {-1, -1};
    qint64 backupCommits[2] = {-1, -1};
};

TEST_P(WriteWalkTest, KilledAtAnyOfItsWritesTheActionHappenedWhollyOrNotAtAll) {
    const Action& action = GetParam();
    const QString marker = QStringLiteral("writes\n");
    const QString script = action.prefix + marker + action.taps + marker;

    const QString before = Fresh(QStringLiteral("before"));
    RunCli(before, action.prefix);
    const QString after = Fresh(QStringLiteral("after"));
    const CliRun whole = RunCli(after, script);
    ASSERT_EQ(whole.exitCode, 0) << whole.errors.toStdString();
    Marks marks;
    int mark = 0;
    qint64 nianZhongJiang = 0;
    for (const QJsonObject& answer : whole.answers) {
        if (answer.contains(QLatin1String("text")))
            nianZhongJiang = NianZhongJiangIn(answer[QStringLiteral("text")].toString());
        if (answer.contains(QLatin1String("writes")) && mark < 2) {
            marks.writes[mark] = answer[QStringLiteral("writes")].toInteger();
            marks.backupCommits[mark] = answer[QStringLiteral("backupCommits")].toInteger();
            marks.commits[mark++] = answer[QStringLiteral("commits")].toInteger();
        }
        // Every tap of the walk is one a player can make.
        EXPECT_TRUE(!answer.contains(QLatin1String("ok")) || answer[QStringLiteral("ok")].toBool())
            << QJsonDocument(answer).toJson().toStdString();
    }
    ASSERT_EQ(mark, 2) << "jcyl-cli was built without the store's test hook";
    if (action.paysNianZhongJiang) {
        ASSERT_GT(nianZhongJiang, 0);
    }

    const StoreContent beforeContent = ReadStore(before);
    const StoreContent afterContent = ReadStore(after);
    const StoreContent backupBefore = ReadStore(before, "backup.db");
    const StoreContent backupAfter = ReadStore(after, "backup.db");
    ASSERT_TRUE(beforeContent != afterContent) << "the action changed nothing";
    EXPECT_EQ(marks.commits[1] - marks.commits[0], 1) << "the action is not one save";
    EXPECT_EQ(marks.backupCommits[1] - marks.backupCommits[0], backupBefore == backupAfter ? 0 : 1)
        << "the backup is not written once, or written with nothing changed";
    if (!action.damaged) ExpectOpensWithLedgerAgreeing(before, action.unbookedBefore, "before");
    ExpectOpensWithLedgerAgreeing(after, action.unbookedAfter - nianZhongJiang, "after");

    // One kill before each of the action's writes, and one before the first write after it.
    int wasBefore = 0;
    int wasAfter = 0;
    for (qint64 n = marks.writes[0] + 1; n <= marks.writes[1] + 1; ++n) {
        const QString dir = Fresh(QStringLiteral("killed-") + QString::number(n));
        const CliRun killed = RunCli(dir, script, n - marks.writes[0], KillCounted::FromMark);
        if (n <= marks.writes[1]) {
            EXPECT_TRUE(killed.killed) << "write " << n << " never came";
        }
        const StoreContent found = ReadStore(dir);
        const StoreContent backup = ReadStore(dir, "backup.db");
        EXPECT_TRUE(backup == backupBefore || backup == backupAfter)
            << "killed before write " << n << ": the backup holds part of a generation";
        if (found == beforeContent) {
            ++wasBefore;
        } else if (found == afterContent) {
            ++wasAfter;
        } else {
            ADD_FAILURE() << "killed before write " << n << " of " << marks.writes[1]
                          << ": the store holds part of the action";
        }
    }
    EXPECT_GT(wasBefore, 0);
    EXPECT_GT(wasAfter, 0);
    std::printf(
        "%s: %lld writes in %lld commits (%lld of the backup), walked %lld kills (%d found it undone, "
        "%d done)\n",
        action.name, static_cast<long long>(marks.writes[1] - marks.writes[0]),
        static_cast<long long>(marks.commits[1] - marks.commits[0]),
        static_cast<long long>(marks.backupCommits[1] - marks.backupCommits[0]),
        static_cast<long long>(marks.writes[1] - marks.writes[0] + 1), wasBefore, wasAfter);
}

INSTANTIATE_TEST_SUITE_P(Actions, WriteWalkTest, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<Action>& param) { return param.param.name; });

}  // namespace
}  // namespace jcyl::crash
