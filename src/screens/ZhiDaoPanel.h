#pragma once
// The beginner's guide: twenty steps over the real screens. A watcher looks at the end of every frame
// whether the current step's target is on screen; then the guide screen (a modal screen that keeps the
// bottom bar) lays its overlay over the target, dims the rest and points the finger at it, and only the
// target or the overlay can be pressed. The step completes after the target's own handler, however the
// press came, and the next step is saved with the hospital.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "core/BasePanel.h"
#include "core/Enums.h"
#include "core/ObjectRegistry.h"
#include "data/GameDatas.h"
#include "platform/Scheduler.h"
#include "ui/Group.h"

namespace jcyl {

class PreZhiDaoItem;

class ZhiDaoPanel : public jcyl::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/PreZhiDaoItem.h")
    Q_CLASSINFO("OnZhiDaoButtonClick", "zhiDaoButton")
    Q_PROPERTY(jcyl::ui::Group* zhiDaoButton MEMBER zhiDaoButton CONSTANT)
    Q_PROPERTY(QList<QObject*> zhiDaoItemList READ ZhiDaoItemList CONSTANT)
    Q_PROPERTY(jcyl::PreZhiDaoItem* currentItem READ CurrentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QString zhiDaoButtonName READ ZhiDaoButtonName NOTIFY currentItemChanged)
    // The shown step lies on a question of the decision dialog, whose taps wait for it to be read.
    Q_PROPERTY(bool onDialog READ OnDialog NOTIFY currentItemChanged)

  public:
    // The overlay of a tap-anywhere step covers the whole screen.
    static constexpr double kQuanPingWidth = 1440;
    static constexpr double kQuanPingHeight = 2400;

    explicit ZhiDaoPanel(QObject* parent = nullptr);
    ~ZhiDaoPanel() override;

    // Opens without hiding the main screen's bottom bar.
    void ShowPanel() override;
    // Starts the watcher at the hospital's step; a watcher already running is replaced, so there is
    // never more than one.
    void CheckZhiDao();
    // Leaving the hospital: the shown step closes without advancing and the watcher stops.
    void StopZhiDao();
    // The overlay pressed: what pressing the target does, or the step of a tap-anywhere one.
    Q_INVOKABLE void OnZhiDaoButtonClick();
    // The back key does not close the guide screen while a step is shown.
    Q_INVOKABLE void OnBackButtonClick() override;
    // The mask lets taps through to its target; the tap gate below decides which.
    bool CoversScreens() const override { return false; }

    // The item of a step; null for End and NULL.
    PreZhiDaoItem* Item(enZhiDao zhiDao) const;
    // The target slot of a step, for the screens that draw the targets.
    QPointer<ui::Element>& Target(enZhiDao zhiDao);
    // The panel a step asks the player to read, left undimmed around its target.
    QPointer<ui::Element>& YueDu(enZhiDao zhiDao);
    // A screen's refresh points a step at one of its rows (the first candidate, doctor, department).
    static void SetTarget(enZhiDao zhiDao, ui::Element* target);

    // While a step is shown, only its target's handler and the overlay can be pressed.
    bool AllowsTap(const ObjectRegistry::Tap& tap, QString* error) const;
    // One frame's check of the watcher: shows the step when its target is on screen, else moves the
    // overlay and the finger with it.
    void CheckFrame(float dt);
    // Called by the shown item when its step's press is done.
    void WanChengZhiDao(PreZhiDaoItem& item);

    PreZhiDaoItem* CurrentItem() const { return shown_; }
    bool OnDialog() const;
    // The overlay's accessible name: its target's, as pressing it presses the target; "继续" over the whole
    // screen.
    QString ZhiDaoButtonName() const;
    // Watchers running now (one while a hospital's guide runs).
    int WatcherCount() const { return watchers_; }

    // The overlay: where it lies (the target's rectangle, or the whole screen) and the click event it
    // shares with a target that carries a button.
    ui::Group* zhiDaoButton;
    QList<PreZhiDaoItem*> zhiDaoItemList;

  signals:
    void currentItemChanged();

  private:
    QList<QObject*> ZhiDaoItemList() const;
    platform::Task Watcher();
    void ShowItem(PreZhiDaoItem& item);
    // Takes the shown step off the screen without advancing it.
    void HideItem();
    void Follow(PreZhiDaoItem& item, float dt);
    // A step whose target is a button of the decision dialog belongs to the showing of the dialog that
    // the step before it opened; with any other question open (or none, in a reopened hospital) the guide
    // goes back to that step.
    bool IsDialogStep(const PreZhiDaoItem& item) const;
    bool OwnDialogShown() const;
    // The step's target is visible and not under a question of the dialog it does not belong to.
    bool OnScreen(const PreZhiDaoItem& item) const;

    PreZhiDaoItem* shown_ = nullptr;
    QPointer<ui::Element> shownTarget_;
    std::shared_ptr<ui::ClickEvent> listenedEvent_;
    int listenerToken_ = 0;
    // A guided press is one save: what the target's handler writes and the step that follows.
    std::optional<GameDatas::SaveBatch> pressBatch_;
    // The dialog's showing when the guided press began, and the one its dialog step belongs to (0: none).
    int dialogSerialAtPress_ = 0;
    int dialogSerial_ = 0;
    platform::Scheduler::Handle watcher_ = 0;
    int watchers_ = 0;
};

}  // namespace jcyl
