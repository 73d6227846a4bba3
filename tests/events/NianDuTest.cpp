// The yearly calendar as the director meets it: the day loop reaches the day, the dialog opens, a button
// is pressed, and the store holds the outcome; a question left open is asked again after a restart.
#include <gtest/gtest.h>

#include "core/BasePanel.h"
#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/PreKeShiYeQianItem.h"
#include "screens/TongGuanPanel.h"
#include "screens/TongJiPanel.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using Z = enLinChuangZhiCheng;

constexpr int kBoShiHouZhuYuan = 1036;  // 敖可馨, 内科 住院医师 博士后

class NianDuTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        FoundAndOpen(QDate(2027, 3, 1));
    }

    static YiYuan& yiYuan() { return *GameDatas::yiYuan; }
    static KeShi& keShi(enKeShi k) { return *yiYuan().playerkeShis.at(k); }
    static std::string S(const QString& text) { return text.toStdString(); }
    static QString Stored(const QString& key) { return platform::Platform::prefs->GetString(key); }
    static GameManager& Gm() { return *GameManager::gameManagerInsta; }
    YiYuanShiJianManager& days() { return *app->yiYuanShiJianManager; }

    // A catalogue doctor, hired and in his title since `since`.
    static YiSheng& Hire(int ysId, const QDate& since = QDate(2020, 1, 1)) {
        EXPECT_TRUE(GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin));
        YiSheng& yiSheng = *yiYuan().playerYiShengs.at(ysId);
        yiSheng.zhiWuGongZuoStartTime = since;
        GameDatas::SavePlayerYiShengData();
        return yiSheng;
    }
    static void AddSheBei(enKeShi k, int sheBeiId, std::int64_t count, bool isBaoFei = false) {
        SheBeiData item = *GameDatas::sheBeiDatas.at(sheBeiId);
        item.zhiLiaoBingRenCount = count;
        item.isBaoFei = isBaoFei;
        keShi(k).AddSheBei(item);
    }
    static int BaoFeiLimit(enSheBeiJiBie jiBie) {
        return GameDatas::sheBeiJiBieConfigDatas.at(jiBie).baoFeiBingRenCount;
    }
    // An ultimate research record of a project, saved.
    static ZhongJiYanFaData& AddZhongJi(int id, enZhongJiShouQuanType shouQuan, std::int64_t cured = 0) {
        auto data = std::make_shared<ZhongJiYanFaData>(GameDatas::zhongJiDatas.at(id));
        data->shouQuanType = shouQuan;
        data->yiZhiYuBingRenShuLiang = cured;
        (*GameDatas::zhongJiYanJiuDatas)[id] = data;
        GameDatas::SaveZhongJiYanFaData();
        return *data;
    }
    // The first project of a department at a disease level.
    static int ZhongJiId(enKeShi k, int jiBingDengJi) {
        for (const auto& [id, data] : GameDatas::zhongJiDatas)
            if (data->eKeShi == k && data->jiBingDengJi == jiBingDengJi) return id;
        ADD_FAILURE() << "no project";
        return -1;
    }
};

// ---- the title exam ----

