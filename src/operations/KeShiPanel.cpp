/*
 * Lists the hospital's departments and, for a selected one, shows its equipment and offers
 * research, expansion and an admission strategy. DoShowXiangQingBk switches between the list and
 * the details, with selectKeShi and showXiangQingPosition as the state shared with the redraws.
 * Each action runs in steps: a click handler checks the conditions and asks a question, and the
 * answer handler finds the department again and repeats the vital checks before money or data
 * change. Expansion puts in a second question when equipment is missing. The departments live in
 * GameDatas and are changed there in place.
 */
#include "operations/KeShiPanel.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/PreKeShiItem.h"
#include "operations/PreSheBeiItem.h"
#include "screens/ZhiDaoPanel.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

// False without a hospital; otherwise it relies on the grades being declared in ascending order.
bool DaoDa(enYiYuanDengJi dengJi) {
    return GameDatas::yiYuan && GameDatas::yiYuan->yiYuanDengJi >= dengJi;
}

// The catalogue kinds an expansion from the department's level asks for: every class up to that level.
std::vector<std::shared_ptr<SheBeiData>> KuoJianSheBeis(const KeShi& keShi) {
    // The class is compared with the present level and not with the next one: a department at
    // level 2 needs classes 1 and 2 to reach level 3.
    std::vector<std::shared_ptr<SheBeiData>> list;
    for (const auto& [id, sheBei] : GameDatas::sheBeiDatas)
        if (sheBei->eKeShi == keShi.eKeShi && ToInt(sheBei->sheBeiJiBie) <= ToInt(keShi.keShiDengJi))
            list.push_back(sheBei);
    return list;
}

// A kind counts as present as soon as the department's map has its id, so one piece of each kind
// is enough.
std::vector<std::shared_ptr<SheBeiData>> QueShaoSheBeis(const KeShi& keShi) {
    std::vector<std::shared_ptr<SheBeiData>> list;
    for (const auto& s : KuoJianSheBeis(keShi))
        if (!keShi.keShiSheBeis.contains(s->sheBeiId)) list.push_back(s);
    return list;
}

// Both lists compared this way come from the same walk through the catalogue, so equal sets of
// kinds also give equal sequences.
std::vector<int> Ids(const std::vector<std::shared_ptr<SheBeiData>>& list) {
    std::vector<int> ids;
    for (const auto& s : list)
        ids.push_back(s->sheBeiId);
    return ids;
}

// What an expansion question hands back: the department at the level it was asked about, and for the
// direct purchase the kinds that were missing then.
struct KuoJianWenTi {
    enKeShi keShi = enKeShi::NULL_;
    // Compared with the department's level when the answer arrives; if the level has moved on, the
    // answer is dropped.
    enKeShiDengJi dengJi = enKeShiDengJi::NULL_;
    // Left empty by the first question, which works out the missing kinds only after it is
    // answered.
    std::vector<std::shared_ptr<SheBeiData>> queShao;
};

}  // namespace

KeShiPanel::KeShiPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      scrollView(new ui::ScrollView(this)),
      gridLayoutGroup(new ui::Grid(this)),
      xiangQingBk(new ui::Group(this)),
      keYanButtonText(new ui::Button(this)),
      kuoJianButton(new ui::Button(this)),
      ceLueButtonText(new ui::Button(this)),
      keShiText(new ui::Text(this)),
      sheBeiScrollView(new ui::ScrollView(this)),
      sheBeiGridLayoutGroup(new ui::Grid(this)) {
    titleText->setText(QStringLiteral("科室列表"));
    titleText->setFontSize(52);
    titleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    gridLayoutGroup->setCellHeight(kItemHeight);
    gridLayoutGroup->setSpacingY(kItemSpacing);
    sheBeiGridLayoutGroup->setCellWidth(kSheBeiCellWidth);
    sheBeiGridLayoutGroup->setCellHeight(kSheBeiCellHeight);
    sheBeiGridLayoutGroup->setSpacingX(kSheBeiSpacing);
    sheBeiGridLayoutGroup->setSpacingY(kSheBeiSpacing);
    kuoJianButton->setLabel(QStringLiteral("扩  建"));
    keYanButtonText->setLabel(QStringLiteral("科  研"));
    ceLueButtonText->setLabel(QStringLiteral("策  略"));
    keShiText->setFontSize(36);
    keShiText->setColor(QColor(0xcb, 0xd5, 0xe1));
    keShiText->setVisible(false);
    xiangQingBk->setVisible(false);
    xiangQingBk->setParentElement(panelGo);
    keYanButtonText->setParentElement(xiangQingBk);
    // The handler is bound by its name as text, so renaming the method means changing this string
    // too.
    keYanButtonText->onClick().SetHandler(this, "OnKeYanButtonClick");
}

