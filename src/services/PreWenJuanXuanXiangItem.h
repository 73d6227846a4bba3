#pragma once
// One option of the prize survey: its selection mark, its text, and an input for the detail with its hint.
// Editing the input selects the option.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>

#include "ui/Group.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace jcyl {

class YouJiangDiaoChaPanel;

class PreWenJuanXuanXiangItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(int index READ Index CONSTANT)
    Q_PROPERTY(int maxInputLength READ MaxInputLength CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* selectFlgGo MEMBER selectFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* xuanXiangText MEMBER xuanXiangText CONSTANT)
    Q_PROPERTY(jcyl::ui::InputField* inputField MEMBER inputField CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* placeholder MEMBER placeholder CONSTANT)

  public:
    // An answer is at most this many characters (UTF-16 units); a longer input is cut.
    static constexpr int kMaxInputLength = 100;

    PreWenJuanXuanXiangItem(YouJiangDiaoChaPanel& panel, QObject* parent = nullptr);
    ~PreWenJuanXuanXiangItem() override;

    // Sets the option's text and hint (0 search, 1 rankings, 2 other).
    void SetIndex(int index);
    // Shows or hides the mark; a hidden mark also empties the input.
    void SetSelected(bool selected);
    bool IsSelected() const { return selectFlgGo->visible(); }

    Q_INVOKABLE void OnSelectButtonClick();
    // The player edited the input.
    Q_INVOKABLE void OnInputFieldChange();

    int Index() const { return index_; }
    static int MaxInputLength() { return kMaxInputLength; }

    ui::Group* selectFlgGo;
    ui::Text* xuanXiangText;
    ui::InputField* inputField;
    ui::Text* placeholder;

  private:
    void OnTextChanged();

    YouJiangDiaoChaPanel& panel_;
    int index_ = -1;
    // The game empties an input itself; that is no edit of the player's.
    bool settingText_ = false;
};

}  // namespace jcyl
