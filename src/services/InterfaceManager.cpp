/*
 * Admits the player through the anti-addiction service before usage statistics start.
 * DoAntiAddiction stores the success callback, makes sure an identifier is saved and starts the
 * check; the result arrives in AntiAddictionCallBack, which admits the player, shows a dialog or
 * begins again. The callback stays in its member so that every retry can pass it on. The client
 * identifier and statistics settings must be filled in before the check starts.
 */
#include "services/InterfaceManager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>

#include "platform/AntiAddiction.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/StoreLogin.h"
#include "platform/UsageStatistics.h"
#include "store/CunDangValue.h"

namespace jcyl {

// This null is set at constant initialization, before the constructor of the instance below runs,
// so that constructor finds the place free.
InterfaceManager* InterfaceManager::interfaceManagerInsta = nullptr;

namespace {
// The program's instance, made before anything can ask for it.
InterfaceManager insta;

const QString kTitle = QStringLiteral("温馨提醒");
const QString kTuiChu = QStringLiteral("退出游戏");
const QString kChongXin = QStringLiteral("重新认证");
}  // namespace

InterfaceManager::InterfaceManager() {
    if (!interfaceManagerInsta)
        interfaceManagerInsta = this;
    else
        isRemoved_ = true;
}

// Only the registered instance clears the pointer; destroying a later, removed one leaves the
// first in place.
InterfaceManager::~InterfaceManager() {
    if (interfaceManagerInsta == this) interfaceManagerInsta = nullptr;
}

// An empty callback is skipped, because calling an empty std::function throws.
void InterfaceManager::ShowRewardVideoAd(const AdCallBack& doUserReward) {
    if (!isRemoved_ && doUserReward) doUserReward();
}

// The identifier in the store is not touched, so the next run checks the same player.
void InterfaceManager::Reset() {
    clientID.clear();
    channelId.clear();
    adSdkAppId.clear();
    doAntiAddictionSuccess = nullptr;
}

// The clock is read once, so the seconds and the milliseconds belong to the same moment.
// Milliseconds are not padded: 14:07:09 and 42 ms give "14:07:09:42:" before the random number,
// which runs from 0 to 9999998.
QString InterfaceManager::MakeUserIdentifier() {
    const QDateTime now = QDateTime::currentDateTime();
    // The draw is the device's own, not the game's: making an identifier must not move the seeded game.
    const QString text = platform::Platform::device->UniqueId() +
                         QLocale::c().toString(now, QStringLiteral("yyyy/MM/dd HH:mm:ss")) + u':' +
                         QString::number(now.time().msec()) + u':' +
                         QString::number(QRandomGenerator::global()->bounded(0, 9999999));
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// The callback is taken by value because retries pass the member itself, which is overwritten
// here.
void InterfaceManager::DoAntiAddiction(AdCallBack success) {
    if (isRemoved_) return;
    doAntiAddictionSuccess = std::move(success);
    platform::Platform::storeLogin->Init(clientID);
    platform::AntiAddiction& antiAddiction = *platform::Platform::antiAddiction;
    antiAddiction.Init(platform::AntiAddiction::Config{clientID, true, false},
                       [this](int code, const QString& message) { AntiAddictionCallBack(code, message); });
    // The identifier is made once and committed before the check, so later checks present the same
    // one.
    if (!cundang::Has(userIdentifierKey)) {
        cundang::PutKeepEmpty(userIdentifierKey, MakeUserIdentifier());
        cundang::Commit();
    }
    antiAddiction.Start(cundang::Get(userIdentifierKey));
}

void InterfaceManager::AntiAddictionCallBack(int code, const QString&) {
    switch (code) {
        case 500:
            // Statistics start only here, after admission. The callback is not cleared, so a
            // second 500 would run it again.
            InitAdSdk();
            if (doAntiAddictionSuccess) doAntiAddictionSuccess();
            break;
        case 1000:
        case 9002:
            ShowAntiAddictionDialog(QStringLiteral(
                "苦逼的程序员：你这样我很难做的… "
                "你不完成防沉迷实名认证我是不能让你玩儿游戏的，不然我会被抓的，呜呜呜……\r\n\r\n"
                "请完成防沉迷实名认证。"));
            break;
        case 1001:
            // The old identifier has to go first: DoAntiAddiction makes a new one only when none
            // is stored.
            cundang::Remove(userIdentifierKey);
            cundang::Commit();
            DoAntiAddiction(doAntiAddictionSuccess);
            break;
        case 1100:
            ShowAntiAddictionDialog(QStringLiteral("由于实名认证年龄限制，你当前无法进行游戏。"));
            break;
        case 1200:
            ShowAntiAddictionDialog(QStringLiteral("网络异常，请检查手机网络。"));
            break;
        default:
            break;
    }
}

// Only index 0 quits. Any other number the dialog delivers, not just 1, repeats the check with the
// same success callback.
void InterfaceManager::ShowAntiAddictionDialog(const QString& message) {
    ShowDialog(kTitle, message, kTuiChu, kChongXin, [this](int buttonIndex) {
        if (buttonIndex == 0)
            platform::Platform::device->Quit();
        else
            DoAntiAddiction(doAntiAddictionSuccess);
    });
}

void InterfaceManager::InitAdSdk() {
    if (isRemoved_) return;
    platform::UsageStatistics& statistics = *platform::Platform::usageStatistics;
    statistics.Init(adSdkAppId, channelId, QString());
    statistics.StartCollection();
}

void InterfaceManager::ShowDialog(const QString& title, const QString& message, const QString& leftButton,
                                  const QString& rightButton, DialogController::OnPopupComplete complete) {
    DialogController::ShowDialog(title, message, leftButton, rightButton, std::move(complete));
}

}  // namespace jcyl
