/*
 * Ties an option's text input to the survey's selection. An edit passes through OnTextChanged,
 * which cuts it to length, then OnInputFieldChange, which reports an unselected option to the
 * panel as if its button had been pressed. Changes made by the code itself raise settingText_ so
 * that they do not travel this path.
 */
#include "services/PreWenJuanXuanXiangItem.h"

#include "core/GameManager.h"
#include "services/YouJiangDiaoChaPanel.h"

namespace jcyl {

namespace {

struct XuanXiang {
    const char16_t* text;
    const char16_t* hint;
};

// A row's position is the option's index, which is also sent with the survey answer, so reordering
// rows changes what a submitted number means.
constexpr XuanXiang kXuanXiangs[] = {
    {u"通过搜索（请填写具体的搜索关键字）", u"搜索关键字"},
    {u"通过浏览排行榜（请填写具体的排行榜）", u"排行榜名称"},
    {u"其它（请填写具体的方式）", u"其它方式"},
};

}  // namespace

PreWenJuanXuanXiangItem::PreWenJuanXuanXiangItem(YouJiangDiaoChaPanel& panel, QObject* parent)
    : QObject(parent),
      selectFlgGo(new ui::Group(this)),
      xuanXiangText(new ui::Text(this)),
      inputField(new ui::InputField(this)),
      placeholder(new ui::Text(this)),
      panel_(panel) {
    xuanXiangText->setFontSize(38);
    xuanXiangText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeholder->setFontSize(36);
    placeholder->setColor(QColor(0xcb, 0xd5, 0xe1));
    placeholder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    selectFlgGo->setVisible(false);
    connect(inputField, &ui::InputField::textChanged, this, &PreWenJuanXuanXiangItem::OnTextChanged);
}

PreWenJuanXuanXiangItem::~PreWenJuanXuanXiangItem() = default;

// An index outside the table is still stored, but the texts stay as they were.
void PreWenJuanXuanXiangItem::SetIndex(int index) {
    index_ = index;
    if (index < 0 || index >= static_cast<int>(std::size(kXuanXiangs))) return;
    xuanXiangText->setText(QString::fromUtf16(kXuanXiangs[index].text));
    placeholder->setText(QString::fromUtf16(kXuanXiangs[index].hint));
}

// The guard matters because the mark is already hidden when the input is emptied: without it, the
// change would count as an edit of an unselected option and select it again.
void PreWenJuanXuanXiangItem::SetSelected(bool selected) {
    selectFlgGo->setVisible(selected);
    if (selected) return;
    settingText_ = true;
    inputField->setText(QString());
    settingText_ = false;
}

// The mark is not set here; the panel receives the index and handles the selection.
void PreWenJuanXuanXiangItem::OnSelectButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    panel_.DoRefreshXuanXiang(index_);
}

void PreWenJuanXuanXiangItem::OnInputFieldChange() {
    // Every keystroke is an edit; only the first one of an unselected option selects it (and clicks).
    if (!IsSelected()) OnSelectButtonClick();
}

void PreWenJuanXuanXiangItem::OnTextChanged() {
    if (settingText_) return;
    const QString text = inputField->text();
    // With 101 units and a surrogate pair at positions 99 and 100, the unit at 99 is a high
    // surrogate, so 99 units are kept; otherwise 100 are. The guard stops the shortened text from
    // being handled as a second edit.
    if (text.size() > kMaxInputLength) {
        // A character of two UTF-16 units is kept whole or not at all.
        const qsizetype keep =
            text[kMaxInputLength - 1].isHighSurrogate() ? kMaxInputLength - 1 : kMaxInputLength;
        settingText_ = true;
        inputField->setText(text.left(keep));
        settingText_ = false;
    }
    OnInputFieldChange();
}

}  // namespace jcyl
