#pragma once
// The department chooser: seven department buttons, each with its number of doctors on duty, for a
// caller that needs one department (the head-hunter's recruitment).

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Text.h"

namespace jcyl {

class SelectKeShiPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // The seven department buttons pass their department (driver/EnumArguments.h).
    Q_CLASSINFO("enum:OnKeShiButtonClick", "enKeShi")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(QList<QObject*> keShiButtonTextList READ KeShiButtonTextList CONSTANT)

  public:
    explicit SelectKeShiPanel(QObject* parent = nullptr);
    ~SelectKeShiPanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel(enSelectKeShiPanelType panelType);
    // ks is the department's number, 1 to 7.
    Q_INVOKABLE void OnKeShiButtonClick(int ks);

    enSelectKeShiPanelType panelType = enSelectKeShiPanelType::NULL_;
    ui::Text* titleText;
    // The labels of the seven department buttons, in department order.
    QList<ui::Text*> keShiButtonTextList;

  private:
    QList<QObject*> KeShiButtonTextList() const;
};

}  // namespace jcyl
