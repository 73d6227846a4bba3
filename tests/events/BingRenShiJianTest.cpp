// The patient and department events: the little girl's father, the donations, the medical students,
// disasters, the expert consultation, the patient leaving without paying, the transferred patient, the
// operation without a signature and the generic drug; one table of cases per event, a row per answer.
#include <gtest/gtest.h>

#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "events/ShiJianFixture.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/KeShiYeQianManager.h"
#include "staff/PreRenYuanItem.h"
#include "staff/RenYuanPanel.h"

namespace jcyl::testing {
namespace {

using Kind = enShiJianType;

// DialogLayout() must report this value for the little girl's question and for the donations,
// while the consultation's question is expected to report 1.
constexpr int kLie = 2;  // the dialog's column layout
const QStringList kQueDing{"确  定"};
const QStringList kLingQu{"领  取"};
// It opens with its own line break because it is appended to a sentence that is already complete,
// as in the row where calling the police also costs reputation.
const QString kJiangDi = QStringLiteral("\r\n<color=#ff0000>特殊事件：医院声望降低，持续时间30天。</color>");

class BingRenShiJianTest : public ShiJianFixture {
  protected:
    // A suspension after an inspection.
    static void TingYe() { AddState(enYiYuanZhuangTai::ShengWangJiangDi, Kind::WeiShengWeiXunShi, 0, {"0"}); }
};

// ---- the little girl's father ----

TEST_F(BingRenShiJianTest, TheLittleGirlAsksOnlyAHospitalWithDoctors) {
    // The first call has no doctor to work with, so it must return false and leave no dialog
    // behind. The second differs by one added doctor alone, which ties the refusal to the missing
    // staff.
    EXPECT_FALSE(days().DoMianFeiZhiLiao());
    EXPECT_FALSE(DialogOpen());
    Doctor(1007, 30);
    EXPECT_TRUE(days().DoMianFeiZhiLiao());
    EXPECT_EQ(
        DialogText(),
        QStringLiteral(
            "小女孩儿：医生！医生！求求你救救我的爸爸！\r\n<color=#ff0000>特殊事件：接收该名患者后医院所有"
            "医生每天增加1点工作强度，持续30天（该事件有彩蛋）</color>"));
    EXPECT_EQ(DialogButtons(),
              QStringList({"1、孩子，你爸爸没救了…",
                           "2、通知全科医生一起会诊，对于每个患者，我们都要尽全力去救治！"}));
    EXPECT_EQ(DialogLayout(), kLie);
}

TEST_F(BingRenShiJianTest, EachAnswerToTheLittleGirl) {
    Doctor(1007, 30);
    struct Case {
        int button;
        int day;
        QString text;
        QStringList buttons;
        QStringList states;
        bool closed;  // the postdoctoral offer
    };
    // A state is written here as its effect, its event and its parameters, joined by spaces. The
    // rows share one hospital and nothing ends a state between them, so the state of day 10 is
    // still listed on day 400 and the second row expects the same string twice.
    const QStringList rescued{"AddGongZuoQiangDu MianFeiZhiLiao 1"};
    // Taken in twice, then turned away: the first rescue's date stays, and the offer closes all the same.
    const Case cases[] = {
        {1, 10, QStringLiteral("成功接收入院！"), kQueDing, rescued, false},
        {1, 400, QStringLiteral("成功接收入院！"), kQueDing, rescued + rescued, false},
        {0, 800, QStringLiteral("小女孩儿：呜呜呜呜呜…"), {"哎…"}, rescued + rescued, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        SetDay(c.day);
        ASSERT_TRUE(days().DoMianFeiZhiLiao());
        const Outcome o = Answer(c.button);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.buttons, c.buttons);
        EXPECT_EQ(o.states, c.states);
        EXPECT_EQ(o.ziJin, 0);
        EXPECT_EQ(o.shanLiang, 0);
        EXPECT_EQ(GameDatas::GetIsJuShouXiaoNvHaier(), c.closed);
        // This holds in every row, including the refusal on day 800: a second rescue on day 400
        // must not move the date recorded on day 10.
        EXPECT_EQ(GameDatas::GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime(), Day(10));
    }
    // Dated the day it was taken in, and saved.
    EXPECT_EQ(yiYuan().yiYuanZhuangTaiList[1]->zhuangTaiStartDateTime, Day(400));
    EXPECT_TRUE(Stored("YiYuanZhuangTaiStartDateTimeKey").contains(QStringLiteral("MianFeiZhiLiao")));
}

TEST_F(BingRenShiJianTest, TheRescuedFatherThanksTheHospitalWithGoodwill) {
    SetDay(100);
    NothingElseDue();
    // The 30 matches the thirty days the question promises, so the state is due and the single
    // RandomShiJian call below both removes it and opens the thanks.
    AddState(enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::MianFeiZhiLiao, 30, {"1"});
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(DialogText(),
              QStringLiteral("小女孩儿：谢谢医生叔叔救了我的爸爸，我长大了也要成为医生！！\r\n<color=#ff0000>"
                             "特殊事件：善意指数增加。</color>"));
    EXPECT_EQ(DialogButtons(), kQueDing);
    EXPECT_EQ(yiYuan().shanLiangDianShu, 1);
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
    // Goodwill is saved as a name and value pair, so the check looks for the new value in the
    // stored text and not just in memory.
    EXPECT_TRUE(Stored("yiYuanDataKey").contains(QStringLiteral("shanLiangDianShu,1")));
}

// ---- the donations ----

TEST_F(BingRenShiJianTest, EachDonationGivesAnItemOfItsClassForItsGoodwill) {
    struct Case {
        Kind kind;
        enSheBeiJiBie jiBie;
        int cost;
    };
    // Each event kind is tied to one class of equipment and one price in goodwill: one star costs
    // 2, two stars 4, three stars 9 and four stars 16.
    const Case cases[] = {{Kind::KuoJianShiJiKeShi, enSheBeiJiBie::YiXing, 2},
                          {Kind::KuoJianShengJiKeShi, enSheBeiJiBie::ErXing, 4},
                          {Kind::KuoJianGuoJiaJiKeShi, enSheBeiJiBie::SanXing, 9},
                          {Kind::KuoJianShiJieJiKeShi, enSheBeiJiBie::SiXing, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind).toStdString());
        std::vector<std::shared_ptr<SheBeiData>> pool;
        // The candidates are gathered in the iteration order of the catalogue, because the
        // scripted draw below is an index into the same sequence. A different order here would
        // name another item than the dialog does.
        for (const auto& [id, sheBei] : GameDatas::sheBeiDatas)
            if (sheBei->sheBeiJiBie == c.jiBie) pool.push_back(sheBei);
        // The draw of 1 counts from zero and so means the second candidate. Two are needed for it
        // to exist, and taking the second instead of the first shows that the draw is really used.
        ASSERT_GE(pool.size(), 2u);
        const SheBeiData& e = *pool[1];
        const QString item = CommonDefine::GetEnumDescription(e.eKeShi) + QStringLiteral("</color>医疗设备") +
                             e.GetSheBeiQuanMing();
        // The refusal runs before the acceptance, so its unchanged count is checked on a
        // department that has not yet received this item. Goodwill is put back to 20 for both
        // answers, which covers even the dearest gift at 16.
        for (const int button : {1, 0}) {
            yiYuan().shanLiangDianShu = 20;
            {
                // The scripted draw lives in this inner block and covers the question alone. The
                // item is chosen when the question is asked, and the answer has to deliver that
                // same item without another scripted draw.
                DrawSequence pick({1});
                ASSERT_TRUE(days().DoJuanZengKeShi(c.kind));
            }
            EXPECT_EQ(
                DialogText(),
                QStringLiteral("院长大人，有一位神秘富豪感念您的善举，决定向本院捐助一个<color=#ca8f43>") +
                    item +
                    QStringLiteral("，是否接受？\r\n<color=#ff0000>特殊事件：接受后免费获得一个指定的医"
                                   "疗设备并消耗一定善意指数。</color>"));
            EXPECT_EQ(DialogLayout(), kLie);
            const KeShi& keShi = *yiYuan().playerkeShis.at(e.eKeShi);
            // Taken before the answer, since keShi is a reference to the live department and its
            // count changes as soon as the gift is installed.
            const int before = keShi.GetSheBeiShuLiang();
            const Outcome o = Answer(button);
            EXPECT_EQ(o.ziJin, 0);
            if (button == 1) {
                EXPECT_EQ(o.text, QString());
                EXPECT_EQ(o.shanLiang, 0);
                EXPECT_EQ(keShi.GetSheBeiShuLiang(), before);
                continue;
            }
            EXPECT_EQ(o.text, QStringLiteral("成功获得<color=#ca8f43>") + item +
                                  QStringLiteral("，可在科室列表中查看已配备的设备。"));
            EXPECT_EQ(o.buttons, kQueDing);
            EXPECT_EQ(o.shanLiang, -c.cost);
            ASSERT_EQ(keShi.GetSheBeiShuLiang(), before + 1);
            const SheBeiData& installed = *keShi.keShiSheBeis.at(e.sheBeiId).back();
            EXPECT_NE(&installed, &e);  // a copy, at the catalogue's price, never used
            EXPECT_EQ(installed.sheBeiJiaGe, e.sheBeiJiaGe);
            EXPECT_EQ(installed.zhiLiaoBingRenCount, 0);
            EXPECT_FALSE(installed.isBaoFei);
            EXPECT_TRUE(Stored("keShiSheBeiKey").contains(QString::number(e.sheBeiId)));
        }
    }
}

// ---- the medical students ----

TEST_F(BingRenShiJianTest, TheStudentsAreTaughtByTheDoctorTheDirectorPicks) {
    SetGrade(enYiYuanDengJi::ErJiBingDeng);
    Doctor(1007, 30).isZuoZhen = false;  // off duty, yet listed under his department
    Doctor(1001, 44);
    // Button 0 refuses and button 1 accepts. With the refusal first, the question must be possible
    // again straight afterwards, and the staff panel examined below is in the state the acceptance
    // leaves it in.
    for (const int button : {0, 1}) {
        ASSERT_TRUE(days().DoJiaoXueRenWu());
        EXPECT_EQ(DialogText(),
                  QStringLiteral(
                      "院长大人，有一批医学院的学生申请进入我院进行一次为期90天的学习活动，是否接收？\r\n<"
                      "color=#93f279>特殊事件：医生完成教学任务有概率提升其教学职称</color>"));
        EXPECT_EQ(DialogButtons(),
                  QStringList(
                      {"1、医院最近实在是太忙了，没有医生有时间带实习生，等我们忙完这一阵子再来吧。",
                       "2、除了治病救人，培养下一代优秀的医疗工作者也是我们的职责所在，尽快安排他们进入我院实"
                       "习。"}));
        Press(button);
    }
    RenYuanPanel& renYuan = *GameManager::gameManagerInsta->renYuanPanel;
    ASSERT_TRUE(renYuan.IsOpen());
    EXPECT_EQ(renYuan.openType, enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng);
    EXPECT_EQ(renYuan.keShiYeQianManager->keShiList.size(), 7u);  // no tab of the idle
    // Internal medicine: the lecturer first, then the off-duty resident.
    ASSERT_EQ(renYuan.renYuanGoList.size(), 2);
    // Doctor 1001 was added after 1007 and still comes first, so the rows are not in the order of
    // hiring.
    EXPECT_EQ(renYuan.renYuanGoList[0]->yiSheng->ysId, 1001);
    // Clicking a row does not assign the doctor yet; it opens a confirmation. Button 1 there
    // settles the choice, closes the panel and dates the teaching from the current day for 1007,
    // leaving 1001 untouched.
    renYuan.renYuanGoList[1]->OnButtonClick();
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("选择<color=#ca8f43>")));
    Press(1);
    EXPECT_EQ(DialogText(), QStringLiteral("成功安排该批医学生进入本院学习！"));
    EXPECT_FALSE(renYuan.IsOpen());
    EXPECT_EQ(Find(1007)->jiaoXueStartTime, yiYuan().yiYuanDateTimeNow);
    EXPECT_FALSE(Find(1001)->IsJiaoXue());
}

