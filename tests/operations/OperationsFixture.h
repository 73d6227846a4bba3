#pragma once
// A founded hospital with the operations screens at hand, and the steps their tests repeat: a department,
// the grade, the calendar, a tab of the purchasing screen, the funds and the ledger.

#include <cstdint>

#include "core/Enums.h"
#include "staff/StaffFixture.h"

namespace jcyl {

class KeShi;
class KeShiPanel;
class CaiGouPanel;
class GongNengPanel;
class JiShuYanJiuPanel;
class ZhongJiYanFaPanel;
class GuanAiErTongPanel;
class KeShiYeQianManager;

namespace testing {

class OperationsFixture : public StaffFixture {
  protected:
    void SetUp() override;

    static KeShi& Dept(enKeShi keShi);
    static void SetGrade(enYiYuanDengJi dengJi);
    // Moves the hospital to a day of its life (0 is its founding day, 1 January).
    static void SetDay(int yiYuanCunHuoDay);
    static std::int64_t ZiJin();
    static std::int64_t Ledger(const char* counter);
    // Selects the tab of a department on the purchasing screen.
    void SelectCaiGouTab(enKeShi keShi);
    // Selects a department's tab of a tab bar; its label.
    static QString SelectTab(KeShiYeQianManager& tabs, enKeShi keShi);
    // Opens a screen of the function menu as a player does: the menu, then its button.
    void OpenFromMenu(void (GongNengPanel::*button)());

    KeShiPanel* keShiPanel = nullptr;
    CaiGouPanel* caiGouPanel = nullptr;
    GongNengPanel* gongNengPanel = nullptr;
    JiShuYanJiuPanel* jiShuYanJiuPanel = nullptr;
    ZhongJiYanFaPanel* zhongJiYanFaPanel = nullptr;
    GuanAiErTongPanel* guanAiErTongPanel = nullptr;
};

}  // namespace testing
}  // namespace jcyl
