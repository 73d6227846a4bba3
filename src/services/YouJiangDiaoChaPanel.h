#pragma once
// The prize survey: how the player learned of the game, one of three ways with a detail typed in. Its
// answer is posted to the collection server and rewarded with 300,000 for the open hospital, once per
// device.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>

#include "core/BasePanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace jcyl {

class PreWenJuanXuanXiangItem;

class YouJiangDiaoChaPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("services/PreWenJuanXuanXiangItem.h")
    Q_CLASSINFO("OnTiJiaoButtonClick", "tiJiaoButton")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* wenJuanTitleText MEMBER wenJuanTitleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* wenTiText MEMBER wenTiText CONSTANT)
    Q_PROPERTY(QList<QObject*> xuanXiangItemList READ XuanXiangItemList NOTIFY xuanXiangItemListChanged)
    Q_PROPERTY(jcyl::ui::Button* tiJiaoButton MEMBER tiJiaoButton CONSTANT)

  public:
    explicit YouJiangDiaoChaPanel(QObject* parent = nullptr);
    ~YouJiangDiaoChaPanel() override;

    using BasePanel::ShowPanel;
    // The first showing makes the three options, none selected.
    void ShowPanel() override;
    // Shows the mark of the option selectIndex (-1: none) and empties every other option's input.
    void DoRefreshXuanXiang(int selectIndex);
    Q_INVOKABLE void OnTiJiaoButtonClick();

    // The selected option, or null.
    PreWenJuanXuanXiangItem* SelectedXuanXiang() const;
    QList<QObject*> XuanXiangItemList() const;

    ui::Text* titleText;
    ui::Text* wenJuanTitleText;
    ui::Text* wenTiText;
    QList<PreWenJuanXuanXiangItem*> xuanXiangItemList;
    ui::Button* tiJiaoButton;

  signals:
    void xuanXiangItemListChanged();

  private:
    // The thanks' "领  取": the reward and the done mark land in one save, so leaving before it loses
    // nothing, and the survey can be answered again until the reward is taken.
    static void DoLingQuJiangLi();
};

}  // namespace jcyl