TEST_F(NianDuTest, WithoutDoctorsTheRegistrationSaysSoAndTheExamAndResultsShowNothing) {
    TickInto(2, 10);
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral("一年一度的临床职称考试报名开始了，很遗憾本院没有符合报名条件的医生！")));
    EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("确  定")});
    Press(0);
    TickInto(5, 20);
    EXPECT_FALSE(DialogOpen());
    TickInto(6, 20);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(NianDuTest, ADoctorSureToPassRegistersSitsTheExamAndIsPromotedWithTheSalaryOfAPromotion) {
    YiSheng& yiSheng = Hire(kBoShiHouZhuYuan);
    yiSheng.peiYangCiShu = 2;                // 0.8 + 2 x 0.1: the exam cannot fail
    Hire(1007, yiYuan().yiYuanDateTimeNow);  // hired today: too new in his title to register
    GameDatas::SavePlayerYiShengData();

    TickInto(2, 10);
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral("1、本院<color=#ca8f43>内科</color>的<color=#ca8f43>住院医师敖可馨"
                               "</color>报名了于<color=#ca8f43>5月20日</color>举行的临床职称考试！")));
    Press(0);
    EXPECT_TRUE(yiSheng.isBaoMing);
    EXPECT_FALSE(yiYuan().playerYiShengs.at(1007)->isBaoMing);

    TickInto(5, 20);
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral(
                  "1、本院<color=#ca8f43>内科</color>的<color=#ca8f43>住院医师敖可馨</color>参与了临床职"
                  "称考试，考试结果将于<color=#ca8f43>6月20日</color>公布！")));
    Press(0);

    TickInto(6, 20);
    EXPECT_EQ(
        S(DialogText()),
        S(QStringLiteral("1、恭喜本院<color=#ca8f43>内科</color>的<color=#ca8f43>敖可馨</color>医生临床职称考"
                         "试成绩合格，临床职称提升为<color=#ca8f43>【主治医师】</color>")));
    Press(0);
    EXPECT_EQ(yiSheng.linChuangZhiCheng, Z::ZhuZhiYiShi);
    EXPECT_FALSE(yiSheng.isBaoMing);
    EXPECT_EQ(yiSheng.peiYangCiShu, 0);
    EXPECT_EQ(yiSheng.zhiWuGongZuoStartTime, yiYuan().yiYuanDateTimeNow);
    EXPECT_EQ(yiSheng.GetYiShengXinZi(), 8000);  // 80 % of a 主治医师's 10000
    // The promotion is saved: a new program reads it back.
    Reopen();
    EXPECT_EQ(yiYuan().playerYiShengs.at(kBoShiHouZhuYuan)->linChuangZhiCheng, Z::ZhuZhiYiShi);
}

TEST_F(NianDuTest, TheRegistrationListStopsAtTwoThousandCharactersButEveryDoctorRegisters) {
    int hired = 0;
    for (const auto& [ysId, muBan] : GameDatas::yiShengs) {
        if (muBan->linChuangZhiCheng == Z::ZhuRenYiShi || hired == 60) continue;
        Hire(ysId);
        ++hired;
    }
    TickInto(2, 10);
    const QString text = DialogText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_GE(text.size(), CommonDefine::MaxShowStringLength);
    EXPECT_LT(text.size() - lines.last().size() - 2, CommonDefine::MaxShowStringLength);
    EXPECT_LT(lines.size(), 60);
    EXPECT_TRUE(lines.last().startsWith(QString::number(lines.size()) + QStringLiteral("、")));
    for (const auto& [ysId, yiSheng] : yiYuan().playerYiShengs)
        EXPECT_TRUE(yiSheng->isBaoMing) << ysId;
}

// ---- the equipment check ----

TEST_F(NianDuTest, TheCheckListsWhatReachedItsLimitByClassAndAsksAgainAfterARestart) {
    const int yiXing = BaoFeiLimit(enSheBeiJiBie::YiXing);
    AddSheBei(enKeShi::NeiKe, 102, yiXing);                              // at the limit
    AddSheBei(enKeShi::NeiKe, 101, yiXing - 1);                          // one short
    AddSheBei(enKeShi::NeiKe, 101, yiXing + 5, true);                    // kept last year
    AddSheBei(enKeShi::NeiKe, 104, BaoFeiLimit(enSheBeiJiBie::ErXing));  // a higher class
    const QString name101 = GameDatas::sheBeiDatas.at(101)->GetSheBeiQuanMing();
    const QString name102 = GameDatas::sheBeiDatas.at(102)->GetSheBeiQuanMing();
    const QString name104 = GameDatas::sheBeiDatas.at(104)->GetSheBeiQuanMing();
    const QString neiKe = QStringLiteral("<color=#ca8f43>内科</color>的");
    const QString expected =
        QStringLiteral("院长大人，今年检修发现以下医疗设备已达报废标准，现提交给您审批报废: \r\n") + neiKe +
        name104 + QStringLiteral("\r\n") + neiKe + name101 + QStringLiteral("\r\n") + neiKe + name102;

    TickInto(6, 10);
    EXPECT_EQ(S(DialogText()), S(expected));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("批准报废"), QStringLiteral("继续使用")}));
    EXPECT_TRUE(Stored(GameDatas::saveKeys->yiYuanDataKey())
                    .contains(QStringLiteral("daiChuLiShiJian,BaoFeiSelect")));

    Reopen();  // left with the question open
    EXPECT_EQ(S(DialogText()), S(expected));
    Press(1);  // kept in use
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    Reopen();
    EXPECT_FALSE(DialogOpen());
    int kept = 0;
    for (const auto& [id, items] : keShi(enKeShi::NeiKe).keShiSheBeis)
        for (const auto& item : items)
            kept += item->isBaoFei;
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(keShi(enKeShi::NeiKe).GetSheBeiShuLiang(), 4);
}

