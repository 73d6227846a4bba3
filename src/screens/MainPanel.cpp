#include "screens/MainPanel.h"

#include <algorithm>

#include "core/BasePanel.h"
#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "screens/AnimationController.h"
#include "screens/GongNengPanel.h"
#include "screens/MoveLoop.h"
#include "screens/PositionShake.h"
#include "screens/PreZiJinChangeItem.h"
#include "screens/ZhiDaoPanel.h"

namespace jcyl {

namespace {

const QString kQueDing = QStringLiteral("确  定");
const QString kTeShu = QStringLiteral("<color=#ca8f43>");
const QString kEnd = QStringLiteral("</color>");

// Takes a number rather than the enum so that callers can pass grade + 1 for the next grade.
QString DengJiName(int dengJi) {
    return CommonDefine::GetEnumDescription(static_cast<enYiYuanDengJi>(dengJi));
}
int ToGrade(enYiYuanDengJi dengJi) {
    return static_cast<int>(dengJi);
}

// Dereferences without a check, so the game manager has to exist before a handler or refresh here
// runs.
GameManager& Gm() {
    return *GameManager::gameManagerInsta;
}
void TiShi(const QString& text) {
    Dialog().ShowPanel({kQueDing}, text, nullptr, {}, 1);
}

}  // namespace

QString MainPanel::PlatformName() {
#if defined(Q_OS_ANDROID)
    return QStringLiteral("安卓");
#elif defined(Q_OS_IOS)
    return QStringLiteral("苹果");
#elif defined(Q_OS_WASM)
    return QStringLiteral("网页");
#else
    return QStringLiteral("电脑");
#endif
}

MainPanel::MainPanel(QObject* parent)
    : QObject(parent),
      panelGo(new ui::Group(this)),
      yiYuanNameText(new ui::Text(this)),
      yiYuanDengJiImage(new ui::Image(this)),
      yiYuanDengJiText(new ui::Text(this)),
      yiYuanZiJingText(new ui::Text(this)),
      yiYuanShiJianText(new ui::Text(this)),
      jiXianFlgGo(new ui::Button(this)),
      tingYeZhengDunGo(new ui::Button(this)),
      shengWangJiangDiGo(new ui::Button(this)),
      poChanFlgGo(new ui::Group(this)),
      poChanText(new ui::Text(this)),
      zhaoPinTiShiText(new ui::Text(this)),
      zhaoPinTiShiGo(new ui::Group(this)),
      yaLiTiShiText(new ui::Text(this)),
      yaLiTiShiTransform(new ui::Group(this)),
      yaLiTiShiPosition1(new ui::Group(this)),
      yiShengYanLunText(new ui::Text(this)),
      yiShengYanLunTransform(new ui::Group(this)),
      changePosition(new ui::Group(this)),
      jiaSuButton(new ui::Button(this)),
      jiaSuButtonGo1(new ui::Group(this)),
      jiaSuButtonGo2(new ui::Group(this)),
      jiaSuImage(new ui::Image(this)),
      diBuText(new ui::Text(this)),
      daiKaiFangXiTongButton(new ui::Button(this)),
      daiKaiFangText(new ui::Text(this)),
      liBaoImage(new ui::Image(this)),
      liBaoImageTransform(new ui::Group(this)),
      liBaoText(new ui::Text(this)),
      buZhuText(new ui::Text(this)),
      youJiangDiaoChaBo(new ui::Button(this)),
      muBiaoButton(new ui::Button(this)),
      paiHangButton(new ui::Button(this)),
      bottomGo(new ui::Group(this)),
      keShiButton(new ui::Button(this)),
      zhaoPinButton(new ui::Button(this)),
      renYuanButton(new ui::Button(this)),
      gongNengButton(new ui::Button(this)),
      renWuButton(new ui::Button(this)) {
    yiYuanNameText->setFontSize(46);
    yiYuanNameText->setBold(true);
    yiYuanDengJiText->setFontSize(36);
    yiYuanZiJingText->setFontSize(40);
    yiYuanZiJingText->setBold(true);
    yiYuanShiJianText->setFontSize(40);
    yiYuanDengJiImage->setSource(QStringLiteral("YiYuanDengJi/1"));

    jiXianFlgGo->setLabel(QStringLiteral("极限"));
    tingYeZhengDunGo->setLabel(QStringLiteral("停业"));
    shengWangJiangDiGo->setLabel(QStringLiteral("声望"));
    poChanText->setText(QStringLiteral("已破产"));
    poChanText->setFontSize(34);
    poChanText->setBold(true);
    // The badges start hidden and are shown by RefreshYiYuanZhuangTai once a hospital's states are
    // known.
    for (ui::Button* b : {jiXianFlgGo, tingYeZhengDunGo, shengWangJiangDiGo})
        b->setVisible(false);
    poChanFlgGo->setVisible(false);

    for (ui::Text* t : {zhaoPinTiShiText, yaLiTiShiText, yiShengYanLunText}) {
        t->setFontSize(32);
        t->setWidth(420);
    }
    zhaoPinTiShiGo->setVisible(false);
    yaLiTiShiText->setVisible(false);
    yiShengYanLunText->setVisible(false);
    // The workload bubble rests where a remark's bottom edge would be.
    yaLiTiShiPosition1->setPosition(0, 65);
    RefreshYaLiTiShiPosition();

    jiaSuButton->setLabel(QStringLiteral("加速"));
    jiaSuButtonGo2->setVisible(false);
    jiaSuImage->setVisible(false);
    // The controller drives the image made above, so it is created after it. It is switched on by
    // RefreshJiaSuText, not here.
    jiaSuAnimation_ = std::make_unique<AnimationController>(jiaSuImage);
    jiaSuAnimation_->spriteList = {QStringLiteral("MainPanel/JiaSu/1"), QStringLiteral("MainPanel/JiaSu/2"),
                                   QStringLiteral("MainPanel/JiaSu/3")};
    jiaSuAnimation_->frame = 6;

    diBuText->setFontSize(28);
    diBuText->setColor(QColor(0xcb, 0xd5, 0xe1));
    daiKaiFangText->setFontSize(34);
    liBaoImage->setSource(QStringLiteral("MainPanel/LiBao"));
    liBaoText->setText(QStringLiteral("彩蛋"));
    liBaoText->setFontSize(30);
    liBaoText->setBold(true);
    buZhuText->setFontSize(28);
    buZhuText->setBold(true);
    buZhuText->setColor(QColor(0xfd, 0xf6, 0xe6));
    buZhuText->setAlignment(Qt::AlignHCenter);
    youJiangDiaoChaBo->setLabel(QStringLiteral("有奖调查"));
    muBiaoButton->setLabel(QStringLiteral("目标"));
    paiHangButton->setLabel(QStringLiteral("排行"));

    keShiButton->setLabel(QStringLiteral("科室"));
    zhaoPinButton->setLabel(QStringLiteral("招聘"));
    // The tasks send the director to "门诊" for his doctors.
    renYuanButton->setLabel(QStringLiteral("门诊"));
    gongNengButton->setLabel(QStringLiteral("功能"));
    // The subsidy label is the task button's caption; the button shows while a task is current.
    renWuButton->setVisible(false);
    // None of the screen functions is set yet, so this disables the buttons that depend on them.
    // OnEnable repeats the check when the screen is shown.
    RefreshButtons();

    // What the beginner's guide points at, with the handlers behind the buttons.
    panelGo->setVisible(false);
    for (ui::Element* e : std::initializer_list<ui::Element*>{yiYuanShiJianText, muBiaoButton, bottomGo})
        e->setParentElement(panelGo);
    for (ui::Element* e : std::initializer_list<ui::Element*>{keShiButton, zhaoPinButton, renYuanButton})
        e->setParentElement(bottomGo);
    // Handlers are given by method name as a string, which the compiler does not compare with the
    // class. Renaming one of these methods means changing its string too.
    keShiButton->onClick().SetHandler(this, "OnKeShiClick");
    zhaoPinButton->onClick().SetHandler(this, "OnZhaoPinClick");
    renYuanButton->onClick().SetHandler(this, "OnRenYuanClick");
    muBiaoButton->onClick().SetHandler(this, "OnMuBiaoButtonClick");

    // The hint bubble bobs gently so that the director notices it.
    zhaoPinTiShiMove_ = std::make_unique<MoveLoop>(zhaoPinTiShiGo, QPointF(0, 14), 28);
    // Only prepared here; Start sets it going, while the hint bubble's movement above is started
    // and stopped by SetActive.
    liBaoShake_ = std::make_unique<PositionShake>(liBaoImageTransform, 10.0, 10.0f, 3, 45.0f, true);
}

MainPanel::~MainPanel() {
    StopYiShengYanLunTimer();
}

QList<QObject*> MainPanel::ZiJinChangeList() const {
    QList<QObject*> list;
    for (PreZiJinChangeItem* item : ziJinChangeList)
        list.append(item);
    return list;
}

// Recruiting needs both of its screens, because OnZhaoPinClick picks between them at the press.
// The other buttons here depend on one function each.
void MainPanel::RefreshButtons() {
    keShiButton->setEnabled(bool(showKeShiPanel));
    zhaoPinButton->setEnabled(showZhaoPinTypePanel && showMianShiPanel);
    renYuanButton->setEnabled(bool(showRenYuanPanel));
    youJiangDiaoChaBo->setEnabled(bool(showYouJiangDiaoChaPanel));
}

void MainPanel::SetActive(bool isActive) {
    // A repeated call with the same value does nothing, so the setup and the cleanup run once per
    // change.
    if (isActive_ == isActive) return;
    // Stored before OnEnable runs, because RefreshJiaSuText reads it and would otherwise leave the
    // speed-up animation off.
    isActive_ = isActive;
    panelGo->setVisible(isActive);
    if (isActive) {
        // Opening a hospital always begins without the workload and remark bubbles.
        yaLiTiShiText->setVisible(false);
        yiShengYanLunText->setVisible(false);
        RefreshYaLiTiShiPosition();
        if (!isStarted_) Start();
        OnEnable();
        zhaoPinTiShiMove_->Start();
    } else {
        // Figures still rising belong to the hospital being left and must not show up in the next
        // one.
        ClearZiJinChange();
        StopYiShengYanLunTimer();
        jiaSuAnimation_->SetActive(false);
        zhaoPinTiShiMove_->Stop();
    }
    emit activeChanged();
}

void MainPanel::Start() {
    // Set once and not reset in SetActive, so leaving and opening another hospital does not repeat
    // this setup.
    isStarted_ = true;
    diBuText->setText(QStringLiteral("霁川医录") + PlatformName() + QStringLiteral("版本") +
                      QStringLiteral("v") + platform::Platform::device->VersionText() +
                      QStringLiteral("\r\n交流QQ群：") + CommonDefine::qq);
    youJiangDiaoChaBo->setVisible(!GameDatas::IsWanChengDiaoChaWenJuan());
    liBaoShake_->PlayForever();
}

void MainPanel::OnEnable() {
    if (GameDatas::yiYuan) yiYuanNameText->setText(GameDatas::yiYuan->yiYuanName);
    // The saved speed setting goes to the day manager first, since RefreshJiaSuText below reads it
    // from there.
    Gm().yiYuanShiJianManager->isJiaSu = CommonDefine::GetIsJiaSu();
    RefreshYiYuanZhuangTai();
    RefreshTop();
    RefrshYiYuanShiJian();
    RefreshJiaSuText();
    jiaSuButton->setVisible(true);
    RefreshButtons();
}

// Shows the bottom bar alone. The rest of the screen stays as it is, unlike with SetActive, so
// this pairs with the HidePanel calls made before another screen opens.
void MainPanel::ShowPanel() {
    bottomGo->setVisible(true);
}

void MainPanel::HidePanel() {
    bottomGo->setVisible(false);
}

void MainPanel::RefreshTop() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    // Without a hospital the old texts stay in place; nothing is cleared.
    if (!yiYuan) return;
    // The picture is only reloaded when the grade has changed; setSource ignores the same name.
    yiYuanDengJiImage->setSource(QStringLiteral("YiYuanDengJi/") +
                                 QString::number(ToGrade(yiYuan->yiYuanDengJi)));
    yiYuanDengJiText->setText(CommonDefine::GetEnumDescription(yiYuan->yiYuanDengJi));
    yiYuanZiJingText->setText(CommonDefine::NumberToString(yiYuan->yiYuanZiJin) + QStringLiteral("元"));
}

