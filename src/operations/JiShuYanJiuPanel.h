#pragma once
// The technology research centre: the researchers of one department at a time, the slot that appoints the
// next one through the personnel screen, and one researcher in detail with his ten research discounts and
// ten income bonuses, from where he is dismissed.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Button.h"
#include "ui/CaptionedText.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class YiSheng;
class KeShiYeQianManager;
class PreYanJiuYuanItem;

class JiShuYanJiuPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/KeShiYeQianManager.h")
    Q_MOC_INCLUDE("operations/PreYanJiuYuanItem.h")
    // The slot is tapped where it shows; the dismissal sits in the detail view.
    Q_CLASSINFO("DoRenMingClick", "renMingYanJiuYuanText")
    Q_CLASSINFO("OnJieChuClick", "xiangQingGo,jieChuButton")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::KeShiYeQianManager* keShiYeQianManager MEMBER keShiYeQianManager CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* gridLayoutGroup MEMBER gridLayoutGroup CONSTANT)
    Q_PROPERTY(QList<QObject*> yanJiuYuanItemGoList READ YanJiuYuanItemGoList NOTIFY listChanged)
    Q_PROPERTY(jcyl::ui::Text* renMingYanJiuYuanText MEMBER renMingYanJiuYuanText CONSTANT)
    Q_PROPERTY(bool isKeRenMing MEMBER isKeRenMing NOTIFY listChanged)
    Q_PROPERTY(jcyl::ui::Text* yanJiuYuanShuLiangText MEMBER yanJiuYuanShuLiangText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* xiangQingGo MEMBER xiangQingGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* keYanZheKouBiaoTiText MEMBER keYanZheKouBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* zhiYuShouYiBiaoTiText MEMBER zhiYuShouYiBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* keYanZheKouValueText MEMBER keYanZheKouValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::CaptionedText* zhiYuShouYiValueText MEMBER zhiYuShouYiValueText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* jieChuButton MEMBER jieChuButton CONSTANT)

  public:
    static constexpr double kItemHeight = 260;
    static constexpr double kItemSpacing = 20;

    explicit JiShuYanJiuPanel(QObject* parent = nullptr);
    ~JiShuYanJiuPanel() override;

    // Opens on the department selected last (internal medicine the first time), in list mode at the top.
    Q_INVOKABLE void ShowPanel() override;
    void DoKeShiYeQianClick();
    // Draws the researchers among these doctors who belong to the selected department, and the slot.
    void RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& playerYiShengs);
    // Education, clinical title and teaching title, each highest first, then the lower id first; the
    // personnel screen's chooser lists the candidates in the same order.
    static void SortYiShengList(std::vector<std::shared_ptr<YiSheng>>& list);
    // The researchers a department may have at a grade, and the text of the slot that appoints the next.
    static QString RenMingText(int yanJiuYuanShuLiang, enYiYuanDengJi yiYuanDengJi, bool* isKeRenMing);

    Q_INVOKABLE void DoRenMingClick();
    // Opens the detail view on a researcher, or closes it and lists all again.
    void DoShowXiangQingBk(const std::shared_ptr<YiSheng>& yiSheng);
    Q_INVOKABLE void OnJieChuClick();
    // Closes the centre and reopens the function menu.
    Q_INVOKABLE void OnBackButtonClick() override;

    QList<QObject*> YanJiuYuanItemGoList() const;

    ui::Text* titleText;
    KeShiYeQianManager* keShiYeQianManager;
    ui::ScrollView* scrollView;
    ui::Grid* gridLayoutGroup;
    QList<PreYanJiuYuanItem*> yanJiuYuanItemGoList;
    // The appointment slot, the last entry of the list while it shows.
    ui::Text* renMingYanJiuYuanText;
    bool isKeRenMing = false;
    ui::Text* yanJiuYuanShuLiangText;
    ui::Group* xiangQingGo;
    ui::Text* keYanZheKouBiaoTiText;
    ui::Text* zhiYuShouYiBiaoTiText;
    ui::CaptionedText* keYanZheKouValueText;
    ui::CaptionedText* zhiYuShouYiValueText;
    ui::Button* jieChuButton;
    std::shared_ptr<YiSheng> selectYiSheng;
    double showXiangQingPosition = 0;

  signals:
    void listChanged();

  private:
    void CloseXiangQing();
};

}  // namespace jcyl
