#pragma once
// The screens of recruitment, interviews and personnel, made together by the program's composition:
// it hands them to GameManager and tells the main screen how its recruitment and personnel buttons open.

#include <memory>

namespace jcyl {

class GameManager;
class ZhaoPinTypePanel;
class SelectKeShiPanel;
class MianShiPanel;
class RenYuanPanel;
class EditRenYuanNamePanel;

class StaffPanels {
  public:
    explicit StaffPanels(GameManager& gameManager);
    ~StaffPanels();
    StaffPanels(const StaffPanels&) = delete;
    StaffPanels& operator=(const StaffPanels&) = delete;

    std::unique_ptr<ZhaoPinTypePanel> zhaoPinTypePanel;
    std::unique_ptr<SelectKeShiPanel> selectKeShiPanel;
    std::unique_ptr<MianShiPanel> mianShiPanel;
    std::unique_ptr<RenYuanPanel> renYuanPanel;
    std::unique_ptr<EditRenYuanNamePanel> editRenYuanNamePanel;

  private:
    GameManager& gameManager_;
};

}  // namespace jcyl
