#pragma once
// The decision dialog: a marked-up text, scrolling when long, above one to three buttons in a row or
// numbered answers in a column; the callback gets the pressed button's index once the dialog has closed.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <QStringList>
#include <any>
#include <functional>

#include "core/BasePanel.h"
#include "platform/Scheduler.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Group.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace jcyl {

class SelectPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // A decision is answered only by its buttons: the dialog has no back button a player could tap.
    Q_CLASSINFO("OnBackButtonClick", "backButton")
    Q_PROPERTY(jcyl::ui::Grid* buttonGrid1 MEMBER buttonGrid1 CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonTextList1 READ ButtonTextList1 CONSTANT)
    Q_PROPERTY(jcyl::ui::Grid* buttonGrid2 MEMBER buttonGrid2 CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonTextList2 READ ButtonTextList2 CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonTextList READ ButtonTextList NOTIFY layoutChanged)
    Q_PROPERTY(int yangShi READ YangShi NOTIFY layoutChanged)
    Q_PROPERTY(jcyl::ui::Group* bk1RectTransfrom MEMBER bk1RectTransfrom CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* bk2RectTransfrom MEMBER bk2RectTransfrom CONSTANT)
    Q_PROPERTY(jcyl::ui::ScrollView* scrollRectTransform MEMBER scrollRectTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* panelText MEMBER panelText CONSTANT)
    // The window's taps on the buttons count only once a question has been shown for kTapDelaySeconds,
    // so that one opening under a finger is not answered blind; its entry animation runs meanwhile.
    // The text driver's `press` is a deliberate press and is not held back.
    Q_PROPERTY(bool tapsArmed READ TapsArmed NOTIFY entryChanged)
    Q_PROPERTY(double entryProgress READ EntryProgress NOTIFY entryChanged)

  public:
    // The answer callback: the value handed to ShowPanel and the zero-based index of the pressed button.
    using delDoSelect = std::function<void(const std::any& obj, int clickButtonId)>;

    // Sizes of the reference layout that the game leaves to us.
    static constexpr double kFrameWidth = 920;
    static constexpr double kTextBoxWidth = 840;
    static constexpr double kTextInset = 40;  // between the text box's edge and the text
    static constexpr double kTextFontSize = 42;
    static constexpr double kRowCellWidth = 230;
    static constexpr double kRowCellHeight = 124;
    static constexpr double kColumnCellWidth = 780;
    static constexpr double kColumnCellHeight = 116;
    static constexpr double kColumnSpacing = 16;
    static constexpr int kSlots = 3;
    static constexpr double kTapDelaySeconds = 0.3;
    static constexpr double kEntrySeconds = 0.15;

    explicit SelectPanel(QObject* parent = nullptr);
    ~SelectPanel() override;

    using BasePanel::ShowPanel;
    // yangShi 1: labels in a row; any other value: numbered answers in a column.
    void ShowPanel(const QStringList& buttonStringList, const QString& panelTextStr,
                   delDoSelect doSelect = nullptr, std::any selectObject = {}, int yangShi = 1);
    // Bound to button slot p (0, 1, 2 in slot order).
    Q_INVOKABLE void OnButtonClick(int p);
    // Draws the answer at index p (of the dialog now shown) as destructive; every showing starts without.
    void MarkDestructive(int p);
    // Does nothing: closing a decision without its answer would leave its question unsettled (the mode
    // question of a new hospital would leave the slot screen with nothing to press).
    void OnBackKey() override {}

    // Keeps the dialog now shown until one of its buttons answers it: showing the dialog again meanwhile
    // is dropped. The bankruptcy notice stands so in place of the refusal of the charge that met it.
    void HoldUntilAnswered() { held_ = IsOpen(); }

    int YangShi() const { return yangShi_; }
    // Counts the showings: each question shown (a replaced one too) gets the next number, so that one
    // showing can be told from another (the guide's steps on the dialog it opened).
    int ShowSerial() const { return showSerial_; }
    // Whether the question now shown takes the window's taps, and how far its entry animation has run
    // (0 to 1), by the frame loop's time since it was shown.
    bool TapsArmed() const { return tapsArmed_; }
    double EntryProgress() const { return entryProgress_; }
    // The labels shown now, in button order.
    QStringList ShownLabels() const;

    ui::Grid* buttonGrid1;
    QList<ui::Button*> buttonTextList1;
    ui::Grid* buttonGrid2;
    QList<ui::Button*> buttonTextList2;
    QList<ui::Button*>* buttonTextList;
    ui::Group* bk1RectTransfrom;
    ui::Group* bk2RectTransfrom;
    // The viewport of the text; it also carries the scrolled content's height and position.
    ui::ScrollView* scrollRectTransform;
    ui::Text* panelText;
    delDoSelect doSelect;
    std::any selectObject;

  signals:
    void layoutChanged();
    void entryChanged();

  private:
    void StartEntry();
    platform::Task Entry();
    void SetEntry(double progress, bool armed);

    QList<QObject*> ButtonTextList1() const;
    QList<QObject*> ButtonTextList2() const;
    QList<QObject*> ButtonTextList() const;

    int yangShi_ = 1;
    int labelCount_ = 0;
    bool held_ = false;
    int showSerial_ = 0;
    bool tapsArmed_ = true;
    double entryProgress_ = 1;
    double shownAt_ = 0;
    platform::Scheduler::Handle entryTask_ = 0;
};

// The game's one decision dialog, which every screen and event asks its questions with.
SelectPanel& Dialog();

}  // namespace jcyl
