/*
 * Gives the operations tests shortcuts over the running game. The static helpers read or change
 * the shared GameDatas state directly, and those that set the grade or the day also save it. The
 * tab and menu helpers go through the screens' own click handlers, using panel pointers taken from
 * gm in SetUp, so SetUp must run first.
 */
#include "operations/OperationsFixture.h"

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"
#include "operations/GuanAiErTongPanel.h"
#include "operations/JiShuYanJiuPanel.h"
#include "operations/KeShiPanel.h"
#include "operations/ZhongJiYanFaPanel.h"
#include "screens/GongNengPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/MainPanel.h"
#include "screens/PreKeShiYeQianItem.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::testing {

void OperationsFixture::SetUp() {
    StaffFixture::SetUp();
    keShiPanel = gm->keShiPanel;
    caiGouPanel = gm->caiGouPanel;
    gongNengPanel = gm->gongNengPanel;
    jiShuYanJiuPanel = gm->jiShuYanJiuPanel;
    zhongJiYanFaPanel = gm->zhongJiYanFaPanel;
    guanAiErTongPanel = gm->guanAiErTongPanel;
}

KeShi& OperationsFixture::Dept(enKeShi keShi) {
    return *GameDatas::yiYuan->playerkeShis.at(keShi);
}

void OperationsFixture::SetGrade(enYiYuanDengJi dengJi) {
    GameDatas::yiYuan->yiYuanDengJi = dengJi;
    GameDatas::SaveYiYuanData();
}

void OperationsFixture::SetDay(int yiYuanCunHuoDay) {
    GameDatas::yiYuan->yiYuanCunHuoDay = yiYuanCunHuoDay;
    GameDatas::yiYuan->GetYiYuanDateTimeNow();
    GameDatas::SaveYiYuanData();
}

std::int64_t OperationsFixture::ZiJin() {
    return GameDatas::yiYuan->yiYuanZiJin;
}

std::int64_t OperationsFixture::Ledger(const char* counter) {
    return GameDatas::tongGuanTongJi->GetValue(QString::fromLatin1(counter));
}

void OperationsFixture::SelectCaiGouTab(enKeShi keShi) {
    // Returning the void click ends the search at the first match, so the failure below is reached
    // only when no tab has the department.
    for (PreKeShiYeQianItem* tab : caiGouPanel->keShiYeQianManager->keShiYeQianGoList)
        if (tab->ekeShi == keShi) return tab->OnYeQianClick();
    ADD_FAILURE() << "no tab";
}

QString OperationsFixture::SelectTab(KeShiYeQianManager& tabs, enKeShi keShi) {
    for (PreKeShiYeQianItem* tab : tabs.keShiYeQianGoList)
        if (tab->ekeShi == keShi) {
            // The label is read after the click, so it shows any change the selection makes to it.
            tab->OnYeQianClick();
            return tab->keShiNameText->text();
        }
    ADD_FAILURE() << "no tab";
    return QString();
}

void OperationsFixture::OpenFromMenu(void (GongNengPanel::*button)()) {
    main->OnGongNengButtonClick();
    // A failed ASSERT leaves only this helper, before the button is pressed; the calling test
    // carries on.
    ASSERT_TRUE(gongNengPanel->IsTopmost());
    (gongNengPanel->*button)();
    EXPECT_FALSE(gongNengPanel->IsOpen());
}

}  // namespace jcyl::testing