void MainPanel::RefrshYiYuanShiJian() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return;
    yiYuanShiJianText->setText(yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString());
    // Bankruptcy swaps the widgets: the bankrupt mark appears and the gift picture with its
    // caption goes, and the reverse for a running hospital.
    poChanFlgGo->setVisible(yiYuan->isPoChan);
    liBaoImage->setVisible(!yiYuan->isPoChan);
    liBaoText->setVisible(!yiYuan->isPoChan);
}

void MainPanel::RefreshYiYuanZhuangTai() {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return;
    jiXianFlgGo->setVisible(yiYuan->isJiXianMoShi);
    // Both flags start false on each call, so a badge disappears once its state has left the list.
    bool tingYe = false;
    bool shengWang = false;
    for (const auto& zhuangTai : yiYuan->yiYuanZhuangTaiList) {
        if (zhuangTai->yiYuanZhuangTai != enYiYuanZhuangTai::ShengWangJiangDi) continue;
        // Both badges come from the same state and differ by the event that caused it: the health
        // inspection means closure, another cause means lost reputation. With one entry of each
        // kind both badges show.
        if (zhuangTai->shiJianType == enShiJianType::WeiShengWeiXunShi)
            tingYe = true;
        else
            shengWang = true;
    }
    tingYeZhengDunGo->setVisible(tingYe);
    shengWangJiangDiGo->setVisible(shengWang);
}

