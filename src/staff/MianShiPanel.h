/*
 * Declares the panel that QML reads for the interview screen and that its rows call back into. A
 * PreMianShiRenYuanItem takes the panel's panelGo as its parent element and, when tapped, passes
 * its candidate to DoShowRenYuanXiangQing. QML reaches the texts, buttons and scroll view as
 * constant properties, and follows the row list through itemsChanged.
 */
#pragma once
// The interview screen: the candidates of the running or ended recruitment, each compared with the best
// doctors of his department; hire, reject, reject all, or end the recruitment early.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Button.h"
#include "ui/Group.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class YiSheng;
class PreMianShiRenYuanItem;

class MianShiPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* kongBaiText MEMBER kongBaiText CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* xiangQingBk MEMBER xiangQingBk CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jiBingDengJiText MEMBER jiBingDengJiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvText MEMBER zhiYuLvText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* pinYongButton MEMBER pinYongButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* xieJueButton MEMBER xieJueButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* xieJueSuoYouButton MEMBER xieJueSuoYouButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* tiQianJieShuButton MEMBER tiQianJieShuButton CONSTANT)
    Q_PROPERTY(QList<QObject*> mianShiRenYuanItemList READ MianShiRenYuanItemList NOTIFY itemsChanged)

  public:
    static constexpr double kItemHeight = 300;
    static constexpr double kItemSpacing = 20;

    explicit MianShiPanel(QObject* parent = nullptr);
    ~MianShiPanel() override;

    using BasePanel::ShowPanel;
    // The using-declaration above keeps the base's other ShowPanel overloads callable, which this
    // override would otherwise hide.
    void ShowPanel() override;
    // Shows the candidates; with none left and isShowKongBai false the screen closes.
    void RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& mianShiYiShengIdList, bool isShowKongBai);
    // Called from a row's tap handler with the candidate that row holds; an empty row does not
    // call it.
    void DoShowRenYuanXiangQing(const std::shared_ptr<YiSheng>& yiSheng);

    Q_INVOKABLE void OnPinYongClick();
    Q_INVOKABLE void OnXieJueClick();
    Q_INVOKABLE void OnXieJueSuoYouButtonClick();
    Q_INVOKABLE void OnTiQianJieShuZhaoPinClick();

    enZhaoPinType zhaoPinType = enZhaoPinType::NULL_;
    // Shared ownership keeps this candidate alive even if the list he came from lets go of him.
    std::shared_ptr<YiSheng> currentXiangQingYiSheng;
    QList<PreMianShiRenYuanItem*> mianShiRenYuanItemList;
    double showXiangQingPosition = 0;

    // These elements are CONSTANT properties, so the pointers must not be replaced after
    // construction: QML gets no signal for it.
    ui::Text* titleText;
    // Shown when no candidate waits.
    ui::Text* kongBaiText;
    ui::ScrollView* scrollView;
    ui::Group* xiangQingBk;
    ui::Text* jiBingDengJiText;
    ui::Text* zhiYuLvText;
    ui::Button* pinYongButton;
    ui::Button* xieJueButton;
    ui::Button* xieJueSuoYouButton;
    ui::Button* tiQianJieShuButton;

  signals:
    // Has to follow a change of mianShiRenYuanItemList, or QML keeps the rows it read before.
    void itemsChanged();

  private:
    void ShowItems(const std::vector<std::shared_ptr<YiSheng>>& list);
    void DoPinYong(const std::shared_ptr<YiSheng>& yiSheng);
    void DoXieJue(const std::shared_ptr<YiSheng>& yiSheng);
    void CloseXiangQing();
    QList<QObject*> MianShiRenYuanItemList() const;
};

}  // namespace jcyl
