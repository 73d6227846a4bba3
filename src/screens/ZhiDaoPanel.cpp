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

// Each step's caption: what to do and why, in one short line.
QString ShuoMing(enZhiDao zhiDao) {
    QString xunJian = GameDatas::YiYuanDengJiPingDingRi;
    xunJian.replace(u'/', QStringLiteral("月"));
    switch (zhiDao) {
        case enZhiDao::DianJiZhaoPinAnNiu:
            return QStringLiteral("医院还没有医生，先去招聘吧！");
        case enZhiDao::SheHuiZhaoPinJieShao:
            return QStringLiteral("社会招聘：花费最少，每批人数最多");
        case enZhiDao::MingXiaoZhaoPinjieShao:
            return QStringLiteral("名校招聘：本科以上，费用随等级翻倍");
        case enZhiDao::LieTouZhaoPinJieShao:
            return QStringLiteral("猎头招聘：指定科室，聘用时付猎头费");
        case enZhiDao::XuanZeSheHuiZhaoPin:
            return QStringLiteral("开院之初，先发布一次社会招聘");
        case enZhiDao::ZhaoPinQueDing:
            return QStringLiteral("确认招聘，应聘者很快就会上门");
        case enZhiDao::XuanZeMianShi:
            return QStringLiteral("点开应聘者，看看他的简历");
        case enZhiDao::PinYongMianShi:
            return QStringLiteral("满意就聘用，他将在本科室坐诊");
        case enZhiDao::DaKaiMenZhen:
            return QStringLiteral("去门诊看看新来的医生们");
        case enZhiDao::ChaKanMenZhenYiSheng:
            return QStringLiteral("点开医生，看看他的详细信息");
        case enZhiDao::CloseMenZhen:
            return QStringLiteral("看完了，关闭门诊");
        case enZhiDao::DaKaiMuBiao:
            return QStringLiteral("打开目标，看看医院升级的条件");
        case enZhiDao::CloseMuBiao:
            return QStringLiteral("每年") + xunJian + QStringLiteral("日巡检，达成条件即可升级");
        case enZhiDao::DaKaiKeShi:
            return QStringLiteral("接着去科室看看");
        case enZhiDao::ChaKanKeShi:
            return QStringLiteral("点开科室，查看它的详情");
        case enZhiDao::KeYan:
            return QStringLiteral("开展科研，提升科室的科研等级");
        case enZhiDao::QueDingKeYan:
            return QStringLiteral("委派研究，科研等级是升级条件之一");
        case enZhiDao::KeShiFanMangDu:
            return QStringLiteral("这里显示科室的繁忙程度");
        case enZhiDao::DongJieShiJian:
            return QStringLiteral("界面打开时时间冻结，日期变红");
        case enZhiDao::CloseKeShiPanel:
            return QStringLiteral("关闭科室，时间继续流逝");
        default:
            return {};
    }
}

// Under the caption of a step that any tap completes.
const QString kJiXu = QStringLiteral("\r\n<color=#cbd5e1>点击任意处继续</color>");

}  // namespace