void MainPanel::RefreshJiaSuText() {
    const bool isJiaSu = Gm().yiYuanShiJianManager->isJiaSu;
    jiaSuButtonGo1->setVisible(!isJiaSu);
    jiaSuButtonGo2->setVisible(isJiaSu);
    // The animation runs only while speed-up is on and this screen is active, so a refresh on a
    // hidden screen does not start it.
    jiaSuAnimation_->SetActive(isJiaSu && isActive_);
}

void MainPanel::RefreshZhaoPinTiShiText(const QString& text) {
    zhaoPinTiShiText->setText(text);
    // An empty text is the way to take the hint away.
    zhaoPinTiShiGo->setVisible(!text.isEmpty());
}

void MainPanel::ShowZiJinChange(std::int64_t changeValue) {
    if (isActive_) {
        // The lowest lane that no figure in flight holds: with speed-up the next day's figure starts
        // before the last one has arrived.
        int lane = 0;
        // With figures in lanes 0 and 2 the new one gets lane 1; with 0 and 1 taken it gets 2. The
        // search ends because the list is finite.
        while (std::any_of(ziJinChangeList.begin(), ziJinChangeList.end(),
                           [lane](const PreZiJinChangeItem* f) { return f->Lane() == lane; }))
            ++lane;
        auto* item = new PreZiJinChangeItem(lane, this);
        item->changeValueText->setPosition(0, 0);
        if (!item->SetChangeValue(changeValue)) {
            // This item was not added to the list or announced to the views, so it can be deleted
            // at once.
            delete item;
        } else {
            // Added before the rise starts, so the arrival callback finds it in the list however
            // soon it comes.
            ziJinChangeList.append(item);
            emit ziJinChangeListChanged();
            item->StartRise([this](PreZiJinChangeItem* arrived) {
                // Taken out of the list and announced first, so the views let go of it before it
                // is destroyed. Deletion is deferred because the item is still running its own
                // callback.
                ziJinChangeList.removeOne(arrived);
                emit ziJinChangeListChanged();
                arrived->deleteLater();
            });
        }
    }
    // Runs on a hidden screen as well. The total is read from the hospital and not added up from
    // changeValue, so the money has to be booked before this method is called.
    RefreshTop();
}

