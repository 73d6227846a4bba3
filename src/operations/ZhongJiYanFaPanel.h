#pragma once
// Ultimate research: the grave-disease projects of one department at a time, each with its state; from
// an entry the director founds a special research group or sells a licensed patent.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "core/Records.h"
#include "ui/Grid.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class KeShiYeQianManager;
class PreZhongJiItem;

class ZhongJiYanFaPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/KeShiYeQianManager.h")
    Q_MOC_INCLUDE("operations/PreZhongJiItem.h")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::KeShiYeQianManager* keShiYeQianManager MEMBER keShiYeQianManager CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* gridLayoutGroup MEMBER gridLayoutGroup CONSTANT)
    Q_PROPERTY(QList<QObject*> zhongJiItemGoList READ ZhongJiItemGoList NOTIFY listChanged)

  public:
    static constexpr double kItemHeight = 250;
    static constexpr double kItemSpacing = 20;

    explicit ZhongJiYanFaPanel(QObject* parent = nullptr);
    ~ZhongJiYanFaPanel() override;

    // Opens on the department selected last (internal medicine the first time).
    Q_INVOKABLE void ShowPanel() override;
    void DoKeShiYeQianClick();
    void RefreshPanel();
    // The projects a department lists: research level 4 and above, those not finished first by id, the
    // finished ones after them, the highest id first.
    static std::vector<std::shared_ptr<ZhongJiData>> GetZhongJiList(enKeShi eKeShi);
    // Closes the screen and reopens the function menu.
    Q_INVOKABLE void OnBackButtonClick() override;

    QList<QObject*> ZhongJiItemGoList() const;

    ui::Text* titleText;
    KeShiYeQianManager* keShiYeQianManager;
    ui::ScrollView* scrollView;
    ui::Grid* gridLayoutGroup;
    QList<PreZhongJiItem*> zhongJiItemGoList;

  signals:
    void listChanged();
};

}  // namespace jcyl
