#include "core/SelectPanel.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "platform/Platform.h"

namespace jcyl {

namespace {
constexpr double kRowSpacingFew = 270;  // one or two labels
constexpr double kRowSpacingThree = 80;
constexpr double kViewportMin = 400;
constexpr double kViewportMax = 1320;

// A list of Button pointers does not convert to the list of QObject pointers that the properties
// expose, so each pointer is converted on its own.
QList<QObject*> AsObjects(const QList<ui::Button*>& buttons) {
    QList<QObject*> list;
    list.reserve(buttons.size());
    for (ui::Button* b : buttons)
        list.append(b);
    return list;
}
}  // namespace

// Dereferences both pointers unchecked: the game manager and its selectPanel must exist before the
// first question is asked.
SelectPanel& Dialog() {
    return *GameManager::gameManagerInsta->selectPanel;
}

SelectPanel::SelectPanel(QObject* parent)
    : BasePanel(parent),
      buttonGrid1(new ui::Grid(this)),
      buttonGrid2(new ui::Grid(this)),
      buttonTextList(&buttonTextList1),
      bk1RectTransfrom(new ui::Group(this)),
      bk2RectTransfrom(new ui::Group(this)),
      scrollRectTransform(new ui::ScrollView(this)),
      panelText(new ui::Text(this)) {
    // A decision is answered only by its answers: it has no back button to tap.
    backButton->setVisible(false);
    buttonGrid1->setParentElement(panelGo);
    buttonGrid2->setParentElement(panelGo);
    for (int i = 0; i < kSlots; ++i) {
        // The slots at the same position in both layouts are bound to the same index, so a
        // callback need not know which layout was shown.
        for (auto [list, grid] :
             {std::pair{&buttonTextList1, buttonGrid1}, std::pair{&buttonTextList2, buttonGrid2}}) {
            auto* button = new ui::Button(this);
            button->setParentElement(grid);
            button->onClick().SetHandler(this, "OnButtonClick", i);
            list->append(button);
        }
    }
    buttonGrid1->setCellWidth(kRowCellWidth);
    buttonGrid1->setCellHeight(kRowCellHeight);
    buttonGrid1->setSpacingX(kRowSpacingFew);
    buttonGrid2->setCellWidth(kColumnCellWidth);
    buttonGrid2->setCellHeight(kColumnCellHeight);
    buttonGrid2->setSpacingY(kColumnSpacing);
    buttonGrid2->setVisible(false);
    bk1RectTransfrom->setWidth(kFrameWidth);
    bk2RectTransfrom->setWidth(kTextBoxWidth);
    panelText->setFontSize(kTextFontSize);
    panelText->setWidth(kTextBoxWidth - 2 * kTextInset);
}

SelectPanel::~SelectPanel() {
    if (platform::Platform::scheduler) platform::Platform::scheduler->Stop(entryTask_);
}

void SelectPanel::ShowPanel(const QStringList& buttonStringList, const QString& panelTextStr,
                            delDoSelect doSelect_, std::any selectObject_, int yangShi) {
    if (held_ && IsOpen()) return;
    held_ = false;
    ++showSerial_;
    BasePanel::ShowPanel();

    const int n = static_cast<int>(buttonStringList.size());
    yangShi_ = yangShi;
    labelCount_ = n;
    if (yangShi == 1) {
        if (n < 3)
            buttonGrid1->setSpacingX(kRowSpacingFew);
        else if (n == 3)
            buttonGrid1->setSpacingX(kRowSpacingThree);
        buttonTextList = &buttonTextList1;
    } else {
        buttonTextList = &buttonTextList2;
    }
    buttonGrid1->setVisible(yangShi == 1);
    buttonGrid2->setVisible(yangShi != 1);

    for (int i = 0; i < buttonTextList->size(); ++i) {
        ui::Button* slot = (*buttonTextList)[i];
        slot->setVisible(i < n);
        slot->setDestructive(false);
        if (i < n) slot->setLabel(buttonStringList[i]);
    }

    panelText->setText(panelTextStr);
    doSelect = std::move(doSelect_);
    selectObject = std::move(selectObject_);
    panelText->setAlignment(CommonDefine::GetTextLine(*panelText) < 2
                                ? int(Qt::AlignCenter)
                                : int(Qt::AlignLeft | Qt::AlignVCenter));

    const double textHeight = panelText->preferredHeight();
    scrollRectTransform->setContentHeight(textHeight);
    scrollRectTransform->ScrollToTop();

    const double h = std::clamp(textHeight + 50, kViewportMin, kViewportMax);
    const double textBoxHeight = h + 30;
    bk2RectTransfrom->setHeight(textBoxHeight);
    scrollRectTransform->setHeight(h);
    scrollRectTransform->setWidth(bk2RectTransfrom->width());

    double frameHeight;
    if (yangShi == 1) {
        frameHeight = textBoxHeight + buttonGrid1->cellHeight() + 100;
    } else {
        frameHeight = buttonGrid2->cellHeight() * n + buttonGrid2->spacingY() * (n - 1) + textBoxHeight + 100;
    }
    bk1RectTransfrom->setHeight(frameHeight);

    const double textBoxY = bk1RectTransfrom->y() + frameHeight * 0.5 - textBoxHeight * 0.5 - 60;
    bk2RectTransfrom->setPosition(bk1RectTransfrom->x(), textBoxY);
    ui::Grid* grid = yangShi == 1 ? buttonGrid1 : buttonGrid2;
    grid->setX(0);
    grid->setY(textBoxY - textBoxHeight * 0.5);
    emit layoutChanged();
    StartEntry();
}

void SelectPanel::StartEntry() {
    platform::Scheduler* scheduler = platform::Platform::scheduler;
    if (!scheduler) {
        SetEntry(1, true);
        return;
    }
    scheduler->Stop(entryTask_);
    shownAt_ = scheduler->Now();
    SetEntry(0, false);
    entryTask_ = scheduler->Start(Entry());
}

platform::Task SelectPanel::Entry() {
    while (!tapsArmed_) {
        co_await platform::WaitForEndOfFrame{};
        const double shown = platform::Platform::scheduler->Now() - shownAt_;
        SetEntry(std::min(1.0, shown / kEntrySeconds), shown >= kTapDelaySeconds);
    }
}

void SelectPanel::SetEntry(double progress, bool armed) {
    if (progress == entryProgress_ && armed == tapsArmed_) return;
    entryProgress_ = progress;
    tapsArmed_ = armed;
    emit entryChanged();
}

void SelectPanel::OnButtonClick(int p) {
    // The slot pressed, taken before the answer may show another dialog in the other layout.
    ui::ClickScope click(buttonTextList->value(p));
    // Hidden slots and a closed dialog offer nothing to press.
    if (!IsOpen() || p < 0 || p >= std::min(labelCount_, static_cast<int>(buttonTextList->size()))) return;
    GameManager::gameManagerInsta->PlayButtonAudio();
    // The callback may show the dialog again, which replaces doSelect; it must not run from that slot.
    delDoSelect callback = std::move(doSelect);
    std::any obj = std::move(selectObject);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This must
    // precede the callback, or it would wipe what a new ShowPanel stored.
    doSelect = nullptr;
    selectObject.reset();
    held_ = false;
    // Closing comes before the callback; the other way round it would close the dialog that the
    // callback has just opened.
    OnBackButtonClick();
    if (callback) callback(obj, p);
}

// Call it after ShowPanel, which clears the mark on every slot. An index outside the shown answers
// is ignored.
void SelectPanel::MarkDestructive(int p) {
    if (IsOpen() && p >= 0 && p < std::min(labelCount_, static_cast<int>(buttonTextList->size())))
        (*buttonTextList)[p]->setDestructive(true);
}

// Does not ask whether the dialog is open: after closing it still gives the labels of the last
// showing.
QStringList SelectPanel::ShownLabels() const {
    QStringList labels;
    for (int i = 0; i < std::min(labelCount_, static_cast<int>(buttonTextList->size())); ++i)
        labels.append((*buttonTextList)[i]->label());
    return labels;
}

QList<QObject*> SelectPanel::ButtonTextList1() const {
    return AsObjects(buttonTextList1);
}
QList<QObject*> SelectPanel::ButtonTextList2() const {
    return AsObjects(buttonTextList2);
}
QList<QObject*> SelectPanel::ButtonTextList() const {
    return AsObjects(*buttonTextList);
}

}  // namespace jcyl