void MainPanel::ClearZiJinChange() {
    if (ziJinChangeList.isEmpty()) return;
    // The member is emptied before the signal, so views that read it again get an empty list while
    // the old items still exist until their deferred deletion.
    const QList<PreZiJinChangeItem*> items = std::exchange(ziJinChangeList, {});
    emit ziJinChangeListChanged();
    for (PreZiJinChangeItem* item : items)
        item->deleteLater();
}

void MainPanel::DoTuiChuCunDang() {
    GameManager& gm = Gm();
    // Every open modal screen closes through its own back button, topmost first, so the shared count
    // returns to 0 and the next hospital never starts frozen. While leaving, a back button that would
    // return to the function menu does not reopen it.
    isTuiChuCunDang_ = true;
    // The guide's screen does not close by its back button; leaving takes its step off without advancing.
    if (gm.zhiDaoPanel) gm.zhiDaoPanel->StopZhiDao();
    // The list is read anew on each pass because closing a panel changes which one is last. Three
    // open panels normally take three passes; the limit of 64 keeps a panel that refuses to close
    // from hanging the game.
    for (int guard = 0; !BasePanel::OpenPanels().empty() && guard < 64; ++guard)
        BasePanel::OpenPanels().back()->OnBackButtonClick();
    // Reset once the panels are closed, otherwise the function menu would stay blocked in the next
    // hospital.
    isTuiChuCunDang_ = false;
    // Done after the panels have closed, since their back buttons may still act on this screen.
    // The clock stops next, and the save screen comes last.
    SetActive(false);
    gm.yiYuanShiJianManager->StopShiJianIe();
    if (gm.showCunDangPanel) gm.showCunDangPanel();
}

