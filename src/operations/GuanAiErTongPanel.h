#pragma once
// The children's care fund: a special fund for each grave childhood disease of the paediatrics
// department. Every donation brings the department more patients of that disease each day; a fund at
// its full size triples the reward of its project's free sharing.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/BasePanel.h"
#include "core/Records.h"
#include "ui/Grid.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class PerErTongJiBingItem;

class GuanAiErTongPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("operations/PerErTongJiBingItem.h")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollView MEMBER scrollView CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* gridLayoutGroup MEMBER gridLayoutGroup CONSTANT)
    Q_PROPERTY(QList<QObject*> erTongJiBingItemGoList READ ErTongJiBingItemGoList NOTIFY listChanged)

  public:
    static constexpr double kItemHeight = 250;
    static constexpr double kItemSpacing = 20;

    explicit GuanAiErTongPanel(QObject* parent = nullptr);
    ~GuanAiErTongPanel() override;

    // Opens on the list at the top.
    Q_INVOKABLE void ShowPanel() override;
    void RefreshPanel();
    // The paediatrics projects of research level 4 and above: funds not yet full first by id, full ones
    // after them, the highest id first.
    static std::vector<std::shared_ptr<ZhongJiData>> GetErTongJiBingList();
    // The donations made to a project's fund; 0 when it has none.
    static int GetJuanXianCiShu(int zhongJiId);
    // The fund has taken all the donations its disease level allows.
    static bool IsManJiJin(const ZhongJiData& data);
    // Closes the screen and reopens the function menu.
    Q_INVOKABLE void OnBackButtonClick() override;

    QList<QObject*> ErTongJiBingItemGoList() const;

    ui::Text* titleText;
    ui::ScrollView* scrollView;
    ui::Grid* gridLayoutGroup;
    QList<PerErTongJiBingItem*> erTongJiBingItemGoList;

  signals:
    void listChanged();
};

}  // namespace jcyl