TEST_F(NianDuTest, ApprovingTheScrappingRemovesTheListedItemsOnly) {
    const int yiXing = BaoFeiLimit(enSheBeiJiBie::YiXing);
    AddSheBei(enKeShi::NeiKe, 102, yiXing);
    AddSheBei(enKeShi::NeiKe, 101, yiXing - 1);
    AddSheBei(enKeShi::WaiKe, 201, BaoFeiLimit(GameDatas::sheBeiDatas.at(201)->sheBeiJiBie));
    TickInto(6, 10);
    Press(0);
    EXPECT_EQ(keShi(enKeShi::NeiKe).GetSheBeiShuLiang(), 1);
    EXPECT_EQ(keShi(enKeShi::NeiKe).keShiSheBeis.begin()->first, 101);
    EXPECT_EQ(keShi(enKeShi::WaiKe).GetSheBeiShuLiang(), 0);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    Reopen();
    EXPECT_EQ(keShi(enKeShi::NeiKe).GetSheBeiShuLiang(), 1);
}

TEST_F(NianDuTest, NothingDueOn610ShowsNothing) {
    AddSheBei(enKeShi::NeiKe, 101, BaoFeiLimit(enSheBeiJiBie::YiXing) - 1);
    TickInto(6, 10);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
}

// ---- the monthly report ----

class TongJiBaoBiaoTest : public NianDuTest {
  protected:
    // This month: 内科 received 100 level-1 patients and cured 29; it received 10 of level 4 and cured 1.
    static void FillMonth() {
        TongJi& t = *GameDatas::tongJi;
        t.DoTongJi(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 1, 100);
        t.DoTongJi(enKeShi::NeiKe, enTongJiType::BingRenZhiYu, 1, 29);
        t.DoTongJi(enKeShi::NeiKe, enTongJiType::ZhiYuShouYi, 1, 2900);
        t.DoTongJi(enKeShi::NeiKe, enTongJiType::JieDaiBingRen, 4, 10);
        t.DoTongJi(enKeShi::NeiKe, enTongJiType::BingRenZhiYu, 4, 1);
        GameDatas::SaveTongJi(false);
    }
};

