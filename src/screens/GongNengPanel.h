#pragma once
// The function menu: the way to purchasing, the black market, the statistics, the children's care fund,
// ultimate research and the technology research centre, each behind its grade gate.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <functional>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace jcyl {

class GongNengPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_CLASSINFO("OnGuanAiErTongClick", "guanAiErTongButton")
    Q_CLASSINFO("OnZhongJiYanFaClick", "zhongJiYanFaButton")
    Q_CLASSINFO("OnJiShuYanJiuZhongXinClick", "jiShuYanJiuZhongXinButton")
    Q_CLASSINFO("OnBaoBiaoButtonClick", "baoBiaoButton")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* caiGouButton MEMBER caiGouButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* heiShiButton MEMBER heiShiButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* baoBiaoButton MEMBER baoBiaoButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* guanAiErTongButton MEMBER guanAiErTongButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* zhongJiYanFaButton MEMBER zhongJiYanFaButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* jiShuYanJiuZhongXinButton MEMBER jiShuYanJiuZhongXinButton CONSTANT)

  public:
    explicit GongNengPanel(QObject* parent = nullptr);
    ~GongNengPanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel() override;
    // A button can be pressed when its screen exists, or when the grade gate would answer it anyway.
    void RefreshButtons();

    Q_INVOKABLE void OnCaiGouButtonClick();
    Q_INVOKABLE void OnHeiShiButtonClick();
    Q_INVOKABLE void OnBaoBiaoButtonClick();
    Q_INVOKABLE void OnGuanAiErTongClick();
    Q_INVOKABLE void OnZhongJiYanFaClick();
    Q_INVOKABLE void OnJiShuYanJiuZhongXinClick();

    // How the operations screens open, set by each once it exists. The statistics screen opens on last
    // month's figures and returns to this menu.
    std::function<void(enCaiGouType)> showCaiGouPanel;
    std::function<void()> showTongJiPanel;
    std::function<void()> showGuanAiErTongPanel;
    std::function<void()> showZhongJiYanFaPanel;
    std::function<void()> showJiShuYanJiuPanel;

    ui::Text* titleText;
    ui::Button* caiGouButton;
    ui::Button* heiShiButton;
    ui::Button* baoBiaoButton;
    ui::Button* guanAiErTongButton;
    ui::Button* zhongJiYanFaButton;
    ui::Button* jiShuYanJiuZhongXinButton;

  private:
    // Closes the menu and opens the screen; false (menu left open) when the screen does not exist yet.
    bool Open(const std::function<void()>& show);
};

}  // namespace jcyl
