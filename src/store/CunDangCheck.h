#pragma once
// The check-only reading of a slot: every key read by the game's own readers, from the game's store or from
// another holding slot keys under the same names (the backup), with the open hospital and the doctor
// templates left exactly as they were.

#include <memory>

#include "data/GameDatas.h"

namespace jcyl::platform {
class PrefsStore;
}

namespace jcyl::cundang {

struct CunDangCheck {
    CunDangState state;
    // The hospital record read, when the slot read cleanly; null otherwise.
    std::shared_ptr<YiYuan> yiYuan;
};

// Reads slot cunDangIndex from source (the game's store when null).
CunDangCheck CheckSlot(int cunDangIndex, platform::PrefsStore* source = nullptr);

}  // namespace jcyl::cundang