KeShiPanel::~KeShiPanel() = default;

// The keys of the hospital's department map, in the map's order; empty without a hospital. The
// technology research centre builds its tabs from the same list.
std::vector<enKeShi> KeShiPanel::AllKeShis() {
    std::vector<enKeShi> list;
    if (GameDatas::yiYuan)
        for (const auto& entry : GameDatas::yiYuan->playerkeShis)
            list.push_back(entry.first);
    return list;
}

// Null while the details are hidden, whatever selectKeShi holds, so the click handlers that start
// from here do nothing in list mode. The pointer refers to the department kept in GameDatas and is
// not owned.
KeShi* KeShiPanel::SelectedKeShi() const {
    return xiangQingBk->visible() ? GameDatas::FindKeShi(selectKeShi) : nullptr;
}

QList<QObject*> KeShiPanel::KeShiGoList() const {
    QList<QObject*> list;
    for (PreKeShiItem* item : keShiGoList)
        list.append(item);
    return list;
}

QList<QObject*> KeShiPanel::SheBeiGoList() const {
    QList<QObject*> list;
    for (PreSheBeiItem* item : sheBeiGoList)
        list.append(item);
    return list;
}

void KeShiPanel::ShowPanel() {
    if (IsOpen() || !GameDatas::yiYuan) return;
    BasePanel::ShowPanel();
    // Hidden before the redraw, because RefreshPanel takes the group's visibility as the sign for
    // list mode.
    xiangQingBk->setVisible(false);
    selectKeShi = enKeShi::NULL_;
    showXiangQingPosition = 0;
    RefreshPanel(AllKeShis());
}

void KeShiPanel::RefreshPanel(const std::vector<enKeShi>& playerkeShis) {
    // The views may still be drawing the old rows in this frame; they go once it is over.
    for (PreKeShiItem* item : keShiGoList)
        item->deleteLater();
    keShiGoList.clear();
    // A department that can't be found is skipped, so the height below is based on the rows made
    // and not on the ids passed in.
    for (enKeShi e : playerkeShis)
        if (const KeShi* k = GameDatas::FindKeShi(e)) keShiGoList.append(new PreKeShiItem(this, *k, this));
    const auto n = static_cast<double>(keShiGoList.size());
    // Each row counts once and the gaps are one fewer: three rows take three heights and two
    // spacings.
    scrollView->setContentHeight(n > 0 ? kItemHeight * n + kItemSpacing * (n - 1) : 0);
    scrollView->setScrollPosition(showXiangQingPosition);
    // In list mode the guide is pointed at the new first row, since the rows of the previous list
    // are already marked for deletion.
    if (!xiangQingBk->visible() && !keShiGoList.isEmpty()) {
        ZhiDaoPanel::SetTarget(enZhiDao::ChaKanKeShi, keShiGoList.front());
        ZhiDaoPanel::SetTarget(enZhiDao::KeShiFanMangDu, keShiGoList.front()->keShiFanMangDuZhiDao);
    }
    emit listChanged();
}

// The group is hidden first so that the redraw runs in list mode, where it also sets the guide
// targets; the scroll position kept on opening is applied again.
void KeShiPanel::CloseXiangQingBk() {
    xiangQingBk->setVisible(false);
    selectKeShi = enKeShi::NULL_;
    RefreshPanel(AllKeShis());
}

// Works as a toggle: with the details open it closes them, whichever department is passed. The
// action handlers below use this to return to a freshly built list after a change.
void KeShiPanel::DoShowXiangQingBk(enKeShi keShi) {
    if (!IsOpen()) return;
    if (xiangQingBk->visible()) {
        CloseXiangQingBk();
        return;
    }
    const KeShi* k = GameDatas::FindKeShi(keShi);
    if (!k) return;
    selectKeShi = keShi;
    xiangQingBk->setVisible(true);
    ceLueButtonText->setLabel(k->isCeLue ? QStringLiteral("策略中") : QStringLiteral("策  略"));
    // Read before the redraw, since the single row shrinks the content. RefreshPanel still applies
    // this position, so the list is scrolled to the top afterwards, while the field keeps the
    // value for closing.
    showXiangQingPosition = scrollView->scrollPosition();
    RefreshPanel({keShi});
    scrollView->ScrollToTop();
    // Running research shows its progress on the button, rounded to two decimals before the
    // conversion: 0.456 becomes 0.46 and reads as 46 percent.
    keYanButtonText->setLabel(
        k->IsKeYan() ? CommonDefine::FloatToString(RoundHalfEvenF(k->GetKeYanJinDu(), 2) * 100.0f) +
                           QStringLiteral("%")
                     : QStringLiteral("科  研"));
    keShiText->setText(CommonDefine::GetEnumDescription(keShi) + QStringLiteral("暂未配备医疗设备！"));
    RefreshKeShiSheBei();
}