ZhiDaoPanel::ZhiDaoPanel(QObject* parent) : BasePanel(parent), zhiDaoButton(new ui::Group(this)) {
    zhiDaoButton->setParentElement(panelGo);
    for (int i = 1; i <= kStepCount; ++i) {
        const auto zhiDao = static_cast<enZhiDao>(i);
        auto* item = new PreZhiDaoItem(this, zhiDao, ShouZhiRotation(zhiDao), ShuoMing(zhiDao), this);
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

QPointer<ui::Element>& ZhiDaoPanel::YueDu(enZhiDao zhiDao) {
    return Item(zhiDao)->yueDuGo;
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
    dialogSerial_ = 0;
    if (!Item(GameDatas::currentZhiDao)) return;
    watcher_ = platform::Platform::scheduler->Start(Watcher());
}

void ZhiDaoPanel::StopZhiDao() {
    if (platform::Platform::scheduler) platform::Platform::scheduler->Stop(watcher_);
    watcher_ = 0;
    dialogSerial_ = 0;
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
    if (item && IsDialogStep(*item) && !OwnDialogShown()) {
        // Its dialog is not the one open: back to the step that opens it, and another question is answered
        // freely meanwhile. Only in memory: pressing that step saves this one again.
        GameDatas::currentZhiDao = static_cast<enZhiDao>(ToInt(GameDatas::currentZhiDao) - 1);
        item = Item(GameDatas::currentZhiDao);
    }
    // A step shown for an earlier step or another target goes; the right one is shown afresh.
    if (shown_ && (shown_ != item || shown_->clickButtonGo != shownTarget_)) HideItem();
    if (!item) return;
    if (item->visible()) {
        Follow(*item, dt);
        return;
    }
    if (OnScreen(*item)) ShowItem(*item);
}

void ZhiDaoPanel::ShowItem(PreZhiDaoItem& item) {
    ui::Element* target = item.clickButtonGo;
    ShowPanel();
    shown_ = &item;
    shownTarget_ = target;
    item.shuoMingText->setText(target->carriesButton() ? item.shuoMing : item.shuoMing + kJiXu);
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
    listenerToken_ = listenedEvent_->AddListener({[this] {
                                                      pressBatch_.emplace();
                                                      dialogSerialAtPress_ = Dialog().ShowSerial();
                                                  },
                                                  [&item] { item.OnButtonClick(); }});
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
    if (!OnScreen(item)) {
        HideItem();
        return;
    }
    const platform::ViewGeometry* geometry = platform::Platform::viewGeometry;
    auto place = [](ui::Group* g, const platform::ViewRect& rect) {
        g->setPosition(rect.x, rect.y);
        g->setWidth(rect.width);
        g->setHeight(rect.height);
    };
    platform::ViewRect rect;
    if (geometry && geometry->Find(target, &rect)) {
        place(item.clickButtonTransform, rect);
        if (target->carriesButton()) place(zhiDaoButton, rect);
    }
    // The panel to read where the window draws it; without one (or not drawn) the target alone.
    if (!item.yueDuGo || !geometry || !geometry->Find(item.yueDuGo, &rect)) {
        const ui::Group* t = item.clickButtonTransform;
        rect = {t->x(), t->y(), t->width(), t->height()};
    }
    place(item.yueDuTransform, rect);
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
    // A dialog step belongs to the question this press opened.
    const SelectPanel& dialog = Dialog();
    const PreZhiDaoItem* next = Item(GameDatas::currentZhiDao);
    dialogSerial_ =
        next && IsDialogStep(*next) && dialog.IsOpen() && dialog.ShowSerial() != dialogSerialAtPress_
            ? dialog.ShowSerial()
            : 0;
    if (GameDatas::currentZhiDao == enZhiDao::End)
        GameManager::gameManagerInsta->selectPanel->ShowPanel(
            {QStringLiteral("确  定")},
            QStringLiteral("新手指导完成，<color=#ca8f43>"
                           "如果你还是一脸懵逼，那就点击左上方的目标按钮，跟着主线任务走总没错的！</"
                           "color>"));
}

bool ZhiDaoPanel::OnDialog() const {
    return shown_ && IsDialogStep(*shown_);
}

bool ZhiDaoPanel::IsDialogStep(const PreZhiDaoItem& item) const {
    const SelectPanel* dialog = GameManager::gameManagerInsta->selectPanel;
    if (!dialog) return false;
    for (const ui::Element* e = item.clickButtonGo; e; e = e->parentElement())
        if (e == dialog->panelGo) return true;
    return false;
}

bool ZhiDaoPanel::OnScreen(const PreZhiDaoItem& item) const {
    const ui::Element* target = item.clickButtonGo;
    if (!target || !target->visibleInHierarchy()) return false;
    // The dialog lies over every screen: while it asks a question only a step on that question shows.
    return IsDialogStep(item) ? OwnDialogShown() : !Dialog().IsOpen();
}

bool ZhiDaoPanel::OwnDialogShown() const {
    const SelectPanel& dialog = Dialog();
    return dialog.IsOpen() && dialogSerial_ != 0 && dialog.ShowSerial() == dialogSerial_;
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
