/*
 * Checks the row of department tabs: which tab a refresh selects, when the callback runs and what
 * each tab's second line says. A bare manager is used instead of a whole screen, so the test
 * supplies the tab type, the callback and the department list itself. SetYeQianData only stores
 * these; RefreshKeShiYeQian then builds the tabs from them and from the current hospital, so the
 * two are called in that order.
 */
#include "screens/KeShiYeQianManager.h"

#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "screens/PreKeShiYeQianItem.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

class KeShiYeQianManagerTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The second lines are computed from the current hospital, so one has to be open before
        // any refresh.
        FoundAndOpen();
    }
    QStringList Labels() const {
        QStringList labels;
        for (PreKeShiYeQianItem* tab : manager.keShiYeQianGoList)
            labels << tab->keShiNameText->text();
        return labels;
    }
    KeShiYeQianManager manager;
    int clicks = 0;
};

TEST_F(KeShiYeQianManagerTest, FirstRefreshSelectsNeiKeAndNullKeepsTheSelection) {
    // The callback counts its calls, which lets the test see that a refresh reports its selection
    // as a click does.
    manager.SetYeQianData(enKeShiYeQianType::RenYuan, [this] { ++clicks; },
                          {enKeShi::NULL_, enKeShi::NeiKe, enKeShi::WaiKe, enKeShi::ErKe});
    EXPECT_TRUE(manager.keShiYeQianGoList.isEmpty());  // storing redraws nothing
    manager.RefreshKeShiYeQian(enKeShi::NULL_);
    ASSERT_EQ(manager.keShiYeQianGoList.size(), 4);
    // With nothing selected yet, a null department falls to 内科 and not to the idle tab, although
    // that one comes first.
    EXPECT_EQ(manager.CurrentKeShi(), enKeShi::NeiKe);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(manager.currentSelectYeQian->yeQianImageGo->visible());
    // Four tabs need one cell plus three more cells with their spacing, so there is no gap after
    // the last.
    EXPECT_EQ(manager.yeQianGridRectTransform->height(),
              KeShiYeQianManager::kCellHeight +
                  3 * (KeShiYeQianManager::kCellHeight + KeShiYeQianManager::kSpacing));

    manager.keShiYeQianGoList[2]->OnYeQianClick();
    EXPECT_EQ(manager.CurrentKeShi(), enKeShi::WaiKe);
    EXPECT_FALSE(manager.keShiYeQianGoList[1]->yeQianImageGo->visible());
    manager.RefreshKeShiYeQian(enKeShi::NULL_);
    EXPECT_EQ(manager.CurrentKeShi(), enKeShi::WaiKe);
    EXPECT_TRUE(manager.currentSelectYeQian->yeQianImageGo->visible());
    manager.RefreshKeShiYeQian(enKeShi::ErKe);
    EXPECT_EQ(manager.CurrentKeShi(), enKeShi::ErKe);
    // First refresh, click, null refresh and refresh to 儿科 make four; the null refresh counts
    // although the selection did not change.
    EXPECT_EQ(clicks, 4);
}

TEST_F(KeShiYeQianManagerTest, TheSecondLineFollowsWhatTheScreenCounts) {
    // Three doctors of 内科: 1001 (硕士, 副教授) a researcher, 1002 (本科) off duty, 1003 (本科) on duty.
    for (int id : {1001, 1002, 1003})
        ASSERT_TRUE(GameDatas::AddPlayerYiSheng(id, enZhaoPinType::XiaoYuanZhaoPin));
    GameDatas::yiYuan->playerYiShengs.at(1001)->isYanJiuYuan = true;
    GameDatas::yiYuan->playerYiShengs.at(1002)->isZuoZhen = false;
    GameDatas::yiYuan->playerkeShis.at(enKeShi::WaiKe)->keYanDengJi = 3;
    GameDatas::yiYuan->playerkeShis.at(enKeShi::WaiKe)->keShiDengJi = enKeShiDengJi::ShengJi;
    enOpenRenYuanPanelType openType = enOpenRenYuanPanelType::NULL_;
    // The static hook refers to a local variable, so each case can switch the mode by assignment.
    KeShiYeQianManager::renYuanPanelOpenType = [&openType] { return openType; };

    struct Case {
        enKeShiYeQianType type;
        enOpenRenYuanPanelType openType;
        QStringList labels;
    };
    using T = enKeShiYeQianType;
    using O = enOpenRenYuanPanelType;
    const Case cases[] = {
        {T::TongJi, O::NULL_, {"空闲\r\n1人", "内科\r\n2人", "外科\r\n0人"}},
        {T::RenYuan, O::NULL_, {"空闲\r\n1人", "内科\r\n2人", "外科\r\n0人"}},
        {T::RenYuan, O::RenMingYanJiuYuan, {"空闲\r\n1人", "内科\r\n1人", "外科\r\n0人"}},
        {T::TongJi, O::XuanZheJiaoXueYiSheng, {"空闲\r\n无", "内科\r\n副教授", "外科\r\n无"}},
        {T::CaiGou, O::NULL_, {"空闲\r\n空", "内科\r\n县级", "外科\r\n省级"}},
        {T::ZhongJiYanFa, O::NULL_, {"空闲\r\n0级", "内科\r\n0级", "外科\r\n3级"}},
        {T::JiShuYanJiu, O::RenMingYanJiuYuan, {"空闲\r\n0人", "内科\r\n1人", "外科\r\n0人"}},
    };
    for (const Case& c : cases) {
        openType = c.openType;
        manager.SetYeQianData(c.type, nullptr, {enKeShi::NULL_, enKeShi::NeiKe, enKeShi::WaiKe});
        // The callback is null in these cases, and the refresh has to cope with that.
        manager.RefreshKeShiYeQian(enKeShi::NULL_);
        EXPECT_EQ(Labels(), c.labels) << static_cast<int>(c.type) << " " << static_cast<int>(c.openType);
    }
    // The hook must be cleared before openType goes out of scope, or a later test would read a
    // dead variable.
    KeShiYeQianManager::renYuanPanelOpenType = nullptr;
}

}  // namespace
}  // namespace jcyl