// Rebuilds the equipment entries of the selected department. When none is found the old entries
// are still removed and the list stays empty.
void KeShiPanel::RefreshKeShiSheBei() {
    for (PreSheBeiItem* item : sheBeiGoList)
        item->deleteLater();
    sheBeiGoList.clear();
    if (const KeShi* k = GameDatas::FindKeShi(selectKeShi)) {
        // The map holds a list of pieces for each kind, so two pieces of one kind give two
        // entries.
        for (const auto& [id, list] : k->keShiSheBeis)
            for (const auto& s : list) {
                auto* item = new PreSheBeiItem(nullptr, this);
                item->SetSheBeiData(s, false);
                sheBeiGoList.append(item);
            }
    }
    keShiText->setVisible(sheBeiGoList.isEmpty());
    // Integer division that rounds up, done before the conversion to double: with two columns,
    // five pieces give (5 + 1) / 2 = 3 rows.
    const auto rows = static_cast<double>((sheBeiGoList.size() + kSheBeiColumns - 1) / kSheBeiColumns);
    sheBeiScrollView->setContentHeight(rows > 0 ? kSheBeiCellHeight * rows + kSheBeiSpacing * (rows - 1) : 0);
    sheBeiScrollView->ScrollToTop();
    emit sheBeiListChanged();
}

// ---- research ----

void KeShiPanel::OnKeYanButtonClick() {
    ui::ClickScope click(keYanButtonText);
    GameManager::gameManagerInsta->PlayButtonAudio();
    const KeShi* k = SelectedKeShi();
    // Running research ends the click without a question; its button shows the progress instead.
    if (!IsOpen() || !k || k->IsKeYan()) return;
    if (k->keYanDengJi >= GameDatas::maxKeYanDengJi) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("已达到最大科研等级，无法再进行科研！"));
        return;
    }
    const float zheKou = k->GetKeYanZheKou();
    // The discount is mentioned only when there is one: 0.25 adds a note of 25 percent, 0 adds
    // nothing.
    const QString zheKouText =
        zheKou > 0
            ? QStringLiteral("（折扣") + CommonDefine::FloatToString(zheKou * 100.0f) + QStringLiteral("%）")
            : QString();
    const double p = k->GetKeYanChengGongLv();
    QString text =
        QStringLiteral("本次科研将花费<color=#ca8f43>") + CommonDefine::NumberToString(k->GetKeYanHuaFei()) +
        QStringLiteral("元") + zheKouText + QStringLiteral("</color>人民币，为期<color=#ca8f43>") +
        QString::number(k->GetKeYanChiXuShiJian()) + QStringLiteral("天</color>，成功率为<color=#ca8f43>") +
        CommonDefine::DoubleToString(p * 100) +
        QStringLiteral("%</color>（受科室医生的最高教学职称影响），是否委派科研任务？");
    // The threshold is 0.3 as a float, a hair above 0.3: a probability of exactly 0.30 counts as low.
    if (p < static_cast<double>(0.3f))
        text += QStringLiteral(
            "\r\n<color=#ff0000>当前科研几率过低，建议先提升该科室医生的教学职称后再委派科研任务！</"
            "color>");
    // The question carries the department's enum value and not the pointer, so the answer handler
    // looks the department up afresh. Button 0 cancels and button 1 assigns, which is the number
    // OnKeYanSelect tests for.
    Dialog().ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("委  派")}, text,
        [this](const std::any& obj, int id) { OnKeYanSelect(obj, id); }, k->eKeShi);
}

void KeShiPanel::OnKeYanSelect(const std::any& obj, int clickButtonId) {
    // The pointer form of any_cast gives null when the content has another type, and the answer is
    // then ignored. The type stored with the question must therefore stay exactly enKeShi.
    const auto* e = std::any_cast<enKeShi>(&obj);
    KeShi* k = e ? GameDatas::FindKeShi(*e) : nullptr;
    // A project already running is never started or paid for again.
    if (clickButtonId != 1 || !IsOpen() || !k || k->IsKeYan()) return;
    GameDatas::SaveBatch batch;
    // A false result is reported as a lack of funds, and the details stay open so the player can
    // go on from there.
    if (!k->StartKeYan()) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("研发资金不足，无法进行科研！"));
        return;
    }
    // The details are showing at this point, so the call closes them and rebuilds the list with
    // the research under way.
    if (xiangQingBk->visible()) DoShowXiangQingBk(k->eKeShi);
}