void MainPanel::CheckZhiDao() {
    if (Gm().zhiDaoPanel) Gm().zhiDaoPanel->CheckZhiDao();
}

// ---- buttons ----

void MainPanel::OnKeShiClick() {
    // A named local, so the scope lasts until the handler returns, early returns included.
    ui::ClickScope click(keShiButton);
    Gm().PlayButtonAudio();
    // Checked before HidePanel; hiding the bar with no screen to follow would leave the player
    // without it.
    if (!showKeShiPanel) return;
    HidePanel();
    showKeShiPanel();
}

void MainPanel::OnZhaoPinClick() {
    ui::ClickScope click(zhaoPinButton);
    Gm().PlayButtonAudio();
    if (!showZhaoPinTypePanel || !showMianShiPanel) return;
    // A recruitment already started, or candidates still waiting, leads to the interviews. Only
    // when the start date is kMinDate and the list is empty does the player choose a type of
    // recruitment.
    if (GameDatas::GetZhaoPinStartDateTime() != kMinDate ||
        !GameDatas::GetCurrentMianShiYiShengList().empty())
        showMianShiPanel();
    else
        showZhaoPinTypePanel();
}

void MainPanel::OnRenYuanClick() {
    ui::ClickScope click(renYuanButton);
    Gm().PlayButtonAudio();
    if (!showRenYuanPanel) return;
    HidePanel();
    showRenYuanPanel();
}

void MainPanel::OnGongNengButtonClick() {
    Gm().PlayButtonAudio();
    // A panel closed during DoTuiChuCunDang may call this to go back to the menu. The flag stops
    // it, as a reopened menu would put a panel back on the list that loop is emptying.
    if (isTuiChuCunDang_ || !Gm().gongNengPanel) return;
    HidePanel();
    Gm().gongNengPanel->ShowPanel();
}

void MainPanel::OnYouJiangDiaoChaButtonClick() {
    Gm().PlayButtonAudio();
    if (!showYouJiangDiaoChaPanel) return;
    HidePanel();
    showYouJiangDiaoChaPanel();
}

void MainPanel::OnLiBaoButtonClick() {
    Gm().PlayButtonAudio();
    TiShi(QStringLiteral("暂不开放彩蛋！"));
}

void MainPanel::OnPaiHangClick() {
    Gm().PlayButtonAudio();
    TiShi(QStringLiteral("暂不开放通关排行") + QStringLiteral("，可加入<color=#ca8f43>官方交流QQ群：") +
          CommonDefine::qq + QStringLiteral(" </color> "));
}

void MainPanel::OnJiaSuButtonClick() {
    Gm().PlayButtonAudio();
    YiYuanShiJianManager& days = *Gm().yiYuanShiJianManager;
    // The day manager holds the live value. It is saved for OnEnable to restore, and the button is
    // redrawn from it afterwards.
    days.isJiaSu = !days.isJiaSu;
    CommonDefine::SaveIsJiaSu(days.isJiaSu);
    RefreshJiaSuText();
}

// ---- states ----

int MainPanel::GetShengYuTianShu(bool weiShengWei) {
    // Finds the first reputation state whose cause matches the argument: true for the closure
    // after a health inspection, false for the others. It falls back to 1 without a hospital or a
    // matching state, so the notices still have a number to show.
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return 1;
    for (const auto& zhuangTai : yiYuan->yiYuanZhuangTaiList) {
        if (zhuangTai->yiYuanZhuangTai != enYiYuanZhuangTai::ShengWangJiangDi) continue;
        if ((zhuangTai->shiJianType == enShiJianType::WeiShengWeiXunShi) != weiShengWei) continue;
        const auto data = GameDatas::RandomShiJianDatas.find(zhuangTai->shiJianType);
        const int chiXu =
            data != GameDatas::RandomShiJianDatas.end() ? data->second.zhuangTaiChiXuShiJian : 0;
        // For a duration of 30 days and a start 12 days ago this gives 18. On day 30 it gives 0,
        // which is raised to 1 below, so the notice does not show zero or less.
        const int days =
            chiXu - static_cast<int>(zhuangTai->zhuangTaiStartDateTime.daysTo(yiYuan->yiYuanDateTimeNow));
        return std::max(days, 1);
    }
    return 1;
}

