#include "operations/OperationsFixture.h"

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/CaiGouPanel.h"
#include "operations/KeShiPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/PreKeShiYeQianItem.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::testing {

void OperationsFixture::SetUp() {
    StaffFixture::SetUp();
    keShiPanel = gm->keShiPanel;
    caiGouPanel = gm->caiGouPanel;
    gongNengPanel = gm->gongNengPanel;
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
    for (PreKeShiYeQianItem* tab : caiGouPanel->keShiYeQianManager->keShiYeQianGoList)
        if (tab->ekeShi == keShi) return tab->OnYeQianClick();
    ADD_FAILURE() << "no tab";
}

}  // namespace jcyl::testing
