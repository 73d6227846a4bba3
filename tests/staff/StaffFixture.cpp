/*
 * Brings the base fixture to a founded, open hospital, then lets tests pick catalogue doctors by a
 * predicate and hire one by the ysId found there.
 */
#include "staff/StaffFixture.h"

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "screens/MainPanel.h"

namespace jcyl::testing {

void StaffFixture::SetUp() {
    GameFixture::SetUp();
    FoundAndOpen();
    gm = GameManager::gameManagerInsta;
    main = gm->mainPanelView;
}

QString StaffFixture::ZhaoPinTiShi() const {
    return main->zhaoPinTiShiText->text();
}

std::vector<std::shared_ptr<YiSheng>> StaffFixture::MuBans(const std::function<bool(const YiSheng&)>& test) {
    std::vector<std::shared_ptr<YiSheng>> list;
    for (const auto& entry : GameDatas::yiShengs)
        if (test(*entry.second)) list.push_back(entry.second);
    return list;
}

std::shared_ptr<YiSheng> StaffFixture::Hire(int ysId, enZhaoPinType type) {
    // A refused hire yields null, so a caller that goes on to use the doctor needs an id that can
    // be hired.
    if (!GameDatas::AddPlayerYiSheng(ysId, type)) return nullptr;
    return GameDatas::yiYuan->playerYiShengs.at(ysId);
}

}  // namespace jcyl::testing