TEST_F(TongJiBaoBiaoTest, TheMonthRollsOverIsChartedAndTheProjectsThatMissedTheirRateFail) {
    FillMonth();
    const int failing = ZhongJiId(enKeShi::NeiKe, 4);
    const int nobodyReceived = ZhongJiId(enKeShi::WaiKe, 4);
    const int complete = ZhongJiId(enKeShi::NeiKe, 5);
    AddZhongJi(failing, enZhongJiShouQuanType::NULL_);
    AddZhongJi(nobodyReceived, enZhongJiShouQuanType::NULL_);
    AddZhongJi(complete, enZhongJiShouQuanType::NULL_,
               GameDatas::zhongJiDatas.at(complete)->zhiYuBingRenShuLiang);

    TickInto(1, 15);
    TongJiPanel& panel = *Gm().tongJiPanel;
    ASSERT_TRUE(panel.IsOpen());
    // The failures are told over the open statistics screen.
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(BasePanel::OpenPanels().back(), static_cast<BasePanel*>(Gm().selectPanel));
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral(
                    "1、由于本月<color=#ca8f43>内科</color>对<color=#ca8f43>4级</color>疾病的治愈率<color="
                    "#ff0000>未达标</color>，<color=#ca8f43>内科</color>的<color=#ca8f43>") +
                GameDatas::zhongJiDatas.at(failing)->zhongJiName +
                QStringLiteral("专项研究小组</color>宣布<color=#ff0000>研究项目失败</color>！")));
    EXPECT_FALSE(GameDatas::zhongJiYanJiuDatas->contains(failing));
    EXPECT_TRUE(GameDatas::zhongJiYanJiuDatas->contains(nobodyReceived));
    EXPECT_TRUE(GameDatas::zhongJiYanJiuDatas->contains(complete));
    Press(0);

    // The roll-over: last month holds the figures, this month starts empty, and the history has the month.
    const TongJi& t = *GameDatas::tongJi;
    EXPECT_EQ(t.tongJi_Month2->at(enKeShi::NeiKe).at(enTongJiType::JieDaiBingRen).at(1), 100);
    EXPECT_TRUE(t.tongJi_Month->at(enKeShi::NeiKe).at(enTongJiType::JieDaiBingRen).empty());
    EXPECT_EQ(S(Stored(GameDatas::saveKeys->TongJiLiShiKey())), "1,1,2900,110,30");
    EXPECT_FALSE(Stored(GameDatas::saveKeys->ZhongJiYanFaKey()).startsWith(QString::number(failing) + u','));

    // The screen keeps the month it opened with, whichever tab is pressed.
    panel.keShiYeQianManager->keShiYeQianGoList[1]->OnYeQianClick();
    panel.keShiYeQianManager->keShiYeQianGoList[0]->OnYeQianClick();
    EXPECT_TRUE(panel.jieZhenValueText->text().startsWith(QStringLiteral("100\r\n0\r\n0\r\n10")));
    EXPECT_TRUE(panel.zhiYuLvValueText->text().startsWith(QStringLiteral("29%\r\n-\r\n-\r\n10%")));
    panel.OnBackButtonClick();
    EXPECT_TRUE(BasePanel::OpenPanels().empty());
}

TEST_F(TongJiBaoBiaoTest, WithSpeedUpNoScreenOpensButTheMonthRollsOverAndIsReviewed) {
    days().isJiaSu = true;
    FillMonth();
    AddZhongJi(ZhongJiId(enKeShi::NeiKe, 4), enZhongJiShouQuanType::NULL_);
    TickInto(1, 15);
    EXPECT_FALSE(Gm().tongJiPanel->IsOpen());
    EXPECT_TRUE(DialogOpen());  // the failed project
    EXPECT_TRUE(GameDatas::zhongJiYanJiuDatas->empty());
    EXPECT_EQ(GameDatas::tongJi->tongJi_Month2->at(enKeShi::NeiKe).at(enTongJiType::BingRenZhiYu).at(1), 29);
    EXPECT_EQ(S(Stored(GameDatas::saveKeys->TongJiLiShiKey())), "1,1,2900,110,30");
}

// ---- patents ----

TEST_F(NianDuTest, ALicenceOfNYearsPaysOnNConsecutive710AndThenIsFreeSharing) {
    const int id = 0;  // 50000 a year for 3 years
    const ZhongJiData& project = *GameDatas::zhongJiDatas.at(id);
    ASSERT_EQ(project.zhuanLiShiJian, 3);
    ZhongJiYanFaData& record = AddZhongJi(id, enZhongJiShouQuanType::ZhuanLiShouQuan);
    for (int year = 1; year <= 3; ++year) {
        TickInto(7, 10);
        ASSERT_TRUE(DialogOpen()) << year;
        EXPECT_EQ(S(DialogText()),
                  S(QStringLiteral("1、本院<color=#ca8f43><针对") + project.zhongJiName +
                    QStringLiteral("的新型治疗方案>（1级）</color>专利获得授权费用<color=#ca8f43>"
                                   "50,000元</color>。\r\n合计: <color=#ca8f43>50,000元</color>")));
        EXPECT_EQ(DialogButtons(), QStringList{QStringLiteral("领  取")});
        const std::int64_t ziJin = yiYuan().yiYuanZiJin;
        Press(0);
        EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin + 50000);
        EXPECT_EQ(record.zhuanLiHuoLiCiShu, year);
        AnswerDialogs();
    }
    EXPECT_EQ(record.shouQuanType, enZhongJiShouQuanType::MianFeiGongXiang);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhongJiZhuanLiShouYi")), 150000);
    TickInto(7, 10);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(NianDuTest, ALicenceWhoseProjectIsNoLongerInTheTableIsSkippedAndNeverPays) {
    AddZhongJi(0, enZhongJiShouQuanType::ZhuanLiShouQuan);
    platform::Platform::prefs->SetString(GameDatas::saveKeys->ZhongJiYanFaKey(),
                                         QStringLiteral("999,0,ZhuanLiShouQuan,0,0,0,ZhuanLiShouQuan,0"));
    platform::Platform::prefs->Save();
    Reopen();
    ASSERT_EQ(GameDatas::zhongJiYanJiuDatas->size(), 1u);
    TickInto(7, 10);
    EXPECT_TRUE(DialogText().contains(QStringLiteral("\r\n合计: <color=#ca8f43>50,000元</color>")));
    EXPECT_FALSE(DialogText().contains(QStringLiteral("2、")));
}

