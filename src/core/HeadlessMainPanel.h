#pragma once
// The stand-in for the main screen where none exists: it keeps the date text, so time freezing and the
// day's refreshes behave as with the real screen.

#include <memory>

#include "core/MainPanelHooks.h"

namespace jcyl {

class HeadlessMainPanel : public MainPanelHooks {
  public:
    HeadlessMainPanel();
    ~HeadlessMainPanel() override;
    ui::Text* ShiJianText() override { return shiJianText_.get(); }
    void RefrshYiYuanShiJian() override;

  private:
    std::unique_ptr<ui::Text> shiJianText_;
};

}  // namespace jcyl
