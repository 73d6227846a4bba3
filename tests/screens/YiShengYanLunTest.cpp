// The main screen's bubbles of the day: doctors' remarks with the moods they bring, the moods' expiry, and
// the workload warning with the transferred patient whose treatment fails under an overloaded doctor.
#include <gtest/gtest.h>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/MainPanel.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using Q = enYiShengQingXu;
using Z = enLinChuangZhiCheng;

// The draws of RandomHit (1 to 1000000) answer `hitDraw` and are counted; an index draw answers `index`.
struct Script {
    int hitDraw = 1000000;  // misses the remark pass's stop draw
    int index = 0;
    int hitDraws = 0;
};

class YiShengYanLunTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameDatas::UpgradeCunDangVersion();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
        // Time moves only where a test moves it.
        app->yiYuanShiJianManager->StopShiJianIe();
        GameDatas::currentZhiDao = enZhiDao::End;
        main = GameManager::gameManagerInsta->mainPanelView;
        yanLuns = GameDatas::yiShengYanLunDataList;
        CommonDefine::ScriptRandomInt([this](int, int max) {
            if (max != 1000000) return script.index;
            ++script.hitDraws;
            return script.hitDraw;
        });
        yiYuan().yiYuanCunHuoDay = 400;
        yiYuan().GetYiYuanDateTimeNow();
        GameDatas::SaveYiYuanData();
    }
    void TearDown() override {
        CommonDefine::ScriptRandomInt({});
        GameDatas::yiShengYanLunDataList = yanLuns;
        GameFixture::TearDown();
    }

    static YiYuan& yiYuan() { return *GameDatas::yiYuan; }
    // A doctor of the catalogue, hired, `age` years old, of `title`.
    static YiSheng& Hire(int ysId, Z title = Z::ZhuZhiYiShi, int age = 30) {
        EXPECT_TRUE(GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin));
        YiSheng& d = *yiYuan().playerYiShengs.at(ysId);
        d.linChuangZhiCheng = title;
        d.chuShengShiJian = yiYuan().yiYuanDateTimeNow.addYears(-age);
        return d;
    }
    static void GiveMoods(YiSheng& d, std::initializer_list<Q> qingXus) {
        for (Q q : qingXus)
            d.qingXus[q] = YiShengQingXu(q, yiYuan().yiYuanCunHuoDay);
    }
    // The remarks the game can draw from.
    static void Remarks(std::initializer_list<YiShengYanLunData> list) {
        GameDatas::yiShengYanLunDataList.clear();
        for (const YiShengYanLunData& y : list)
            GameDatas::yiShengYanLunDataList.push_back(std::make_shared<YiShengYanLunData>(y));
    }
    bool Shown() const { return main->yiShengYanLunText->visible(); }

    MainPanel* main = nullptr;
    Script script;
    std::vector<std::shared_ptr<YiShengYanLunData>> yanLuns;
};

TEST_F(YiShengYanLunTest, ARemarkShowsWhoSpeaksAndGivesHimItsMood) {
    struct Case {
        Q qingXu;
        enKeShi keShi;
        const char* line;  // the mood line's colour
        const char* name;  // the department as the remark names it
    };
    const Case cases[] = {{Q::ZhiYuLvJiangDi, enKeShi::NeiKe, "#ff0000", "内科"},
                          {Q::KangYaNengLiZengJia, enKeShi::NeiKe, "#00aa00", "内科"},
                          {Q::NULL_, enKeShi::NULL_, nullptr, "空闲"}};
    YiSheng& other = Hire(1001);
    YiSheng& d = Hire(1002);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.qingXu).toStdString());
        d.qingXus.clear();
        d.ekeShi = c.keShi;
        main->yiShengYanLunText->setVisible(false);
        Remarks({{QStringLiteral("今天的病人真多。"), enKeShi::NULL_, c.qingXu}});
        script.index = 1;  // the second doctor of the roster
        main->YiShengYanLunCheck();
        ASSERT_TRUE(Shown());
        QString text = QStringLiteral("<color=#ca8f43>[") + QString::fromUtf8(c.name) + QStringLiteral("]") +
                       d.renYuanName + QStringLiteral("</color>\r\n今天的病人真多。");
        if (c.line)
            text += QStringLiteral("\r\n<color=") + QLatin1String(c.line) + QStringLiteral(">") +
                    CommonDefine::GetEnumDescription(c.qingXu) + QStringLiteral("</color>");
        EXPECT_EQ(main->yiShengYanLunText->text(), text);
        EXPECT_EQ(d.HasQingXu(c.qingXu), c.qingXu != Q::NULL_);
        EXPECT_TRUE(other.qingXus.empty());

        // The bubble grows with its text, its bottom edge fixed; the warning sits 80 above its top.
        const double height = main->yiShengYanLunText->preferredHeight() + 40;
        EXPECT_DOUBLE_EQ(main->yiShengYanLunTransform->height(), height);
        EXPECT_DOUBLE_EQ(main->yiShengYanLunTransform->y(), height / 2 + 65);
        EXPECT_DOUBLE_EQ(main->yaLiTiShiTransform->y(), height + 145);
    }
}

