#pragma once
// The record screen: the hospital's completion ledger, whole-life totals of patients, income and
// expenses, loans, and the snapshot of its monthly figures and staff. It doubles as the completion
// screen once the hospital has reached the top grade, and leads back to the save slots.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QStringList>

#include "core/BasePanel.h"
#include "ui/Button.h"
#include "ui/CaptionedText.h"
#include "ui/Text.h"

namespace jcyl {

class TongGuanPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_CLASSINFO("OnTuiChuCunDangButtonClick", "tuiChuCunDangButton")
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    // The lines as the game writes them, each beside our caption (the empty lines between the groups have
    // none).
    Q_PROPERTY(jcyl::ui::CaptionedText* tongJiValueText MEMBER tongJiValueText CONSTANT)
    // The frozen mark of the top grade.
    Q_PROPERTY(jcyl::ui::Text* dongJieFlg MEMBER dongJieFlg CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* tuiChuCunDangButton MEMBER tuiChuCunDangButton CONSTANT)

  public:
    explicit TongGuanPanel(QObject* parent = nullptr);
    ~TongGuanPanel() override;

    using BasePanel::ShowPanel;
    // Below the top grade the ledger's snapshot is taken first; at the top grade the one taken on
    // completion is shown.
    void ShowPanel() override;
    // "返回存档": closes the screen and leaves the hospital for the save slots.
    Q_INVOKABLE void OnTuiChuCunDangButtonClick();

    // The 29 lines in five groups with an empty line between groups, each with its caption.
    static QList<ui::CaptionedText::Line> GetTongJiLines();

    ui::Text* titleText;
    ui::CaptionedText* tongJiValueText;
    ui::Text* dongJieFlg;
    ui::Button* tuiChuCunDangButton;
};

}  // namespace jcyl
