#pragma once
// One disease of the children's care fund: its fund's name, the disease's description and the fund's
// size. A tap asks whether to found the fund or donate to it.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointer>
#include <any>
#include <memory>

#include "core/Records.h"
#include "ui/Text.h"

namespace jcyl {

class GuanAiErTongPanel;

class PerErTongJiBingItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* zhongJiNameText MEMBER zhongJiNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhongJiMiaoShuText MEMBER zhongJiMiaoShuText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jiJingZhuangTaiText MEMBER jiJingZhuangTaiText CONSTANT)
    Q_PROPERTY(int zhongJiId READ ZhongJiId CONSTANT)

  public:
    static constexpr double kTextWidth = 880;

    PerErTongJiBingItem(GuanAiErTongPanel* guanAiErTongPanel, QObject* parent = nullptr);
    ~PerErTongJiBingItem() override;

    void SetZhongJiData(const std::shared_ptr<ZhongJiData>& data);
    Q_INVOKABLE void OnZhongJiClick();
    // The answer of the donation question; obj carries the amount.
    void JuanXianSelect(const std::any& obj, int clickButtonId);

    int ZhongJiId() const { return zhongJiData ? zhongJiData->zhongJiId : -1; }

    ui::Text* zhongJiNameText;
    ui::Text* zhongJiMiaoShuText;
    ui::Text* jiJingZhuangTaiText;
    std::shared_ptr<ZhongJiData> zhongJiData;

  private:
    QPointer<GuanAiErTongPanel> guanAiErTongPanel_;
};

}  // namespace jcyl
