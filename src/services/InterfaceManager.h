#pragma once
// The holder of the platform services: the rewarded-video service, which grants every reward at once (no
// advertisement is shown and no advertising service is contacted), the anti-addiction check whose
// refusals are answered with native dialogs, and the start of the usage-statistics service.

#include <QString>
#include <functional>

#include "services/DialogController.h"

namespace jcyl {

class InterfaceManager {
  public:
    using AdCallBack = std::function<void()>;

    static inline const QString userIdentifierKey = QStringLiteral("userIdentifierKey");

    // The one instance for the whole run: the first one made, which lives as long as the program.
    static InterfaceManager* interfaceManagerInsta;

    // The first one made becomes the instance; any later one removes itself: it never becomes the
    // instance and does nothing.
    InterfaceManager();
    ~InterfaceManager();
    InterfaceManager(const InterfaceManager&) = delete;
    InterfaceManager& operator=(const InterfaceManager&) = delete;
    bool IsRemoved() const { return isRemoved_; }

    // Settings of the store and the statistics, set from the program's settings.
    QString clientID;
    QString channelId;
    QString adSdkAppId;
    // What runs once the anti-addiction check has admitted the player.
    AdCallBack doAntiAddictionSuccess;

    // Calls doUserReward before it returns. Callers show "加载中…" first and let the reward replace it.
    void ShowRewardVideoAd(const AdCallBack& doUserReward);

    // Starts the store's login and anti-addiction services and checks the stored player identifier,
    // making one first when there is none.
    void DoAntiAddiction(AdCallBack doAntiAddictionSuccess);
    // The anti-addiction service's result: 500 admits the player, 1001 switches account, 1000, 9002, 1100
    // and 1200 are answered with a native dialog; any other code gets no reaction.
    void AntiAddictionCallBack(int code, const QString& message);
    // Starts the usage-statistics service and its data collection.
    void InitAdSdk();
    static void ShowDialog(const QString& title, const QString& message, const QString& leftButton,
                           const QString& rightButton, DialogController::OnPopupComplete complete);

    // The player identifier for the anti-addiction service: the MD5 of the device's identifier, the local
    // date and time, its millisecond and a random number, as 32 uppercase hexadecimal digits.
    static QString MakeUserIdentifier();
    // Forgets everything of a run (tests start afresh).
    void Reset();

  private:
    void ShowAntiAddictionDialog(const QString& message);

    bool isRemoved_ = false;
};

}  // namespace jcyl
