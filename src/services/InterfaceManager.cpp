#include "services/InterfaceManager.h"

namespace jcyl {

namespace {
InterfaceManager insta;
}  // namespace

InterfaceManager* InterfaceManager::interfaceManagerInsta = &insta;

void InterfaceManager::ShowRewardVideoAd(const AdCallBack& doUserReward) {
    if (doUserReward) doUserReward();
}

}  // namespace jcyl
