#pragma once
// The choice of a recruitment kind: social, elite-university or head-hunter recruitment, each with its
// duration and cost at the hospital's grade; the head-hunter goes on to the department choice.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <any>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace jcyl {

class ZhaoPinTypePanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // The three kind buttons pass their kind (driver/EnumArguments.h).
    Q_CLASSINFO("enum:OnZhaoPinButtonClick", "enZhaoPinType")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(QList<QObject*> zhaoPinTypeButtonList READ ZhaoPinTypeButtonList CONSTANT)
    Q_PROPERTY(QList<QObject*> zhaoPinTypeTextList READ ZhaoPinTypeTextList CONSTANT)

  public:
    explicit ZhaoPinTypePanel(QObject* parent = nullptr);
    ~ZhaoPinTypePanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel() override;
    // zpType is the kind's number: 1 social, 2 elite-university, 3 head-hunter.
    Q_INVOKABLE void OnZhaoPinButtonClick(int zpType);
    void DoZhaoPinTypeSelect(const std::any& obj, int clickButtonId);

    // The recruitment button of the main screen: the interviews while a recruitment runs or candidates
    // wait, the kind choice otherwise.
    static void DoZhaoPinClick();

    ui::Text* titleText;
    // The three kinds' buttons, in kind order.
    QList<ui::Button*> zhaoPinTypeButtonList;
    // What each kind lasts and costs, one text per kind in kind order.
    QList<ui::Text*> zhaoPinTypeTextList;

  private:
    QList<QObject*> ZhaoPinTypeTextList() const;
    QList<QObject*> ZhaoPinTypeButtonList() const;
};

}  // namespace jcyl
