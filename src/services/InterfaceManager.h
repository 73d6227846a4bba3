#pragma once
// The holder of the platform services. Its rewarded-video service grants every reward at once: no
// advertisement is shown and no advertising service is contacted.

#include <functional>

namespace jcyl {

class InterfaceManager {
  public:
    using AdCallBack = std::function<void()>;

    // The one instance for the whole run.
    static InterfaceManager* interfaceManagerInsta;

    // Calls doUserReward before it returns. Callers show "加载中…" first and let the reward replace it.
    void ShowRewardVideoAd(const AdCallBack& doUserReward);
};

}  // namespace jcyl