// ---- disasters ----

TEST_F(BingRenShiJianTest, ADisasterIsSizedByTheGradeAndTakenInWithItsWorkload) {
    Doctor(1007, 30);
    struct Case {
        enYiYuanDengJi dengJi;
        int type;  // drawn 1 to 6
        QString shown;
        QString carried;
        int w;
        int button;
        QStringList states;
    };
    // The draw picks the kind of disaster and the grade picks its size and workload. A draw of 4
    // appears twice to show this: an earthquake both times, but medium with 8 points at ErJiYiDeng
    // and large with 20 at SanJiBingDeng.
    const Case cases[] = {
        {enYiYuanDengJi::ErJiBingDeng,
         1,
         QStringLiteral("小型车祸"),
         "CheHuo,Xiao",
         4,
         1,
         {"AddGongZuoQiangDu ZiRanZaiHai 4 CheHuo Xiao"}},
        {enYiYuanDengJi::ErJiYiDeng, 4, QStringLiteral("中型地震"), "DiZhen,Zhong", 8, 0, {}},
        {enYiYuanDengJi::SanJiBingDeng,
         4,
         QStringLiteral("大型地震"),
         "DiZhen,Da",
         20,
         1,
         {"AddGongZuoQiangDu ZiRanZaiHai 20 DiZhen Da"}},
        {enYiYuanDengJi::SanJiJiaDeng,
         6,
         QStringLiteral("特大型瘟疫"),
         "WenYi,TeDa",
         40,
         1,
         {"AddGongZuoQiangDu ZiRanZaiHai 40 WenYi TeDa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried.toStdString());
        // Without this the state accepted in one row would still be listed in the next, and the
        // comparison of states would fail.
        yiYuan().yiYuanZhuangTaiList.clear();
        SetGrade(c.dengJi);
        {
            DrawSequence type({c.type});
            ASSERT_TRUE(days().DoZiRanZaiHai());
        }
        EXPECT_EQ(DialogText(),
                  QStringLiteral("灾情：本市发生<color=#ca8f43>") + c.shown +
                      QStringLiteral("</color>，现有一批患者欲入院治疗，是否全部接收？\r\n<color=#ff0000>"
                                     "特殊事件：接收该批患者后医院每个科室每天增加") +
                      QString::number(c.w) + QStringLiteral("点工作强度，持续60天。</color>"));
        // The kind and size travel from the question to the answer as one string with a comma. On
        // acceptance they become two separate parameters behind the workload, so "DiZhen,Da" ends
        // up as "20 DiZhen Da". The cast throws if the panel holds anything but a QString.
        EXPECT_EQ(std::any_cast<QString>(GameManager::gameManagerInsta->selectPanel->selectObject),
                  c.carried);
        const Outcome o = Answer(c.button);
        EXPECT_EQ(o.text, c.button == 1 ? QStringLiteral("成功接收入院！") : QString());
        EXPECT_EQ(o.states, c.states);
    }
}

TEST_F(BingRenShiJianTest, AGradeNineDisasterLoadsEachDepartmentFortyAndEndsWithFourGoodwill) {
    SetGrade(enYiYuanDengJi::SanJiJiaDeng);
    SetDay(100);
    NothingElseDue();
    // Three doctors in one department and a single one in the other show that the workload belongs
    // to the department and is shared out, not given in full to each doctor.
    for (const int ysId : {1007, 1014, 1017})  // internal medicine
        Doctor(ysId, 30);
    Doctor(2001, 30);  // surgery
    {
        DrawSequence type({3});
        ASSERT_TRUE(days().DoZiRanZaiHai());
    }
    Press(1);
    // Button 1 accepted the patients and this press closes the message that confirms it.
    Press(0);
    // The workload is read from the doctors after this call, so the accepted state has to have
    // reached their addGongZuoQiangDu by then.
    days().CheckBingRenChuRuYuan();
    auto load = [](enKeShi keShi) {
        int sum = 0;
        for (const auto& y : yiYuan().playerkeShis.at(keShi)->GetKeShiZuoZhenYiShengs())
            sum += y->addGongZuoQiangDu;
        return sum;
    };
    EXPECT_EQ(load(enKeShi::NeiKe), 40);
    EXPECT_EQ(load(enKeShi::WaiKe), 40);
    // Forty points do not divide evenly by three: 40 / 3 is 13 with 1 left over. Doctor 1007
    // carries 14, which leaves 26 for the other two, so rounding neither loses nor adds a point
    // for the department.
    EXPECT_EQ(Find(1007)->addGongZuoQiangDu, 14);

    // Sixty days on it ends, naming the disaster from the state's own parameters.
    SetDay(160);
    // Clears whatever is still open, so that the text read next comes from RandomShiJian. The day
    // is now 160, sixty after the disaster was taken in on day 100.
    AnswerDialogs();
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(DialogText(),
              QStringLiteral("经过全院医护人员不分昼夜的努力，终于治愈了所有在本次特大型泥石流中受伤的患者！"
                             "\r\n<color=#ff0000>特殊事件：善意指数增加。</color>"));
    EXPECT_EQ(yiYuan().shanLiangDianShu, 4);
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
}

TEST_F(BingRenShiJianTest, ADisasterStateThatCannotBeNamedEndsWithoutAWord) {
    SetDay(100);
    NothingElseDue();
    // The workload and the size are valid and the kind "Foo" is not. The state must still be
    // removed and RandomShiJian still returns true, but there is no message and no goodwill, so a
    // damaged state cannot stay in the list for good.
    AddState(enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::ZiRanZaiHai, 60, {"8", "Foo", "Zhong"});
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().shanLiangDianShu, 0);
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
}

// ---- the expert consultation ----

TEST_F(BingRenShiJianTest, TheConsultationSendsEveryChiefPhysicianOrSaysThereAreTooFew) {
    SetGrade(enYiYuanDengJi::SanJiBingDeng);
    Doctor(1001, 44);
    struct Case {
        int button;
        bool zhuRen;
        QString text;
        QStringList states;
    };
    // The order of the rows matters: the first must run before any chief physician exists, as
    // those added later stay for the rest of the test. The accepted state stores the daily
    // workload of 3 first and then the ids of the doctors sent.
    const Case cases[] = {
        {1, false, QStringLiteral("本院主任医师数量不足，无法进行专家联合会诊！"), {}},
        {0, true, QString(), {}},
        {1,
         true,
         QStringLiteral("成功派遣<color=#ca8f43>2名</color>主任医师参与本次专家联合会诊！"),
         {"AddGongZuoQiangDu ZhuanJiaHuiZhen 3 1005 1009"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The second and third rows both add these two doctors, yet the ids come out once each and
        // the message counts 2, so calling Doctor again with the same id does not produce another
        // chief physician.
        if (c.zhuRen) {
            Doctor(1005, 60);
            Doctor(1009, 51);
        }
        ASSERT_TRUE(days().DoZhuanJiaHuiZhen());
        EXPECT_EQ(
            DialogText(),
            QStringLiteral(
                "院长大人，某医院向我院申请，希望我院专家与其医院医生进行一次<color=#ca8f43>专家联合会诊</"
                "color>，是否同意？\r\n<color=#ff0000>特殊事件：参与专家联合会诊的医生每天增加3点工作强度"
                "，持续60天。</color>"));
        EXPECT_EQ(DialogButtons(), QStringList({"拒  绝", "同  意"}));
        EXPECT_EQ(DialogLayout(), 1);
        const Outcome o = Answer(c.button);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.states, c.states);
    }
    // Returns the ids as strings and not a number. Doctor 1001 is missing from the list because he
    // is not a chief physician.
    EXPECT_EQ(days().GetZhuRenYiShiShuLiang(), QStringList({"1005", "1009"}));
}

TEST_F(BingRenShiJianTest, TheConsultationPaysForEachChiefStillHerePaidBelowHisTitlesStandard) {
    SetGrade(enYiYuanDengJi::SanJiBingDeng);
    NothingElseDue();
    SetDay(200);
    // Promoted from associate chief, each is paid 80000 against the standard 100000.
    for (const int ysId : {1001, 1004}) {
        // Changing the title directly leaves the pay behind, which gives the gap of 20000 that
        // this test needs. The assertion on the next line guards it, because the expected sums
        // below mean nothing if the pay has moved.
        Doctor(ysId, 44).linChuangZhiCheng = enLinChuangZhiCheng::ZhuRenYiShi;
        ASSERT_EQ(Find(ysId)->GetYiShengXinZi(), 80000);
    }
    Doctor(1005, 60);  // hired as chief: paid the standard
    struct Case {
        const char* name;
        QStringList ids;
        bool jiXian;
        int n;
        std::int64_t shouYi;
    };
    // A chief paid below the standard brings 1000000, so two bring 2000000, or half of that in
    // extreme mode. Doctor 1005 is counted as a participant but earns 0. In the last row 1006 is
    // not on the staff and "x" is no id, so both drop out of the count as well as the sum.
    const Case cases[] = {
        {"two below", {"1001", "1004"}, false, 2, 2000000},
        {"extreme mode halves it", {"1001", "1004"}, true, 2, 1000000},
        {"at the standard pays 0", {"1005"}, false, 1, 0},
        {"a doctor who left counts neither", {"1001", "1006", "x"}, false, 1, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every row, so the extreme mode of the second row does not carry over into the
        // third.
        yiYuan().isJiXianMoShi = c.jiXian;
        // The leading "3" is the daily workload, and the ids of the participants follow it, in the
        // same layout the accepted consultation produces.
        AddState(enYiYuanZhuangTai::AddGongZuoQiangDu, Kind::ZhuanJiaHuiZhen, 60, QStringList{"3"} + c.ids);
        ASSERT_TRUE(days().RandomShiJian());
        EXPECT_EQ(DialogText(),
                  QStringLiteral("专家联合会诊结束，我院共有<color=#ca8f43>") + QString::number(c.n) +
                      QStringLiteral("名</color>主任医师参与本次联合会诊，共获得<color=#ca8f43>") +
                      CommonDefine::NumberToString(c.shouYi) + QStringLiteral("元</color>收益！"));
        EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
        // The money arrives with this press on the closing message, not when the state is removed:
        // the change measured across the answer is the full sum.
        const Outcome o = Answer(0);
        EXPECT_EQ(o.ziJin, c.shouYi);
        // An income of 0 must not leave an entry in the ledger.
        EXPECT_EQ(o.ledger, c.shouYi > 0 ? QStringList{"lianHeHuiZhenShouYi +" + QString::number(c.shouYi)}
                                         : QStringList());
    }
}

// ---- the patient leaving without paying ----

TEST_F(BingRenShiJianTest, ThePatientLeavingWithoutPayingWaitsForDoctorsAndNoSuspension) {
    EXPECT_FALSE(days().DoBingRenTaoFei());
    Doctor(1007, 30);
    TingYe();
    EXPECT_FALSE(days().DoBingRenTaoFei());
    EXPECT_FALSE(DialogOpen());
    // A reputation drop of another kind is no suspension.
    yiYuan().yiYuanZhuangTaiList.clear();
    // Both states lower the reputation, so that alone cannot block the event. They differ in their
    // kind and in their parameter, "0" for the suspension against "0.5" here.
    AddState(enYiYuanZhuangTai::ShengWangJiangDi, Kind::HuangNiu, 0, {"0.5"});
    EXPECT_TRUE(days().DoBingRenTaoFei());
}

TEST_F(BingRenShiJianTest, EachAnswerToThePatientLeavingWithoutPaying) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);  // owes 100,000
    Doctor(1007, 30);
    const QString owed = QStringLiteral("<color=#ca8f43>100,000元</color>");
    const QString talk = QStringLiteral("您将逃费患者请到了院长办公室，苦口婆心的和他讲了一个多小时的道理，");
    struct Case {
        int button;
        std::vector<int> draws;
        QString text;
        QStringList buttons;
        std::int64_t ziJin;
        int shanLiang;
        QStringList states;
    };
    // Calling the police recovers the 100,000 on either draw, and the 30 % draw decides just
    // whether the reputation suffers too. Talking to the patient makes the money itself depend on
    // the 50 % draw. Letting him go has an empty list because no draw is scripted for it.
    const Case cases[] = {
        {0,
         {Miss(0.3f)},
         QStringLiteral("医院选择了报警，成功向逃费患者追回") + owed + QStringLiteral("治疗费用。"),
         kLingQu,
         100000,
         0,
         {}},
        {0,
         {Hit(0.3f)},
         QStringLiteral("医院选择了报警，成功向逃费患者追回") + owed +
             QStringLiteral(
                 "治疗费用。本地媒体对本次事件进行了报道，不少人指责医院对待患者过于冷血，医院声望受到影响<"
                 "color=#ca8f43>（30%概率触发）</color>。") +
             kJiangDi,
         kLingQu,
         100000,
         0,
         {"ShengWangJiangDi BingRenTaoFei 0.5"}},
        {1,
         {Hit(0.5f)},
         talk + QStringLiteral("逃费患者为之所动，主动提出补交所欠的") + owed +
             QStringLiteral("治疗费用<color=#ca8f43>（50%概率触发）</color>。"),
         kLingQu,
         100000,
         0,
         {}},
        {1,
         {Miss(0.5f)},
         talk +
             QStringLiteral(
                 "但逃费患者非常固执，一直强调自己没钱，趁你上厕所的空隙，逃费患者<color=#ca8f43>偷偷的溜走"
                 "</color>了<color=#ca8f43>（50%概率触发）</color>。"),
         kQueDing,
         0,
         0,
         {}},
        {2,
         {},
         QStringLiteral("保安部遵从您的决定<color=#ca8f43>让逃费患者离去</"
                        "color>，逃费患者在离去之际向您表示了诚挚的感谢！"
                        "\r\n<color=#ff0000>特殊事件：善意指数增加。</color>"),
         kQueDing,
         0,
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The second row leaves a reputation state behind, which would otherwise show up in the
        // states of the rows after it.
        yiYuan().yiYuanZhuangTaiList.clear();
        ASSERT_TRUE(days().DoBingRenTaoFei());
        EXPECT_EQ(DialogText(),
                  QStringLiteral("院长大人，本院有一名患者想要逃费被医院保安抓住了，这名患者共欠费") + owed +
                      QStringLiteral("，请示该如何处理？"));
        EXPECT_EQ(DialogButtons().size(), 3);
        const Outcome o = Answer(c.button, c.draws);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.buttons, c.buttons);
        EXPECT_EQ(o.ziJin, c.ziJin);
        EXPECT_EQ(o.ledger, c.ziJin ? QStringList{"zhiYuShouYi +100000"} : QStringList());
        EXPECT_EQ(o.shanLiang, c.shanLiang);
        EXPECT_EQ(o.states, c.states);
    }
}

// ---- the transferred severe patient ----

TEST_F(BingRenShiJianTest, TheTransferredPatientPaysByGradeAndNothingAtTheTop) {
    // Indexed by grade minus one: grade 1 reads 50000, grade 4 reads 300000 and grade 10 reads 0.
    const std::int64_t expected[] = {50000,  100000,  150000,  300000,  400000,
                                     600000, 1000000, 1500000, 2000000, 0};
    for (int g = 1; g <= 10; ++g) {
        SetGrade(EnumFromInt<enYiYuanDengJi>(g));
        EXPECT_EQ(GameDatas::GetWaiYuanJiZhenShouYi(), expected[g - 1]) << g;
    }
    EXPECT_FALSE(days().DoWaiYuanZhuanSong());
    Doctor(1007, 30);
    // The loop has left the hospital at grade 10, which is why the question below promises 0元. The
    // income in the text follows the current grade.
    ASSERT_TRUE(days().DoWaiYuanZhuanSong());
    EXPECT_EQ(
        DialogText(),
        QStringLiteral(
            "院长大人，一<color=#ca8f43>重症病人</color>申请转移到我院治疗，是否接收？\r\n<color=#ff0000>特殊"
            "事件：治疗持续期90天，若在治疗持续期内出现医生压力过大则立即导致治疗失败，治疗失败将会导致"
            "医院声望降低，治疗成功则可获得0元收益。</color>"));
}

TEST_F(BingRenShiJianTest, EachAnswerToTheTransferredPatientAndItsCureAtTheGradeReachedSince) {
    SetGrade(enYiYuanDengJi::YiJiYiDeng);
    SetDay(100);
    NothingElseDue();
    Doctor(1007, 30);
    for (const int button : {0, 1}) {
        ASSERT_TRUE(days().DoWaiYuanZhuanSong());
        const Outcome o = Answer(button);
        EXPECT_EQ(o.text, button == 1 ? QStringLiteral("成功接收入院！") : QString());
        // The accepted state has no parameters, so no promised sum is stored with it.
        EXPECT_EQ(o.states, button == 1 ? QStringList{"CheckYaLiGuoDa WaiYuanZhuanSong"} : QStringList());
    }
    // The grade rises while the patient is being treated. The cure then pays 300,000, the amount
    // for the new grade, because the income is looked up when the treatment ends and not when the
    // patient is taken in.
    SetGrade(enYiYuanDengJi::ErJiBingDeng);
    // Day 190 is ninety days after the admission on day 100, the full length of the treatment.
    SetDay(190);
    EXPECT_TRUE(days().RandomShiJian());
    EXPECT_EQ(
        DialogText(),
        QStringLiteral("我院成功治愈了外院转移过来的<color=#ca8f43>重症病人</color>，获得治愈收益<color=#"
                       "ca8f43>300,000元</color>。"));
    EXPECT_TRUE(yiYuan().yiYuanZhuangTaiList.empty());
    const Outcome o = Answer(0);
    EXPECT_EQ(o.ziJin, 300000);
    EXPECT_EQ(o.ledger, QStringList{"zhiYuShouYi +300000"});
}

// ---- the operation without a signature ----

class ShouShuTest : public BingRenShiJianTest {
  protected:
    // Today's surgery at a level: admitted and cured.
    static void JinRi(int level, int jieDai, int zhiYu) {
        // Resetting the day first makes each call replace today's figures instead of adding to
        // them. Tests rely on this when they call it several times in a row.
        GameDatas::tongJi->InitTongJiDay();
        // A count of zero is not recorded at all, so JinRi(3, 50, 0) leaves fifty admissions and
        // no entry for cures.
        if (jieDai) GameDatas::tongJi->DoTongJi(enKeShi::WaiKe, enTongJiType::JieDaiBingRen, level, jieDai);
        if (zhiYu) GameDatas::tongJi->DoTongJi(enKeShi::WaiKe, enTongJiType::BingRenZhiYu, level, zhiYu);
    }
    // Builds the expected question. The level and the reference rate are the two parts that vary
    // with the grade.
    static QString WenTi(int level, const char* canKao) {
        return QStringLiteral(
                   "院长大人，我院一急诊病人需要<color=#ca8f43>马上动手术进行抢救，否则有生命危险</"
                   "color>，但我们联"
                   "系不上他的家属。根据医院规定，手术必须要<color=#ca8f43>病人家属签字才能进行</"
                   "color>，科主任"
                   "特让我向您请示该如何处理。\r\n<color=#ff0000>特殊事件：安排手术后若今日外科对") +
               QString::number(level) + QStringLiteral("级疾病的治愈率小于") + QLatin1String(canKao) +
               QStringLiteral("%则将直接导致抢救失败。</color>");
    }
};

TEST_F(ShouShuTest, NoOperationWithoutSurgicalPatientsAtTheGradesLevelOrDoctorsOrDuringASuspension) {
    SetGrade(enYiYuanDengJi::YiJiJiaDeng);
    // Each refusal in this test has a single cause: here the patients are at the right level and
    // there is no doctor, next the level is wrong, and finally the hospital is suspended.
    JinRi(3, 10, 5);
    EXPECT_FALSE(days().DoShouShuWuQianZi());
    Doctor(2001, 30);
    JinRi(2, 10, 5);  // patients, but not at level 3
    EXPECT_FALSE(days().DoShouShuWuQianZi());
    JinRi(3, 10, 5);
    TingYe();
    EXPECT_FALSE(days().DoShouShuWuQianZi());
    EXPECT_FALSE(DialogOpen());
    yiYuan().yiYuanZhuangTaiList.clear();
    // Today's rate is 5 of 10, or 50 %, far below the reference of 94 %. The question is asked all
    // the same, since the rate matters for the outcome and not for whether the event occurs.
    EXPECT_TRUE(days().DoShouShuWuQianZi());
    EXPECT_EQ(DialogText(), WenTi(3, "94"));
}

TEST_F(ShouShuTest, TheReferenceRateFollowsTheGrade) {
    Doctor(2001, 30);
    struct Case {
        enYiYuanDengJi dengJi;
        const char* canKao;
    };
    // The base rate of the grade's title at its level, times 1.2, rounded.
    for (const Case& c : {Case{enYiYuanDengJi::YiJiJiaDeng, "94"}, Case{enYiYuanDengJi::ErJiYiDeng, "82"},
                          Case{enYiYuanDengJi::SanJiBingDeng, "84"}, Case{enYiYuanDengJi::SanJiJiaDeng, "79"},
                          Case{enYiYuanDengJi::SanJiTeDeng, "66"}}) {
        SetGrade(c.dengJi);
        // The level asked about is the number of the grade itself, from 3 for YiJiJiaDeng to 10
        // for SanJiTeDeng.
        const int level = ToInt(c.dengJi);
        // A single admission at that level is enough for the question to be asked.
        JinRi(level, 1, 1);
        ASSERT_TRUE(days().DoShouShuWuQianZi());
        EXPECT_EQ(DialogText(), WenTi(level, c.canKao));
        AnswerDialogs();
    }
}

TEST_F(ShouShuTest, EachAnswerToTheOperationWithTheRatesKeptFromTheQuestion) {
    SetGrade(enYiYuanDengJi::YiJiJiaDeng);  // reference 94 %, a donation of 300,000
    Doctor(2001, 30);
    struct Case {
        int button;
        int zhiYu;  // of 50 admitted
        QString text;
        QStringList buttons;
        std::int64_t ziJin;
        QStringList states;
    };
    // The two operations sit on either side of the limit: 46 of 50 is 92 %, below 94 %, and fails;
    // 47 of 50 is exactly 94 % and succeeds.
    const Case cases[] = {
        {1, 10, QString(), {}, 0, {}},
        {0,
         46,
         QStringLiteral(
             "本次抢救失败！病人家属也闻讯赶来了医院并在医院大吵大闹，誓要医院负责到底！\r\n<color=#ff0000>"
             "特殊事"
             "件：今日外科对3级疾病的治愈率为92%，小于治愈条件的94%。医院声望降低，持续时间30天。</color>"),
         kQueDing,
         0,
         {"ShengWangJiangDi ShouShuWuQianZi 0.5"}},
        // Equal is enough: the failure needs a lower rate.
        {0,
         47,
         QStringLiteral("本次抢救手术<color=#ca8f43>非常成功，病人脱离了生命危险</"
                        "color>。病人家属也闻讯赶来了医院，听护士说"
                        "，这次救治的病人是本地一个非常成功的企业家。病人家属对您的果敢与承担大加赞赏并向医院"
                        "捐款<color=#"
                        "ca8f43>300,000元</"
                        "color>用于救治更多的病人。\r\n<color=#ff0000>特殊事件：今日外科对3级疾病的治愈"
                        "率为94%，大于治愈条件的94%。</color>"),
         kLingQu,
         300000,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zhiYu);
        yiYuan().yiYuanZhuangTaiList.clear();
        JinRi(3, 50, c.zhiYu);
        ASSERT_TRUE(days().DoShouShuWuQianZi());
        // Cures fall to 0 of 50 between question and answer. If the answer worked out the rate
        // again, the row with 47 cures would fail instead of bringing the donation.
        JinRi(3, 50, 0);  // what happens after the question does not change its rates
        const Outcome o = Answer(c.button);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(o.buttons, c.buttons);
        EXPECT_EQ(o.ziJin, c.ziJin);
        EXPECT_EQ(o.states, c.states);
    }
}

TEST_F(ShouShuTest, AtTheTopGradeTheFamilyDonatesNothing) {
    SetGrade(enYiYuanDengJi::SanJiTeDeng);
    Doctor(2001, 30);
    // Three of three is 100 %, above the 66 % reference of this grade, so the operation succeeds.
    JinRi(10, 3, 3);
    ASSERT_TRUE(days().DoShouShuWuQianZi());
    Press(0);
    EXPECT_TRUE(DialogText().contains(QStringLiteral("捐款<color=#ca8f43>0元</color>")));
    // The first press carried out the operation and left the family's message open; this one
    // closes it. A donation of 0 changes neither the funds nor the ledger.
    const Outcome o = Answer(0);
    EXPECT_EQ(o.ziJin, 0);
    EXPECT_TRUE(o.ledger.isEmpty());
}

// ---- the generic drug ----

TEST_F(BingRenShiJianTest, EachAnswerToTheGenericDrug) {
    EXPECT_FALSE(days().DoYinDuYao());
    Doctor(1007, 30);
    TingYe();
    EXPECT_FALSE(days().DoYinDuYao());
    yiYuan().yiYuanZhuangTaiList.clear();
    // Refusing first shows that the refusal adds no state and no goodwill, and leaves the list
    // empty for the single state the acceptance adds.
    for (const int button : {1, 0}) {
        ASSERT_TRUE(days().DoYinDuYao());
        EXPECT_EQ(
            DialogText(),
            QStringLiteral(
                "院长大人，我院一白血病患者<color=#ca8f43>无法支付高昂的白血病药物费用</color>，主动申请使用<"
                "color=#ca8f43>更为便宜的印度仿制药</color>进行治疗，是否同意？"));
        const Outcome o = Answer(button);
        EXPECT_EQ(o.text,
                  button == 1
                      ? QString()
                      : QStringLiteral("您同意了使用<color=#ca8f43>更为便宜的印度仿制药</color>，患者脸上漏出"
                                       "了难得的笑容，这是生的希望！\r\n<color=#ff0000>特殊事件：善意指数增加"
                                       "，若在使用仿制药期间（持续时间90天）出现国家卫生计生委巡查事件，医院"
                                       "将受到处罚。</color>"));
        EXPECT_EQ(o.shanLiang, button == 1 ? 0 : 1);
        EXPECT_EQ(o.states, button == 1 ? QStringList() : QStringList{"YinDuFangZhiYao YinDuYao"});
    }
}

}  // namespace
}  // namespace jcyl::testing