void MainPanel::OnJiXianButtonClick() {
    Gm().PlayButtonAudio();
    TiShi(GameDatas::JiXianMoShiMiaoShu);
}

void MainPanel::OnTingYeButtonClick() {
    Gm().PlayButtonAudio();
    // The true argument picks the closure state, the same split that RefreshYiYuanZhuangTai uses
    // for the badges; the reputation notice below passes false.
    TiShi(QStringLiteral("医院停业整顿期间无病人前来就诊，剩余<color=#ca8f43>") +
          QString::number(GetShengYuTianShu(true)) + QStringLiteral("天</color>。"));
}

void MainPanel::OnShengWangButtonClick() {
    Gm().PlayButtonAudio();
    TiShi(QStringLiteral("医院声望降低，每日就诊病人数量减半，剩余<color=#ca8f43>") +
          QString::number(GetShengYuTianShu(false)) + QStringLiteral("天</color>。"));
}

// ---- goals ----

QString MainPanel::GetMuBiaoText() {
    // Needs a loaded hospital, which OnMuBiaoButtonClick checks before calling.
    const YiYuan& yiYuan = *GameDatas::yiYuan;
    const std::optional<OrderedMap<int, bool>> check = yiYuan.YiYuanShengJiCheck();
    // An empty result means there is no further grade to reach. It has to be handled before the
    // lookup of grade + 1, because at() throws for a missing entry.
    if (!check) return QStringLiteral("您已通关！");
    const int grade = ToGrade(yiYuan.yiYuanDengJi);
    const YiYuanDengJiData& req = GameDatas::yiYuanDengJiDatas.at(static_cast<enYiYuanDengJi>(grade + 1));
    // A condition absent from the check result counts as not met.
    auto met = [&check](int key) {
        const auto it = check->find(key);
        return it != check->end() && it->second;
    };

    int metCount = 0;
    int listed = 0;
    QString lines;
    // The key selects the result in the upgrade check, while the number the player sees is already
    // part of the text. The two can differ: if condition 2 is left out, key 3 is shown as number 3
    // and key 4 as number 4. Each call also feeds the progress count, so a condition must be added
    // once.
    auto addLine = [&](int key, const QString& numbered, const QString& after = QString()) {
        const bool ok = met(key);
        if (ok) ++metCount;
        ++listed;
        lines += QStringLiteral("\r\n") +
                 (ok ? QStringLiteral("<color=#93f279>") : QStringLiteral("<color=#aaaaaa>")) + numbered +
                 kEnd + after;
    };

    // A required count of 7 is worded as applying to each department; a smaller one names how many
    // are needed.
    if (req.keShiDengJiShuLiang == 7)
        addLine(0, QStringLiteral("1") + QStringLiteral("、各科室等级至少") +
                       CommonDefine::GetEnumDescription(req.keShiDengJi));
    else
        addLine(0, QStringLiteral("1") + QStringLiteral("、至少拥有") +
                       QString::number(req.keShiDengJiShuLiang) + QStringLiteral("个") +
                       CommonDefine::GetEnumDescription(req.keShiDengJi) + QStringLiteral("科室"));
    addLine(1, QStringLiteral("2") + QStringLiteral("、各科室科研等级至少") +
                   QString::number(req.keYanDengJi) + QStringLiteral("级"));
    // The optional conditions are numbered on from 3 in the order they are listed.
    int number = 3;
    // Each call uses up a number, so it is called only inside a condition that is really listed;
    // otherwise the list would show a gap.
    auto next = [&number] { return QString::number(number++); };
    // Listed only when the hospital-wide title is higher than the one asked of each department,
    // since the department condition would otherwise cover it.
    if (req.keShiMaxLingChuangZhiCheng < req.maxLingChuangZhiCheng)
        addLine(2, next() + QStringLiteral("、医院至少拥有1名【") +
                       CommonDefine::GetEnumDescription(req.maxLingChuangZhiCheng) +
                       QStringLiteral("】及以上职位医生"));
    if (req.keShiMaxLingChuangZhiCheng != enLinChuangZhiCheng::NULL_)
        addLine(3, next() + QStringLiteral("、各科室至少拥有1名【") +
                       CommonDefine::GetEnumDescription(req.keShiMaxLingChuangZhiCheng) +
                       QStringLiteral("】及以上职位医生"));
    if (req.zhongJiYanJiuDengJi > 0)
        addLine(4, next() + QStringLiteral("、成立") + QString::number(req.zhongJiYanJiuDengJi) +
                       QStringLiteral("级及以下所有重疾专项研究小组并获得国家专利"));
    if (req.yueLiRun > 0) {
        QString hint;
        // The hint is passed as the text after the line, outside its green or grey colour, so it
        // keeps its own colours whether or not the condition is met.
        if (yiYuan.yiYuanDengJi == enYiYuanDengJi::SanJiJiaDeng)
            hint = QStringLiteral("<color=#ff0000>该条件难度较大，建议您加入<color=#ca8f43>官方交流QQ群：") +
                   CommonDefine::qq + QStringLiteral("</color>与其他玩家分享攻略！</color>");
        addLine(5,
                next() + QStringLiteral("、医院利润指数不小于") + CommonDefine::NumberToString(req.yueLiRun) +
                    QStringLiteral("元/月且持续时间不少于") +
                    QString::number(GameDatas::YueLiRunChiXuShiJian) +
                    QStringLiteral("个月（医院利润指数可在存档数据中查看）。"),
                hint);
    }

    QString day = GameDatas::YiYuanDengJiPingDingRi;
    // The date is stored with a slash: a value such as 6/15 becomes 6月15, and the text below adds
    // the closing 日.
    day.replace(u'/', QStringLiteral("月"));
    // Put together last because the counts are complete only after the conditions have been added.
    // With five listed and two met the progress reads 2/5.
    return kTeShu + QStringLiteral("巡检（每年") + day +
           QStringLiteral("日）时达成以下条件，可将医院等级提升至") + DengJiName(grade + 1) +
           QStringLiteral("（当前进度") + QString::number(metCount) + QStringLiteral("/") +
           QString::number(listed) + QStringLiteral("）: ") + kEnd + lines;
}

