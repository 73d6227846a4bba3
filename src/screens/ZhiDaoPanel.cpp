#include "screens/ZhiDaoPanel.h"

#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "platform/Platform.h"
#include "platform/ViewGeometry.h"
#include "screens/PreZhiDaoItem.h"

namespace jcyl {

namespace {

constexpr int kStepCount = 20;

// The finger's turn per step: it points down from above at what lies low on the screen (the bottom bar,
// the buttons at a frame's foot) and up from below at everything else.
double ShouZhiRotation(enZhiDao zhiDao) {
    switch (zhiDao) {
        case enZhiDao::DianJiZhaoPinAnNiu:
        case enZhiDao::PinYongMianShi:
        case enZhiDao::DaKaiMenZhen:
        case enZhiDao::DaKaiKeShi:
        case enZhiDao::KeYan:
            return 180;
        default:
            return 0;
    }
}

}  // namespace

ZhiDaoPanel::ZhiDaoPanel(QObject* parent) : BasePanel(parent), zhiDaoButton(new ui::Group(this)) {
    zhiDaoButton->setParentElement(panelGo);
    for (int i = 1; i <= kStepCount; ++i) {
        const auto zhiDao = static_cast<enZhiDao>(i);
        auto* item = new PreZhiDaoItem(this, zhiDao, ShouZhiRotation(zhiDao), this);
        item->setParentElement(panelGo);
        zhiDaoItemList.append(item);
    }
}

ZhiDaoPanel::~ZhiDaoPanel() {
    StopZhiDao();
}

QString ZhiDaoPanel::ZhiDaoButtonName() const {
    const QString name = shownTarget_ ? shownTarget_->AccessibleName() : QString();
    return name.isEmpty() || !shownTarget_->carriesButton() ? QStringLiteral("继续") : name;
}

QList<QObject*> ZhiDaoPanel::ZhiDaoItemList() const {
    QList<QObject*> list;
    for (PreZhiDaoItem* item : zhiDaoItemList)
        list.append(item);
    return list;
}

PreZhiDaoItem* ZhiDaoPanel::Item(enZhiDao zhiDao) const {
    const int i = static_cast<int>(zhiDao);
    return i >= 1 && i <= kStepCount ? zhiDaoItemList[i - 1] : nullptr;
}

QPointer<ui::Element>& ZhiDaoPanel::Target(enZhiDao zhiDao) {
    return Item(zhiDao)->clickButtonGo;
}

void ZhiDaoPanel::SetTarget(enZhiDao zhiDao, ui::Element* target) {
    GameManager* gm = GameManager::gameManagerInsta;
    if (!gm || !gm->zhiDaoPanel) return;
    if (PreZhiDaoItem* item = gm->zhiDaoPanel->Item(zhiDao)) item->clickButtonGo = target;
}

void ZhiDaoPanel::ShowPanel() {
    ShowPanelNoHideMainPanel();
}

void ZhiDaoPanel::CheckZhiDao() {
    if (!platform::Platform::scheduler) return;
    platform::Platform::scheduler->Stop(watcher_);
    watcher_ = 0;
    if (!Item(GameDatas::currentZhiDao)) return;
    watcher_ = platform::Platform::scheduler->Start(Watcher());
}

void ZhiDaoPanel::StopZhiDao() {
    if (platform::Platform::scheduler) platform::Platform::scheduler->Stop(watcher_);
    watcher_ = 0;
    HideItem();
    pressBatch_.reset();
}

platform::Task ZhiDaoPanel::Watcher() {
    // Counts this watcher for as long as its frame lives, however it ends.
    struct Counted {
        int& n;
        explicit Counted(int& count) : n(++count) {}
        ~Counted() { --n; }
    } counted(watchers_);
    platform::FrameClock clock(*platform::Platform::scheduler);
    for (;;) {
        co_await platform::WaitForEndOfFrame{};
        // Once the guide has reached its end the watcher is done for good.
        if (!Item(GameDatas::currentZhiDao)) co_return;
        CheckFrame(clock.Tick());
    }
}

void ZhiDaoPanel::CheckFrame(float dt) {
    // No press goes on at the end of a frame; a batch still open belongs to one whose step went meanwhile.
    pressBatch_.reset();
    PreZhiDaoItem* item = Item(GameDatas::currentZhiDao);
    // A step shown for an earlier step or another target goes; the right one is shown afresh.
    if (shown_ && (shown_ != item || shown_->clickButtonGo != shownTarget_)) HideItem();
    if (!item) return;
    if (item->visible()) {
        Follow(*item, dt);
        return;
    }
    ui::Element* target = item->clickButtonGo;
    if (target && target->visibleInHierarchy()) ShowItem(*item);
}

void ZhiDaoPanel::ShowItem(PreZhiDaoItem& item) {
    ui::Element* target = item.clickButtonGo;
    ShowPanel();
    shown_ = &item;
    shownTarget_ = target;
    item.setVisible(true);
    if (target->carriesButton()) {
        // The same event object: pressing the overlay is pressing the target.
        zhiDaoButton->setClickEvent(target->clickEvent());
    } else {
        zhiDaoButton->setClickEvent(std::make_shared<ui::ClickEvent>());
        zhiDaoButton->setPosition(0, 0);
        zhiDaoButton->setWidth(kQuanPingWidth);
        zhiDaoButton->setHeight(kQuanPingHeight);
    }
    listenedEvent_ = zhiDaoButton->clickEvent();
    listenerToken_ =
        listenedEvent_->AddListener({[this] { pressBatch_.emplace(); }, [&item] { item.OnButtonClick(); }});
    item.OnEnable();
    Follow(item, 0);
    emit currentItemChanged();
}

void ZhiDaoPanel::HideItem() {
    if (listenedEvent_) listenedEvent_->RemoveListener(listenerToken_);
    listenedEvent_.reset();
    if (!shown_) return;
    shown_->setVisible(false);
    shown_ = nullptr;
    shownTarget_ = nullptr;
    emit currentItemChanged();
    BasePanel::OnBackButtonClick();
}

void ZhiDaoPanel::Follow(PreZhiDaoItem& item, float dt) {
    ui::Element* target = item.clickButtonGo;
    // A target gone from the screen takes its step with it until it shows again.
    if (!target || !target->visibleInHierarchy()) {
        HideItem();
        return;
    }
    platform::ViewRect rect;
    if (platform::Platform::viewGeometry && platform::Platform::viewGeometry->Find(target, &rect)) {
        for (ui::Group* g : {item.clickButtonTransform, target->carriesButton() ? zhiDaoButton : nullptr}) {
            if (!g) continue;
            g->setPosition(rect.x, rect.y);
            g->setWidth(rect.width);
            g->setHeight(rect.height);
        }
    }
    item.MoveShouZhi(dt);
}

void ZhiDaoPanel::WanChengZhiDao(PreZhiDaoItem& item) {
    if (shown_ != &item) return;
    HideItem();
    // The guide repeats choose-and-hire until no candidate is left.
    if (GameDatas::currentZhiDao == enZhiDao::PinYongMianShi &&
        !GameDatas::GetCurrentMianShiYiShengList().empty())
        GameDatas::currentZhiDao = enZhiDao::ZhaoPinQueDing;
    GameDatas::SaveCurrentZhiDao();
    pressBatch_.reset();
    if (GameDatas::currentZhiDao == enZhiDao::End)
        GameManager::gameManagerInsta->selectPanel->ShowPanel(
            {QStringLiteral("确  定")},
            QStringLiteral("新手指导完成，<color=#ca8f43>"
                           "如果你还是一脸懵逼，那就点击左上方的评级按钮，跟着主线任务走总没错的！</"
                           "color>"));
}

void ZhiDaoPanel::OnZhiDaoButtonClick() {
    if (!shown_) return;
    // A copy: the press may replace the overlay's event.
    const std::shared_ptr<ui::ClickEvent> event = zhiDaoButton->clickEvent();
    if (event) event->Invoke();
}

void ZhiDaoPanel::OnBackButtonClick() {
    if (shown_) return;
    BasePanel::OnBackButtonClick();
}

bool ZhiDaoPanel::AllowsTap(const ObjectRegistry::Tap& tap, QString* error) const {
    if (!shown_) return true;
    if (tap.object == this && tap.member == "OnZhiDaoButtonClick") return true;
    const ui::Element* target = shown_->clickButtonGo;
    QString only;
    if (target && target->carriesButton()) {
        if (target->clickEvent()->IsHandler(tap.object, tap.member, tap.args)) return true;
        only = target->clickEvent()->HandlerName() + QStringLiteral(" or ");
    }
    *error = QStringLiteral("the beginner's guide shows step ") + QString::number(shown_->ZhiDaoValue()) +
             u' ' + EnumName(shown_->zhiDao) + QStringLiteral(": only ") + only +
             QStringLiteral("ZhiDaoPanel.OnZhiDaoButtonClick can be pressed");
    return false;
}

}  // namespace jcyl
