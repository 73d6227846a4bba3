#pragma once
// The department screen: the seven departments, each a row with its money figures, research and staff,
// and the detail box of one department, from which the director starts research, expands the department
// (buying missing equipment directly if need be) and buys its admission strategy.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <any>
#include <vector>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class KeShi;
class PreKeShiItem;
class PreSheBeiItem;

class KeShiPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("operations/PreKeShiItem.h")
    Q_MOC_INCLUDE("operations/PreSheBeiItem.h")
    // The detail box's buttons.
    Q_CLASSINFO("OnKeYanButtonClick", "xiangQingBk,keYanButtonText")
    Q_CLASSINFO("OnKuoJianClick", "xiangQingBk,kuoJianButton")
    Q_CLASSINFO("OnJieZhenCeLueButtonClick", "xiangQingBk,ceLueButtonText")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* gridLayoutGroup MEMBER gridLayoutGroup CONSTANT)
    Q_PROPERTY(QList<QObject*> keShiGoList READ KeShiGoList NOTIFY listChanged)
    Q_PROPERTY(jcyl::ui::Group* xiangQingBk MEMBER xiangQingBk CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* keYanButtonText MEMBER keYanButtonText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* kuoJianButton MEMBER kuoJianButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* ceLueButtonText MEMBER ceLueButtonText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* keShiText MEMBER keShiText CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* sheBeiScrollView MEMBER sheBeiScrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* sheBeiGridLayoutGroup MEMBER sheBeiGridLayoutGroup CONSTANT)
    Q_PROPERTY(QList<QObject*> sheBeiGoList READ SheBeiGoList NOTIFY sheBeiListChanged)

  public:
    static constexpr double kItemHeight = 330;
    static constexpr double kItemSpacing = 20;
    static constexpr double kSheBeiCellWidth = 300;
    static constexpr double kSheBeiCellHeight = 430;
    static constexpr double kSheBeiSpacing = 16;
    static constexpr int kSheBeiColumns = 3;

    explicit KeShiPanel(QObject* parent = nullptr);
    ~KeShiPanel() override;

    // Opens on the full list at the top, the detail box closed.
    Q_INVOKABLE void ShowPanel() override;
    void RefreshPanel(const std::vector<enKeShi>& playerkeShis);
    // Opens the detail box on a department, or closes it and lists all seven again.
    void DoShowXiangQingBk(enKeShi keShi);
    void RefreshKeShiSheBei();

    Q_INVOKABLE void OnKeYanButtonClick();
    void OnKeYanSelect(const std::any& obj, int clickButtonId);
    Q_INVOKABLE void OnKuoJianClick();
    void OnKuoJiaSelect(const std::any& obj, int clickButtonId);
    void OnZhiJieGouMaiSheBeiSelect(const std::any& obj, int clickButtonId);
    void KuoJiaKeShi(KeShi& keShi);
    Q_INVOKABLE void OnJieZhenCeLueButtonClick();
    void OnJiHuoCeLueSelect(const std::any& obj, int clickButtonId);

    // The seven departments in the hospital's order.
    static std::vector<enKeShi> AllKeShis();
    // The department of the open detail box; null when the box is closed.
    KeShi* SelectedKeShi() const;

    QList<QObject*> KeShiGoList() const;
    QList<QObject*> SheBeiGoList() const;

    ui::Text* titleText;
    ui::ScrollView* scrollView;
    ui::Grid* gridLayoutGroup;
    QList<PreKeShiItem*> keShiGoList;
    ui::Group* xiangQingBk;
    ui::Button* keYanButtonText;
    ui::Button* kuoJianButton;
    ui::Button* ceLueButtonText;
    ui::Text* keShiText;
    ui::ScrollView* sheBeiScrollView;
    ui::Grid* sheBeiGridLayoutGroup;
    QList<PreSheBeiItem*> sheBeiGoList;
    enKeShi selectKeShi = enKeShi::NULL_;
    double showXiangQingPosition = 0;

  signals:
    void listChanged();
    void sheBeiListChanged();

  private:
    void CloseXiangQingBk();
};

}  // namespace jcyl