void MainPanel::OnMuBiaoButtonClick() {
    ui::ClickScope click(muBiaoButton);
    Gm().PlayButtonAudio();
    if (!GameDatas::yiYuan) return;
    Dialog().ShowPanel(
        {QStringLiteral("存档数据"), QStringLiteral("继续游戏")}, GetMuBiaoText(),
        [this](const std::any&, int clickButtonId) {
            // Button 0 is the save data; the other button just lets the dialog close. The function
            // is tested at the click, so a missing screen leaves the choice without effect.
            if (clickButtonId == 0 && showTongGuanPanel) showTongGuanPanel();
        },
        {}, 1);
}

// ---- the next feature ----

int MainPanel::DaiKaiFangIndex() {
    // Returns the position of the first feature whose grade is not reached yet, or 5 when the
    // listed ones are open. The tests run in a fixed order, so the order of the gates decides what
    // is announced. It needs a loaded hospital, which both callers check.
    const int g = ToGrade(GameDatas::yiYuan->yiYuanDengJi);
    // The teaching and consultation grades come from the event table; at() throws if one of those
    // events has no entry.
    const int t = ToGrade(GameDatas::RandomShiJianDatas.at(enShiJianType::JiaoXueRenWu1).startYiYuanDengJi);
    const int e = ToGrade(GameDatas::RandomShiJianDatas.at(enShiJianType::ZhuanJiaHuiZhen).startYiYuanDengJi);
    if (g < ToGrade(GameDatas::jiShuYanFaZhongXinStartYiYuanDengJi)) return 0;
    if (g < ToGrade(GameDatas::peiYangStartYiYuanDengJi)) return 1;
    if (g < t) return 2;
    if (g < ToGrade(GameDatas::yiJianPeiYangStartYiYuanDengJi)) return 3;
    if (g < e) return 4;
    return 5;
}