TEST_F(YiShengYanLunTest, NothingIsSaidAndNoMoodRunsOutWhileTheGuideRuns) {
    YiSheng& d = Hire(1001);
    const int day = yiYuan().yiYuanCunHuoDay;
    d.qingXus[Q::ZhiYuLvJiangDi] = YiShengQingXu(Q::ZhiYuLvJiangDi, day - 90);    // has run its 90 days
    d.qingXus[Q::ZhiYuLvZengJia2] = YiShengQingXu(Q::ZhiYuLvZengJia2, day - 59);  // one day of its 60 left
    Remarks({{QStringLiteral("早上好。"), enKeShi::NULL_, Q::NULL_}});

    GameDatas::currentZhiDao = enZhiDao::XuanZeMianShi;
    main->YiShengYanLunCheck();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(d.qingXus.size(), 2u);
    EXPECT_EQ(script.hitDraws, 0);

    GameDatas::currentZhiDao = enZhiDao::End;
    main->YiShengYanLunCheck();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(d.HasQingXu(Q::ZhiYuLvJiangDi));
    EXPECT_TRUE(d.HasQingXu(Q::ZhiYuLvZengJia2));
}

TEST_F(YiShengYanLunTest, OnlyDoctorsWithAtMostTwoMoodsSpeakAndExamMoodsPassChiefPhysiciansBy) {
    YiSheng& zhuRen = Hire(1001, Z::ZhuRenYiShi);
    YiSheng& waiKe = Hire(2001);
    ASSERT_EQ(zhuRen.ekeShi, enKeShi::NeiKe);
    ASSERT_EQ(waiKe.ekeShi, enKeShi::WaiKe);

    // Bound to a department whose only doctor is a chief physician: kept as a candidate, yet nobody may
    // say it, so nothing is shown and no mood given.
    Remarks({{QStringLiteral("考试我一定能过！"), enKeShi::NeiKe, Q::KaoShiLvZengJia}});
    main->YiShengYanLunCheck();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(zhuRen.qingXus.empty());
    EXPECT_TRUE(waiKe.qingXus.empty());

    // Three moods: he never speaks, and a remark of his department is not even drawn.
    GiveMoods(waiKe, {Q::KangYaNengLiZengJia, Q::ZhiYuLvZengJia, Q::PeiYangFanBei});
    Remarks({{QStringLiteral("外科今天很忙。"), enKeShi::WaiKe, Q::NULL_},
             {QStringLiteral("考试我一定能过！"), enKeShi::NULL_, Q::KaoShiLvZengJia}});
    for (int i : {0, 1}) {
        script.index = i;
        main->YiShengYanLunCheck();
        EXPECT_FALSE(Shown()) << "remark " << i;
    }
    EXPECT_EQ(waiKe.qingXus.size(), 3u);

    // With two moods he speaks again.
    waiKe.qingXus.erase(Q::PeiYangFanBei);
    script.index = 0;
    main->YiShengYanLunCheck();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(main->yiShengYanLunText->text().contains(QStringLiteral("外科今天很忙。")));
}

TEST_F(YiShengYanLunTest, TheDailyTryStopsOnABubbleShowingNoDoctorsOrItsDraw) {
    Remarks({{QStringLiteral("早上好。"), enKeShi::NULL_, Q::NULL_}});
    main->YiShengYanLunCheck();
    EXPECT_EQ(script.hitDraws, 0);  // nobody to speak: not even drawn
    Hire(1001);
    main->yiShengYanLunText->setVisible(true);
    main->YiShengYanLunCheck();
    EXPECT_EQ(script.hitDraws, 0);
    main->yiShengYanLunText->setVisible(false);

    // 2 % of days, 1 % with speed-up: a draw of 985000 is above 0.98 and below 0.99.
    script.hitDraw = 985000;
    app->yiYuanShiJianManager->isJiaSu = true;
    main->YiShengYanLunCheck();
    EXPECT_FALSE(Shown());
    app->yiYuanShiJianManager->isJiaSu = false;
    main->YiShengYanLunCheck();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(script.hitDraws, 2);
}

TEST_F(YiShengYanLunTest, TheRemarkGoesAfterTwentySecondsOfRunningTimeOnly) {
    Hire(1001);
    Remarks({{QStringLiteral("早上好。"), enKeShi::NULL_, Q::NULL_}});
    main->YiShengYanLunCheck();
    ASSERT_TRUE(Shown());
    AdvanceSeconds(10);
    GameManager::gameManagerInsta->selectPanel->ShowPanel({QStringLiteral("确  定")}, QStringLiteral("稍等"));
    AdvanceSeconds(30);
    EXPECT_TRUE(Shown());
    Press(0);
    AdvanceSeconds(9.9);
    EXPECT_TRUE(Shown());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_DOUBLE_EQ(main->yaLiTiShiTransform->y(), main->yaLiTiShiPosition1->y());
}

