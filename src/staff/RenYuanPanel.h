#pragma once
// The personnel screen: the hospital's doctors by department, the detail of one doctor with his patients
// and cure rates, clinic duty, dismissal and training; also the chooser of a researcher or a teacher.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <any>
#include <functional>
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
class PreRenYuanItem;
class KeShiYeQianManager;

class RenYuanPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/KeShiYeQianManager.h")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::KeShiYeQianManager* keShiYeQianManager MEMBER keShiYeQianManager CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(QList<QObject*> renYuanGoList READ RenYuanGoList NOTIFY listChanged)
    Q_PROPERTY(jcyl::ui::Group* xiangQingBk MEMBER xiangQingBk CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jiBingDengJiText MEMBER jiBingDengJiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* bingRenShuLiangText MEMBER bingRenShuLiangText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvText MEMBER zhiYuLvText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* jieZhenButtonText MEMBER jieZhenButtonText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* jieGuButton MEMBER jieGuButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* peiYangButton MEMBER peiYangButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* bingRenBiaoTiText MEMBER bingRenBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuLvBiaoTiText MEMBER zhiYuLvBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yanJiuYuanTiShiText MEMBER yanJiuYuanTiShiText CONSTANT)
    Q_PROPERTY(int openType READ OpenType NOTIFY openTypeChanged)

  public:
    static constexpr double kItemHeight = 370;
    static constexpr double kItemSpacing = 20;

    explicit RenYuanPanel(QObject* parent = nullptr);
    ~RenYuanPanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel(enOpenRenYuanPanelType openType, enKeShi zhiDingKeShi);
    // Browsing, as the main screen opens it.
    Q_INVOKABLE void ShowPanel() override { ShowPanel(enOpenRenYuanPanelType::NULL_, enKeShi::NULL_); }
    void DoKeShiYeQianClick();
    void RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& playerYiShengs);
    void DoRenYuanClick(const std::shared_ptr<YiSheng>& yiSheng);
    void DoShowXiangQingBk(const std::shared_ptr<YiSheng>& selectYiSheng);

    Q_INVOKABLE void OnJieZhenButtonClick();
    Q_INVOKABLE void OnJieGuButtonClick();
    void DoJieGuSelect(const std::any& obj, int clickButtonId);
    Q_INVOKABLE void OnPeiYangButtonClick();
    void OnPeiYangSelect(const std::any& obj, int clickButtonId);
    Q_INVOKABLE void OnBackButtonClick() override;

    // Every doctor of the hospital in roster order.
    static std::vector<std::shared_ptr<YiSheng>> AllYiShengs();
    // The compensation for dismissing a doctor: a monthly salary per year of service, plus one.
    static std::int64_t GetJieGuPeiChangJin(const YiSheng& yiSheng);

    int OpenType() const { return static_cast<int>(openType); }

    enOpenRenYuanPanelType openType = enOpenRenYuanPanelType::NULL_;
    enKeShi zhiDingKeShi = enKeShi::NULL_;
    ui::Text* titleText;
    KeShiYeQianManager* keShiYeQianManager;
    ui::ScrollView* scrollView;
    QList<PreRenYuanItem*> renYuanGoList;
    ui::Group* xiangQingBk;
    ui::Text* jiBingDengJiText;
    ui::Text* bingRenShuLiangText;
    ui::Text* zhiYuLvText;
    ui::Button* jieZhenButtonText;
    ui::Button* jieGuButton;
    ui::Button* peiYangButton;
    // The headings of the detail's two columns.
    ui::Text* bingRenBiaoTiText;
    ui::Text* zhiYuLvBiaoTiText;
    ui::Text* yanJiuYuanTiShiText;
    std::shared_ptr<YiSheng> selectYiSheng;
    double showXiangQingPosition = 0;

    // The research centre, reopened when the screen closes after appointing; the operations set it.
    std::function<void()> showJiShuYanJiuPanel;
    // The research centre's tab bar, refreshed after an appointment.
    std::function<void()> refreshJiShuYanJiuYeQian;

  signals:
    void listChanged();
    void openTypeChanged();

  private:
    void RefreshYeQian();
    QList<QObject*> RenYuanGoList() const;
};

}  // namespace jcyl
