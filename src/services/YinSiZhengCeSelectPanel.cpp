/*
 * Holds back a continuation until the player has agreed to the two documents. ShowPanel either
 * runs it at once or stores it and shows the screen; agreeing runs it, saves the mark that skips
 * the screen next time and hides the screen. Declining hides the screen and asks whether to quit,
 * and going back from that question passes the stored continuation to ShowPanel again. The
 * continuation therefore has to stay in the member for as long as the player may go back and
 * forth.
 */
#include "services/YinSiZhengCeSelectPanel.h"

#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "screens/SoundManager.h"

namespace jcyl {

YinSiZhengCeSelectPanel::YinSiZhengCeSelectPanel(QObject* parent)
    : QObject(parent),
      biaoTiText(new ui::Text(this)),
      neiRongText(new ui::Text(this)),
      yongHuXieYiButton(new ui::Button(this)),
      yinSiZhengCeButton(new ui::Button(this)),
      juJueButton(new ui::Button(this)),
      tongYiButton(new ui::Button(this)) {
    biaoTiText->setFontSize(56);
    biaoTiText->setText(QStringLiteral("用户协议与隐私政策"));
    neiRongText->setFontSize(37);
    neiRongText->setWidth(820);
    neiRongText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    neiRongText->setText(QStringLiteral(
        "欢迎来到《霁川医录》！\r\n\r\n"
        "在开始游戏之前，请您仔细阅读<color=#ca8f43>《用户协议》</color>和<color=#ca8f43>《隐私政策》</color>"
        "，点击下方按钮即可查看全文。\r\n\r\n"
        "游戏的存档和设置只保存在本机上。只有在设置了服务器地址时，游戏才会提交有奖调查的答案，"
        "并下载推荐游戏和交流QQ群的列表。\r\n\r\n"
        "点击“同  意”即表示您已阅读并同意上述协议和政策。"));
    yongHuXieYiButton->setLabel(QStringLiteral("《用户协议》"));
    yinSiZhengCeButton->setLabel(QStringLiteral("《隐私政策》"));
    juJueButton->setLabel(QStringLiteral("拒  绝"));
    tongYiButton->setLabel(QStringLiteral("同  意"));
}

YinSiZhengCeSelectPanel::~YinSiZhengCeSelectPanel() = default;

// Signals only a real change, so bindings on visible are not run again when the same value is set
// twice.
void YinSiZhengCeSelectPanel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

void YinSiZhengCeSelectPanel::ShowPanel(std::function<void()> continuation) {
    action = std::move(continuation);
    // With consent already saved, the continuation runs inside this call and the screen's
    // visibility is not touched. An empty continuation is allowed and simply does nothing.
    if (!GameDatas::GetIsFirstOpen()) {
        if (action) action();
        return;
    }
    // The sound manager may be null; the screen then opens without its music.
    if (SoundManager* soundManager = GameManager::gameManagerInsta->soundManager)
        soundManager->PlayCunDangBackgroundMusic();
    SetVisible(true);
}

// The addresses are read from the settings at each press. A value other than 0 or 1 only plays the
// button sound.
void YinSiZhengCeSelectPanel::OnNeiRongButtonClick(int p) {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const platform::Settings& settings = *platform::Platform::settings;
    if (p == 0)
        platform::Platform::device->OpenUrl(settings.UserAgreementUrl());
    else if (p == 1)
        platform::Platform::device->OpenUrl(settings.PrivacyPolicyUrl());
}

void YinSiZhengCeSelectPanel::OnButtonClick(int p) {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    if (p == 1) {
        // The continuation runs first, while the screen is still visible; the mark is saved and
        // the screen hidden once it has returned.
        if (action) action();
        GameDatas::SaveNotFirstOpen();
        SetVisible(false);
        return;
    }
    if (p != 0) return;
    // Hidden before the question appears. The member action is left as it is, since the answer may
    // bring the screen back.
    SetVisible(false);
    gm->selectPanel->ShowPanel(
        {QStringLiteral("退出游戏"), QStringLiteral("我再想想")},
        QStringLiteral(
            "拒绝《用户协议》和《隐私政策》的授权，您将无法继续进行游戏，请确认是否取消授权并退出游戏。"),
        [this](const std::any&, int clickButtonId) {
            // The ids follow the order of the labels above: 0 quits, anything else returns to the
            // consent screen. ShowPanel takes its parameter by value, so handing it the member it
            // is about to assign loses nothing.
            if (clickButtonId == 0)
                platform::Platform::device->Quit();
            else
                ShowPanel(action);
        });
}

}  // namespace jcyl
