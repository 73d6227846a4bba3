#pragma once
// A founded hospital with the staff screens at hand, and the few steps their tests repeat: hiring a
// catalogue doctor, finding catalogue doctors by what they are.

#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "support/GameFixture.h"

namespace jcyl {

class GameManager;
class MainPanel;
class YiSheng;

namespace testing {

class StaffFixture : public GameFixture {
  protected:
    void SetUp() override;

    QString ZhaoPinTiShi() const;

    // Catalogue doctors matching a test, in catalogue order.
    static std::vector<std::shared_ptr<YiSheng>> MuBans(const std::function<bool(const YiSheng&)>& test);
    // Hires a catalogue doctor as the interview would; his copy in the hospital.
    static std::shared_ptr<YiSheng> Hire(int ysId, enZhaoPinType type = enZhaoPinType::SheHuiZhaoPin);

    GameManager* gm = nullptr;
    MainPanel* main = nullptr;
};

}  // namespace testing
}  // namespace jcyl
