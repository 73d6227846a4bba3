// The random events tapped in the window: the medical students come, the director takes them in and picks
// their teacher on the personnel screen; and a red envelope's third answer is tapped in the column of
// numbered answers.
#include "WindowTest.h"
#include "core/GameDate.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "staff/RenYuanPanel.h"
#include "ui/Text.h"

namespace jcyl::testing {
namespace {

// The device finished the guide once; the director declines it for this hospital.
class ShiJianWindowTest : public GuideDoneWindowTest {
  protected:
    // A founded hospital at a grade with these doctors, whose only event due is the kind, tomorrow (none for
    // NULL).
    ::testing::AssertionResult Hospital(enYiYuanDengJi dengJi, std::initializer_list<int> ysIds,
                                        enShiJianType kind) {
        if (auto r = window.FoundHospital(QStringLiteral("杏坛")); !r) return r;
        if (auto r = window.DeclineGuide(); !r) return r;
        YiYuan& yiYuan = *GameDatas::yiYuan;
        yiYuan.yiYuanDengJi = dengJi;
        yiYuan.isNianZhongJiang = false;
        for (const int ysId : ysIds)
            if (!GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin))
                return ::testing::AssertionFailure() << "cannot hire " << ysId;
        for (const auto& entry : GameDatas::RandomShiJianDatas)
            (*GameDatas::nextShiJianDateTimes)[entry.first] = kMaxDate;
        if (kind != enShiJianType::NULL_)
            (*GameDatas::nextShiJianDateTimes)[kind] = yiYuan.yiYuanDateTimeNow.addDays(1);
        GameDatas::SaveNextShiJianDateTime();
        return ::testing::AssertionSuccess();
    }
    SelectPanel& Dialog() { return *Gm().selectPanel; }
    QString DialogText() { return Dialog().IsOpen() ? Dialog().panelText->text() : QString(); }
};

TEST_F(ShiJianWindowTest, TheStudentsTeacherIsPickedByTappingHisRow) {
    ASSERT_TRUE(Hospital(enYiYuanDengJi::ErJiYiDeng, {1007, 1001}, enShiJianType::JiaoXueRenWu1));
    ASSERT_TRUE(window.StepUntil([&] { return Dialog().IsOpen(); }, 10));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("院长大人，有一批医学院的学生申请进入我院")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    RenYuanPanel& renYuan = *Gm().renYuanPanel;
    ASSERT_TRUE(renYuan.IsOpen());
    EXPECT_EQ(renYuan.openType, enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng);

    // The lecturer heads internal medicine's list; his row asks to confirm.
    ASSERT_TRUE(window.Tap(QStringLiteral("RenYuanPanel/PreRenYuanItem0")));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("选择<color=#ca8f43>")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList1")));
    EXPECT_EQ(DialogText(), QStringLiteral("成功安排该批医学生进入本院学习！"));
    EXPECT_FALSE(renYuan.IsOpen());
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_TRUE(GameDatas::yiYuan->playerYiShengs.at(1001)->IsJiaoXue());
    EXPECT_FALSE(GameDatas::yiYuan->playerYiShengs.at(1007)->IsJiaoXue());
}

TEST_F(ShiJianWindowTest, ARedEnvelopesThirdAnswerIsTappedInTheColumn) {
    ASSERT_TRUE(Hospital(enYiYuanDengJi::YiJiJiaDeng, {1007, 1014}, enShiJianType::NULL_));
    // Pending, as a game closed with it open left it: the next tick asks it.
    GameDatas::yiYuan->daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
    GameDatas::SaveYiYuanData();
    ASSERT_TRUE(window.StepUntil([&] { return Dialog().IsOpen(); }, 2));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("院长大人，我们接到患者举报，本院")));
    EXPECT_EQ(GameDatas::yiYuan->daiChuLiShiJian, enDaiChuLiShiJian::HongBaoSelect);
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList2")));
    EXPECT_TRUE(DialogText().startsWith(QStringLiteral("举报患者对本院的处理结果非常不满意")));
    ASSERT_TRUE(window.Tap(QStringLiteral("SelectPanel/buttonTextList0")));
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_EQ(GameDatas::yiYuan->daiChuLiShiJian, enDaiChuLiShiJian::NULL_);
    ASSERT_EQ(GameDatas::yiYuan->yiYuanZhuangTaiList.size(), 1u);
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZhuangTaiList[0]->shiJianType, enShiJianType::YiShengShouHongBao);
}

}  // namespace
}  // namespace jcyl::testing