// ---- the grade evaluation ----

// Everything 三级特等 asks of a 三级甲等 hospital: three world-class departments, research level 8
// everywhere, a 主任医师 in every department, every project of levels 4 to 7 decided, four months at the
// profit target.
void MeetSanJiTeDeng() {
    YiYuan& y = *GameDatas::yiYuan;
    y.yiYuanDengJi = enYiYuanDengJi::SanJiJiaDeng;
    GameDatas::SaveYiYuanData();
    int n = 0;
    for (const auto& [eKeShi, keShi] : y.playerkeShis) {
        keShi->keYanDengJi = 8;
        if (n++ < 3) keShi->keShiDengJi = enKeShiDengJi::ShiJieJi;
    }
    GameDatas::SavePlayerKeShiData();
    for (const auto& [ysId, muBan] : GameDatas::yiShengs) {
        const bool need = muBan->linChuangZhiCheng == Z::ZhuRenYiShi &&
                          std::find_if(y.playerYiShengs.begin(), y.playerYiShengs.end(), [&](const auto& e) {
                              return e.second->ekeShi == muBan->ekeShi;
                          }) == y.playerYiShengs.end();
        if (need) GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin);
    }
    for (const auto& [id, data] : GameDatas::zhongJiDatas) {
        if (data->jiBingDengJi < 4 || data->jiBingDengJi > 7) continue;
        auto record = std::make_shared<ZhongJiYanFaData>(data);
        record->shouQuanType = enZhongJiShouQuanType::MianFeiGongXiang;
        (*GameDatas::zhongJiYanJiuDatas)[id] = record;
    }
    GameDatas::SaveZhongJiYanFaData();
    for (int i = 0; i < 4; ++i)
        GameDatas::CheckYueLiRun(100000000);
}

TEST_F(NianDuTest, AFailedEvaluationRaisesNothingClearsNothingAndListsWhatIsNotMet) {
    // Without a doctor the next grade's conditions are not met; its profit target only once so far.
    yiYuan().yiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    GameDatas::SaveYiYuanData();
    GameDatas::CheckYueLiRun(100000000);
    ASSERT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 1);
    const int ciShu = GameDatas::GetYueLiRunDaBiaoCiShu();
    TickInto(12, 20);
    const QString grey = QStringLiteral("\r\n<color=#aaaaaa>");
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral("院长大人，我们医院在本次等级评定中<color=#ca8f43>未通过审核</"
                               "color>，我们继续加油，争取在下一次评定时通过！\r\n未达成的条件：") +
                grey + QStringLiteral("1、至少拥有2个市级科室</color>") + grey +
                QStringLiteral("2、各科室科研等级至少2级</color>") + grey +
                QStringLiteral("3、医院至少拥有1名【主治医师】及以上职位医生</color>") + grey +
                QStringLiteral("4、各科室至少拥有1名【住院医师】及以上职位医生</color>") + grey +
                QStringLiteral("5、医院利润指数不小于150,000元/月且持续时间不少于4个月（医院利润指数可在"
                               "存档数据中查看）。已连续1/4个月。</color>")));
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanDengJi, enYiYuanDengJi::YiJiYiDeng);
    EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), ciShu);
}