// ---- expansion ----

void KeShiPanel::OnKuoJianClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const KeShi* k = SelectedKeShi();
    if (!IsOpen() || !k) return;
    if (!DaoDa(enYiYuanDengJi::YiJiYiDeng)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院等级达到") +
                                         GameDatas::TeShuXinXi(
                                             CommonDefine::GetEnumDescription(enYiYuanDengJi::YiJiYiDeng)) +
                                         QStringLiteral("后开放科室扩建功能。"));
        return;
    }
    if (k->keShiDengJi >= enKeShiDengJi::ShiJieJi) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("该科室已经到达最高级别，无法再扩建！"));
        return;
    }
    // Relies on the levels having consecutive values and on the check above, which has already
    // turned away the highest one.
    const auto next = static_cast<enKeShiDengJi>(ToInt(k->keShiDengJi) + 1);
    QString text = QStringLiteral("配备以下") + GameDatas::TeShuXinXi(QStringLiteral("医疗设备")) +
                   QStringLiteral("可将") + CommonDefine::GetEnumDescription(k->eKeShi) +
                   QStringLiteral("扩建为") + GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(next)) +
                   QStringLiteral(":");
    // Names every required kind and marks those present, so the question tells the player what is
    // still to be bought.
    for (const auto& s : KuoJianSheBeis(*k)) {
        text += GameDatas::lineChar + s->GetSheBeiQuanMing();
        if (k->keShiSheBeis.contains(s->sheBeiId))
            text += QStringLiteral("<color=#78c850> （已配备）</color>");
    }
    text += QStringLiteral("\r\n扩建后维护费用将提升到") +
            GameDatas::TeShuXinXi(CommonDefine::NumberToString(k->GetWeiHuFeiYong(next)) +
                                  QStringLiteral("元/月")) +
            QStringLiteral("，是否立即扩建？");
    // Carries the level along with the department, which lets the answer be checked against the
    // state it was asked about. Button 1 means expand.
    Dialog().ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("扩  建")}, text,
        [this](const std::any& obj, int id) { OnKuoJiaSelect(obj, id); },
        KuoJianWenTi{k->eKeShi, k->keShiDengJi, {}});
}

void KeShiPanel::OnKuoJiaSelect(const std::any& obj, int clickButtonId) {
    const auto* wenTi = std::any_cast<KuoJianWenTi>(&obj);
    KeShi* k = wenTi ? GameDatas::FindKeShi(wenTi->keShi) : nullptr;
    // Asked about one level, so an answer given twice never expands twice.
    if (clickButtonId != 1 || !IsOpen() || !k || k->keShiDengJi != wenTi->dengJi ||
        k->keShiDengJi >= enKeShiDengJi::ShiJieJi)
        return;
    // Worked out at the time of the answer and not of the question. With nothing missing the
    // expansion follows at once; otherwise a second question offers the missing kinds at their
    // list prices.
    const auto queShao = QueShaoSheBeis(*k);
    if (queShao.empty()) {
        KuoJiaKeShi(*k);
        return;
    }
    std::int64_t sum = 0;
    QStringList names;
    for (const auto& s : queShao) {
        sum += s->sheBeiJiaGe;
        names << s->GetSheBeiQuanMing();
    }
    // Here the agreeing button comes first: buying is 0, whereas in the other questions 0 is the
    // refusal. OnZhiJieGouMaiSheBeiSelect tests for 0 accordingly, so the order of the labels must
    // not change alone.
    Dialog().ShowPanel(
        {QStringLiteral("直接购买"), QStringLiteral("需要考虑")},
        QStringLiteral("缺少指定的") + GameDatas::TeShuXinXi(QStringLiteral("医疗设备")) +
            QStringLiteral("，可选择花费") +
            GameDatas::TeShuXinXi(CommonDefine::NumberToString(sum) + QStringLiteral("元")) +
            QStringLiteral("直接购买缺少的医疗设备:\r\n") + names.join(GameDatas::lineChar) +
            GameDatas::lineChar,
        [this](const std::any& o, int id) { OnZhiJieGouMaiSheBeiSelect(o, id); },
        KuoJianWenTi{k->eKeShi, k->keShiDengJi, queShao});
}