void MainPanel::RefreshDaiKaiFangXiTong() {
    if (!GameDatas::yiYuan) return;
    // Shown again first, because an earlier refresh may have hidden it for a hospital of a higher
    // grade.
    daiKaiFangXiTongButton->setVisible(true);
    // The order must match the numbers from DaiKaiFangIndex and the cases in
    // OnDaiKaiFangXiTongClick; a new feature has to be added in all three.
    static const QString labels[] = {QStringLiteral("研发中心"), QStringLiteral("培养"),
                                     QStringLiteral("教学"),     QStringLiteral("一键培养"),
                                     QStringLiteral("专家会诊"), QStringLiteral("极限")};
    const int index = DaiKaiFangIndex();
    // Once the game has been completed on this device, extreme mode is open and nothing is left to announce.
    if (index == 5 && GameDatas::IsTongGuan()) {
        daiKaiFangXiTongButton->setVisible(false);
        return;
    }
    daiKaiFangText->setText(labels[index]);
    daiKaiFangXiTongButton->setLabel(labels[index]);
}

void MainPanel::OnDaiKaiFangXiTongClick() {
    Gm().PlayButtonAudio();
    if (!daiKaiFangXiTongButton->visible() || !GameDatas::yiYuan) return;
    // Worked out again from the present grade rather than taken from the label, so the text is
    // right even if the grade rose since the last refresh.
    const int index = DaiKaiFangIndex();
    int grade = 0;
    QString text;
    switch (index) {
        case 0:
            grade = ToGrade(GameDatas::jiShuYanFaZhongXinStartYiYuanDengJi);
            // The text begins with a closing tag because the last line of this method opens the
            // colour and puts the grade name in front. The other cases follow the same pattern.
            text = QStringLiteral(
                "</color>后开放<color=#ca8f43>技术研发中心</"
                "color>。在技术研发中心中任命研究员后可<color=#93f279>"
                "降低科室科研花费、提升科室疾病治愈后收益</color>。");
            break;
        case 1:
            grade = ToGrade(GameDatas::peiYangStartYiYuanDengJi);
            text = QStringLiteral(
                "</color>后开放<color=#ca8f43>医生专项培养系统</"
                "color>。<color=#93f279>对主任医师以下职称的医生进行"
                "培养可提升其通过临床职称考试的概率，对主任医师进行培养可永久提升其对疾病的治愈率</color>。");
            break;
        case 2:
            grade = ToGrade(GameDatas::RandomShiJianDatas.at(enShiJianType::JiaoXueRenWu1).startYiYuanDengJi);
            text = QStringLiteral(
                "</color>后开放<color=#ca8f43>教学任务</"
                "color>。<color=#93f279>完成教学任务有一定概率提升科室医生的"
                "教学职称，教学职称影响科室的科研成功率</color>。");
            break;
        case 3:
            grade = ToGrade(GameDatas::yiJianPeiYangStartYiYuanDengJi);
            text = QStringLiteral(
                "</color>后开放<color=#ca8f43>一键培养</"
                "color>。<color=#93f279>使用一键培养可直接将指定医生培养至满"
                "次数或100%考试指数</color>。");
            break;
        case 4:
            grade =
                ToGrade(GameDatas::RandomShiJianDatas.at(enShiJianType::ZhuanJiaHuiZhen).startYiYuanDengJi);
            text = QStringLiteral(
                       "</color>后开放<color=#ca8f43>专家联合会诊</"
                       "color>。<color=#93f279>主任医师可参与专家联合会诊"
                       "获得大量的收益，每个主任医师所获得的收益计算公式为：（100,000 - 主任医师的工资）* ") +
                   QString::number(GameDatas::GetZhuanJiaHuiZhenShouYiBeiLv()) + QStringLiteral("</color>。");
            break;
        // Index 5, extreme mode. Its grade is written here directly, as DaiKaiFangIndex has no
        // gate for it.
        default:
            grade = ToGrade(enYiYuanDengJi::SanJiTeDeng);
            text = QStringLiteral(
                "</color>后解锁<color=#ca8f43>极限模式</"
                "color>，解锁后新建存档可选择挑战<color=#ca8f43>极限模式"
                "</color>。在<color=#ca8f43>极限模式</"
                "color>下，招聘医生的<color=#ca8f43>最高学历为本科，专家联合会诊"
                "收益减半</color>。");
            break;
    }
    TiShi(kTeShu + DengJiName(grade) + text);
}

}  // namespace jcyl