TEST_F(NianDuTest, PassingAtGradeNineSavesTheLedgerWithTheRaiseAndLeadsToTheCompletionScreen) {
    MeetSanJiTeDeng();
    ASSERT_EQ(yiYuan().playerYiShengs.size(), 7u);
    ASSERT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 4);
    TickInto(12, 20);
    EXPECT_EQ(S(DialogText()),
              S(QStringLiteral("院长大人，我们医院在本次等级评定中通过审核，成功提升为<color=#ca8f43>"
                               "三级特等</color>！医院名声大幅增加，许多病人慕名而来，其中不乏重症病人！")));
    EXPECT_EQ(yiYuan().yiYuanDengJi, enYiYuanDengJi::SanJiTeDeng);
    EXPECT_EQ(GameDatas::GetYueLiRunDaBiaoCiShu(), 0);
    EXPECT_TRUE(GameDatas::IsTongGuan());
    // The snapshot is saved with the raise, before any answer.
    EXPECT_TRUE(Stored(GameDatas::saveKeys->TongGuanTongJiKey()).contains(QStringLiteral(",zhuRenYiShi,7")));
    // The raise is entered in the timeline (this hospital was put at grade 9 without the entries between).
    EXPECT_EQ(GameDatas::GetYiYuanShiJianXian(GameDatas::kOpenCunDang)[1],
              yiYuan().GetYiYuanCunHuoShiJian().ShiJianToString());
    Press(0);
    TongGuanPanel& tongGuan = *Gm().tongGuanPanel;
    ASSERT_TRUE(tongGuan.IsOpen());
    EXPECT_EQ(tongGuan.titleText->text(), QStringLiteral("恭喜通关"));
    EXPECT_TRUE(tongGuan.dongJieFlg->visible());
    tongGuan.OnBackButtonClick();

    // At the top grade the evaluation does nothing.
    TickInto(12, 20);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(NianDuTest, AGameLeftBeforeAnsweringTheRaiseKeepsItsCompleteLedger) {
    MeetSanJiTeDeng();
    TickInto(12, 20);
    Reopen();
    EXPECT_EQ(yiYuan().yiYuanDengJi, enYiYuanDengJi::SanJiTeDeng);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhuRenYiShi")), 7);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("gongZiZhiChu")),
              yiYuan().GetGongZiZhiFuJinE());
}

// ---- the year-end bonus ----

TEST_F(NianDuTest, ARefusedBonusIsAskedAgainAfterARestartAndPaysNothingOnNewYearsDay) {
    Hire(kBoShiHouZhuYuan);
    const std::int64_t jiang = GameDatas::GetNianZhongJiang();
    ASSERT_GT(jiang, 0);
    TickInto(12, 31);
    const QString text = DialogText();
    EXPECT_EQ(
        S(text),
        S(QStringLiteral("院长大人，今天是本年度的最后一天，财务部提交了今年的<color=#ca8f43>年终奖方案</"
                         "color>：主任医师发放4倍月薪、副主任医师发放3倍月薪、主治医师发放2倍月薪、住院医"
                         "师发放1倍月薪，共计人民币<color=#ca8f43>") +
          CommonDefine::NumberToString(jiang) +
          QStringLiteral("元</color>，该笔奖金<color=#ca8f43>将于1月1日与基本工资一同发放</color>，"
                         "请您审批。")));
    EXPECT_EQ(DialogButtons(), (QStringList{QStringLiteral("拒  绝"), QStringLiteral("批  准")}));
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NianZhongJiangSelect);

    Reopen();
    EXPECT_EQ(DialogText(), text);
    Press(0);
    EXPECT_FALSE(yiYuan().isNianZhongJiang);
    EXPECT_EQ(yiYuan().daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    AdvanceDays(1);  // 1/1: the settlement without the bonus
    ASSERT_TRUE(DialogOpen());
    EXPECT_FALSE(DialogText().contains(QStringLiteral("年终奖")));
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    Press(0);
    EXPECT_EQ(yiYuan().yiYuanZiJin, ziJin - yiYuan().GetGongZiZhiFuJinE() - yiYuan().GetAllWeiHuFeiYong());
}

}  // namespace
}  // namespace jcyl