void KeShiPanel::OnZhiJieGouMaiSheBeiSelect(const std::any& obj, int clickButtonId) {
    const auto* wenTi = std::any_cast<KuoJianWenTi>(&obj);
    KeShi* k = wenTi ? GameDatas::FindKeShi(wenTi->keShi) : nullptr;
    if (clickButtonId != 0 || !IsOpen() || !k || k->keShiDengJi != wenTi->dengJi) return;
    // Only what is still missing is paid for, so the purchase is never made twice.
    if (Ids(QueShaoSheBeis(*k)) != Ids(wenTi->queShao)) return;
    std::int64_t sum = 0;
    for (const auto& s : wenTi->queShao)
        sum += s->sheBeiJiaGe;
    GameDatas::SaveBatch batch;
    // The price is taken as a negative change of the funds, and a refusal ends the purchase before
    // any equipment is added.
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-sum,
                                                            enTongGuanTongJiZiJinType::kuoJianFeiYong)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法直接购买！"));
        return;
    }
    for (const auto& s : wenTi->queShao)
        k->AddSheBei(*s);
    RefreshKeShiSheBei();
    // Buying does not itself raise the level. The expansion question is asked again, now with the
    // bought kinds marked as present, and agreeing to it leads straight to KuoJiaKeShi.
    OnKuoJianClick();
}

// Raises the level by one without any checks or charge of its own. OnKuoJiaSelect has made sure
// before that the department is below the highest level and lacks no required kind.
void KeShiPanel::KuoJiaKeShi(KeShi& keShi) {
    GameDatas::SaveBatch batch;
    keShi.keShiDengJi = static_cast<enKeShiDengJi>(ToInt(keShi.keShiDengJi) + 1);
    GameDatas::SavePlayerKeShiData();
    Dialog().ShowPanel(kQueDing,
                       QStringLiteral("成功将") + CommonDefine::GetEnumDescription(keShi.eKeShi) +
                           QStringLiteral("提升为") +
                           GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(keShi.keShiDengJi) +
                                                 QStringLiteral("科室")) +
                           QStringLiteral("，科室名声大幅增加，大量病人慕名而来，其中不乏重症病人！"));
    // Closes the details if they are showing, so the player sees the list rebuilt with the new
    // level.
    if (xiangQingBk->visible()) DoShowXiangQingBk(keShi.eKeShi);
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
}

// ---- admission strategy ----

void KeShiPanel::OnJieZhenCeLueButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const KeShi* k = SelectedKeShi();
    // A department that already has its strategy asks nothing.
    if (!IsOpen() || !k || k->isCeLue) return;
    if (!DaoDa(GameDatas::keShiCeLueStartYiYuanDengJi)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院等级达到") +
                                         GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(
                                             GameDatas::keShiCeLueStartYiYuanDengJi)) +
                                         QStringLiteral("后才可研发科室策略。"));
        return;
    }
    // Again only the enum value travels with the question, for a fresh lookup when the answer
    // comes. Button 0 is the refusal.
    Dialog().ShowPanel(
        {QStringLiteral("取  消"), QStringLiteral("研  发")},
        QStringLiteral("研发科室接诊策略需花费") +
            GameDatas::TeShuXinXi(CommonDefine::NumberToString(GameDatas::GetYanFaCeLueHuaFei()) +
                                  QStringLiteral("元")) +
            QStringLiteral(
                "人民币，研发后科室将根据医生的临床职称合理安排不同级别疾病的病人，是否立即研发？"),
        [this](const std::any& obj, int id) { OnJiHuoCeLueSelect(obj, id); }, k->eKeShi);
}

void KeShiPanel::OnJiHuoCeLueSelect(const std::any& obj, int clickButtonId) {
    const auto* e = std::any_cast<enKeShi>(&obj);
    KeShi* k = e ? GameDatas::FindKeShi(*e) : nullptr;
    // A strategy already bought is never paid for again.
    if (clickButtonId == 0 || !IsOpen() || !k || k->isCeLue) return;
    GameDatas::SaveBatch batch;
    // The cost is asked for again here instead of being carried over from the question. The
    // strategy is switched on and saved only after the payment has gone through.
    if (!GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-GameDatas::GetYanFaCeLueHuaFei(),
                                                            enTongGuanTongJiZiJinType::ceLueFeiYong)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法研发科室接诊策略！"));
        return;
    }
    k->isCeLue = true;
    GameDatas::SavePlayerKeShiData();
    // With the details open this closes them, and the rows are rebuilt after isCeLue has been set.
    if (xiangQingBk->visible()) DoShowXiangQingBk(k->eKeShi);
    Dialog().ShowPanel(kQueDing, GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(k->eKeShi)) +
                                     QStringLiteral("接诊策略研发成功！"));
    GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
}

}  // namespace jcyl
