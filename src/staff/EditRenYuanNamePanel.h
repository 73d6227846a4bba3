#pragma once
// The rename screen of a doctor: a name of at most ten characters, checked against the banned words,
// becomes his name and that of his catalogue entry and is kept among the slot's custom names.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointer>

#include "core/BasePanel.h"
#include "data/NameRules.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace jcyl {

class PreRenYuanItem;

class EditRenYuanNamePanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::InputField* nameInputField MEMBER nameInputField CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* xianZhiText MEMBER xianZhiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* commitButton MEMBER commitButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* backButton MEMBER backButton CONSTANT)
    Q_PROPERTY(int maxNameLength READ MaxNameLength CONSTANT)

  public:
    // In UTF-16 units, like the hospital's name, so that no name breaks a row or a dialog.
    static constexpr int kMaxNameLength = NameRules::kMaxYiShengNameLength;

    explicit EditRenYuanNamePanel(QObject* parent = nullptr);
    ~EditRenYuanNamePanel() override;

    using BasePanel::ShowPanel;
    void ShowPanel(PreRenYuanItem* renYuanItem);
    Q_INVOKABLE void OnCommitButtonClick();

    int MaxNameLength() const { return kMaxNameLength; }

    ui::Text* titleText;
    // Under the field: how many characters fit.
    ui::Text* xianZhiText;
    ui::InputField* nameInputField;
    ui::Button* commitButton;
    ui::Button* backButton;
    QPointer<PreRenYuanItem> renYuanItem;
};

}  // namespace jcyl