TEST_F(YiShengYanLunTest, LeavingTheHospitalStopsTheRemarkAndReopeningShowsNeitherBubble) {
    YiSheng& d = Hire(1001);
    Remarks({{QStringLiteral("早上好。"), enKeShi::NULL_, Q::NULL_}});
    main->YiShengYanLunCheck();
    d.gongZuoQiangDu = 30;
    main->GongZuoQiangDuDaTiShi();
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(main->yaLiTiShiText->visible());
    main->DoTuiChuCunDang();
    AdvanceSeconds(25);
    EXPECT_TRUE(Shown());  // its timer went with the hospital
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(main->yaLiTiShiText->visible());
    EXPECT_DOUBLE_EQ(main->yaLiTiShiTransform->y(), main->yaLiTiShiPosition1->y());
}

// ---- the workload warning ----

TEST_F(YiShengYanLunTest, TheWarningNamesTheMostOverloadedDoctorInTheColourOfHisLevel) {
    YiSheng& d = Hire(1001);
    ASSERT_EQ(d.GetManGongZuoQiangDu(), 20);
    struct Case {
        int gongZuo;
        std::uint8_t level;  // 0: no warning
    };
    for (const Case& c : {Case{20, 0}, Case{21, 1}, Case{22, 1}, Case{23, 2}, Case{26, 2}, Case{27, 3}}) {
        SCOPED_TRACE(c.gongZuo);
        d.gongZuoQiangDu = c.gongZuo;
        main->GongZuoQiangDuDaTiShi();
        ASSERT_EQ(main->yaLiTiShiText->visible(), c.level != 0);
        if (c.level == 0) continue;
        EXPECT_EQ(main->yaLiTiShiText->color(), GameDatas::promptLevelColors.at(c.level));
        EXPECT_EQ(main->yaLiTiShiText->text(),
                  QStringLiteral("内科的") + d.renYuanName + QStringLiteral("\r\n工作强度过大"));
    }

    // Of two, the higher load ratio is named: 3 of 2 before 27 of 20.
    YiSheng& old = Hire(1002, Z::ZhuRenYiShi, 90);
    ASSERT_EQ(old.GetManGongZuoQiangDu(), 2);
    old.gongZuoQiangDu = 3;
    main->GongZuoQiangDuDaTiShi();
    EXPECT_EQ(main->yaLiTiShiText->text(), CommonDefine::GetEnumDescription(old.ekeShi) +
                                               QStringLiteral("的") + old.renYuanName +
                                               QStringLiteral("\r\n工作强度过大"));
    EXPECT_EQ(main->yaLiTiShiText->color(), GameDatas::promptLevelColors.at(3));
}

TEST_F(YiShengYanLunTest, TheTransferredPatientFailsOnlyUnderAnOverloadedDoctor) {
    YiSheng& d = Hire(1001);
    yiYuan().AddYiYuanZhuangTai(enYiYuanZhuangTai::CheckYaLiGuoDa, enShiJianType::WaiYuanZhuanSong, {});
    d.gongZuoQiangDu = 20;
    main->GongZuoQiangDuDaTiShi();
    EXPECT_EQ(yiYuan().yiYuanZhuangTaiList.size(), 1u);
    EXPECT_FALSE(DialogOpen());

    d.gongZuoQiangDu = 21;
    main->GongZuoQiangDuDaTiShi();
    ASSERT_EQ(yiYuan().yiYuanZhuangTaiList.size(), 1u);
    const YiYuanZhuangTaiData& drop = *yiYuan().yiYuanZhuangTaiList[0];
    EXPECT_EQ(drop.yiYuanZhuangTai, enYiYuanZhuangTai::ShengWangJiangDi);
    EXPECT_EQ(drop.shiJianType, enShiJianType::WaiYuanZhuanSong);
    EXPECT_EQ(drop.canShuList, QStringList({"0.5"}));
    EXPECT_TRUE(main->shengWangJiangDiGo->visible());
    EXPECT_EQ(
        DialogText(),
        QStringLiteral("由于") + d.GetYiShengQuanMing() +
            QStringLiteral("工作压力过大导致外院转移过来的<color=#ca8f43>重症病人</color>治疗失败，"
                           "病人家属认定这属于<color=#ca8f43>医疗事故</color>并直接向人民法院递交了起诉书，"
                           "该事件引发了社会的诸多关注。\r\n<color=#ff0000>"
                           "特殊事件：医院声望降低，持续时间90天。</color>"));
    AnswerDialogs();

    // Only the first watched treatment is looked at, and only for the transferred patient.
    yiYuan().yiYuanZhuangTaiList.clear();
    yiYuan().AddYiYuanZhuangTai(enYiYuanZhuangTai::CheckYaLiGuoDa, enShiJianType::NULL_, {});
    yiYuan().AddYiYuanZhuangTai(enYiYuanZhuangTai::CheckYaLiGuoDa, enShiJianType::WaiYuanZhuanSong, {});
    main->GongZuoQiangDuDaTiShi();
    EXPECT_EQ(yiYuan().yiYuanZhuangTaiList.size(), 2u);
    EXPECT_FALSE(DialogOpen());
}

}  // namespace
}  // namespace jcyl
