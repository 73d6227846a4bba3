#pragma once
// The department tab bar of the statistics, personnel, purchasing, ultimate research and research
// centre screens: a column of tabs, one per department, each labelled with what that screen counts.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <functional>
#include <vector>

#include "core/Enums.h"
#include "ui/Grid.h"
#include "ui/Group.h"

namespace jcyl {

class PreKeShiYeQianItem;

class KeShiYeQianManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/PreKeShiYeQianItem.h")
    Q_PROPERTY(jcyl::ui::Grid* yeQianGridLayout MEMBER yeQianGridLayout CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yeQianGridRectTransform MEMBER yeQianGridRectTransform CONSTANT)
    Q_PROPERTY(QList<QObject*> keShiYeQianGoList READ KeShiYeQianGoList NOTIFY yeQianChanged)
    Q_PROPERTY(jcyl::PreKeShiYeQianItem* currentSelectYeQian MEMBER currentSelectYeQian NOTIFY yeQianChanged)
    Q_PROPERTY(int yeQianType READ YeQianType NOTIFY yeQianChanged)

  public:
    static constexpr double kCellWidth = 190;
    static constexpr double kCellHeight = 130;
    static constexpr double kSpacing = 12;

    explicit KeShiYeQianManager(QObject* parent = nullptr);
    ~KeShiYeQianManager() override;

    // Stores what the tabs count, whom to tell of a selection, and the departments; nothing is redrawn.
    void SetYeQianData(enKeShiYeQianType yeQianType, std::function<void()> doYeQianClick,
                       std::vector<enKeShi> keShiList);
    // Rebuilds the tabs and selects the tab of zhiDingKeShi; NULL keeps the current department (NeiKe
    // when there is none yet).
    void RefreshKeShiYeQian(enKeShi zhiDingKeShi);
    // Makes tab current, clears every highlight and tells the screen.
    void OnYeQianClick(PreKeShiYeQianItem* tab);

    // The second line of a department's tab.
    QString YeQianText(enKeShi keShi) const;
    enKeShi CurrentKeShi() const;

    int YeQianType() const { return static_cast<int>(yeQianType); }
    QList<QObject*> KeShiYeQianGoList() const;

    // How the personnel screen is open now; its labels count differently while it appoints researchers
    // or chooses a teaching doctor. The personnel screen supplies it; until then it is never open.
    static std::function<enOpenRenYuanPanelType()> renYuanPanelOpenType;

    ui::Grid* yeQianGridLayout;
    // The column's rectangle; its height follows the number of tabs.
    ui::Group* yeQianGridRectTransform;
    QList<PreKeShiYeQianItem*> keShiYeQianGoList;
    PreKeShiYeQianItem* currentSelectYeQian = nullptr;
    std::function<void()> doYeQianClick;
    enKeShiYeQianType yeQianType = enKeShiYeQianType::TongJi;
    std::vector<enKeShi> keShiList;

  signals:
    void yeQianChanged();
};

}  // namespace jcyl
