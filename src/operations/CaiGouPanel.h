#pragma once
// The purchasing screen in its two modes: regular purchasing offers the whole catalogue at list price, the
// black market a small random selection per department at a discount, at the risk that the dealer runs
// off with the money. The department tabs choose whose offers are listed.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "core/Records.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class KeShiYeQianManager;
class PreSheBeiItem;

class CaiGouPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/KeShiYeQianManager.h")
    Q_MOC_INCLUDE("operations/PreSheBeiItem.h")
    Q_PROPERTY(jcyl::ui::Text* caiGouTitleText MEMBER caiGouTitleText CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* gridLayoutGroup MEMBER gridLayoutGroup CONSTANT)
    Q_PROPERTY(jcyl::KeShiYeQianManager* keShiYeQianManager MEMBER keShiYeQianManager CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* heiShiShuaXinTiShiGo MEMBER heiShiShuaXinTiShiGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* heiShiShuaXinTiShiText MEMBER heiShiShuaXinTiShiText CONSTANT)
    Q_PROPERTY(QList<QObject*> sheBeiList READ SheBeiList NOTIFY sheBeiListChanged)
    Q_PROPERTY(int caiGouType READ CaiGouType NOTIFY sheBeiListChanged)

  public:
    static constexpr double kCellWidth = 360;
    static constexpr double kCellHeight = 520;
    static constexpr double kSpacing = 20;
    static constexpr int kColumns = 2;

    explicit CaiGouPanel(QObject* parent = nullptr);
    ~CaiGouPanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel(enCaiGouType type);
    // Rebuilds the item views for the selected tab.
    void ReRefreshSheBei();
    void RefreshSheBei(const std::vector<std::shared_ptr<SheBeiData>>& sheBeiDataList);
    // The department's offers, those it has not installed yet first, each group by id.
    static std::vector<std::shared_ptr<SheBeiData>> GetKeShiSheBeiList(
        const std::vector<std::shared_ptr<SheBeiData>>& allSheBeiList, enKeShi eKeShi);
    void DoKeShiYeQianClick();
    // Closes the screen and reopens the function menu.
    Q_INVOKABLE void OnBackButtonClick() override;

    // Buys an offer of the selected mode (the answer "确  认" of an item's question).
    void DoBuySheBei(const std::shared_ptr<SheBeiData>& sheBeiData);

    int CaiGouType() const { return static_cast<int>(caiGouType); }
    QList<QObject*> SheBeiList() const;

    ui::Text* caiGouTitleText;
    ui::ScrollView* scrollView;
    ui::Grid* gridLayoutGroup;
    KeShiYeQianManager* keShiYeQianManager;
    ui::Group* heiShiShuaXinTiShiGo;
    ui::Text* heiShiShuaXinTiShiText;
    QList<PreSheBeiItem*> sheBeiList;
    enCaiGouType caiGouType = enCaiGouType::ZhengGuiCaiGou;
    // Every offer of the mode, all departments.
    std::vector<std::shared_ptr<SheBeiData>> currentAllSheBeiList;

  signals:
    void sheBeiListChanged();
};

}  // namespace jcyl
