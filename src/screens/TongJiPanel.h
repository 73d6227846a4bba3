#pragma once
// The monthly statistics screen: for the department of the selected tab, the patients received and cured
// and the income per disease level over one statistics month, with the cure rates; below them, charts of
// the hospital's months. Opened on the monthly report with the month just closed, and from the function
// menu with last month.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <memory>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "model/TongJi.h"
#include "ui/Text.h"

namespace jcyl {

class KeShiYeQianManager;
class TongJiTuBiao;

class TongJiPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/KeShiYeQianManager.h")
    Q_MOC_INCLUDE("screens/TongJiTuBiao.h")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::KeShiYeQianManager* keShiYeQianManager MEMBER keShiYeQianManager CONSTANT)
    // The four columns, eleven lines each (ten levels and the total).
    Q_PROPERTY(jcyl::ui::Text* jieZhenValueText MEMBER jieZhenValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuValueText MEMBER zhiYuValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* shouYiValueText MEMBER shouYiValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvValueText MEMBER zhiYuLvValueText CONSTANT)
    // Our captions: the lines' levels and the columns' headings.
    Q_PROPERTY(jcyl::ui::Text* jiBingDengJiText MEMBER jiBingDengJiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jiBingDengJiBiaoTiText MEMBER jiBingDengJiBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jieZhenBiaoTiText MEMBER jieZhenBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuBiaoTiText MEMBER zhiYuBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* shouYiBiaoTiText MEMBER shouYiBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvBiaoTiText MEMBER zhiYuLvBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::TongJiTuBiao* shouYiTuBiao MEMBER shouYiTuBiao CONSTANT)
    Q_PROPERTY(jcyl::TongJiTuBiao* bingRenTuBiao MEMBER bingRenTuBiao CONSTANT)

  public:
    explicit TongJiPanel(QObject* parent = nullptr);
    ~TongJiPanel() override;

    using BasePanel::ShowPanel;
    // Shows a month; from the function menu (isGongNengPanel) the back button returns to the menu.
    void ShowPanel(std::shared_ptr<TongJiData> tongJiDatas, bool isGongNengPanel);
    // The tab bar's selection.
    void DoYeQianClick();
    void RefreshPanel(enKeShi keShi);
    Q_INVOKABLE void OnBackButtonClick() override;

    // The cure-rate line of a level: the percentage of the ratio rounded to two decimals, "-" when
    // nobody was received.
    static QString ZhiYuLvLine(std::int64_t jieZhen, std::int64_t zhiYu);
    // The total's cure-rate line, as the game writes it.
    static QString ZhiYuLvHeJiLine(std::int64_t jieZhen, std::int64_t zhiYu);

    ui::Text* titleText;
    KeShiYeQianManager* keShiYeQianManager;
    ui::Text* jieZhenValueText;
    ui::Text* zhiYuValueText;
    ui::Text* shouYiValueText;
    ui::Text* zhiYuLvValueText;
    OrderedMap<enTongJiType, ui::Text*> tongJiTypeTexts;
    ui::Text* jiBingDengJiText;
    ui::Text* jiBingDengJiBiaoTiText;
    ui::Text* jieZhenBiaoTiText;
    ui::Text* zhiYuBiaoTiText;
    ui::Text* shouYiBiaoTiText;
    ui::Text* zhiYuLvBiaoTiText;
    TongJiTuBiao* shouYiTuBiao;
    TongJiTuBiao* bingRenTuBiao;
    std::shared_ptr<TongJiData> tongJiDatas;
    bool isGongNengPanel = false;

  private:
    void RefreshTuBiao();
};

}  // namespace jcyl
