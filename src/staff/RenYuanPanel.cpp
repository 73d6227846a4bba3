#include "staff/RenYuanPanel.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/XueLiLinChuangData.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "operations/JiShuYanJiuPanel.h"
#include "screens/KeShiYeQianManager.h"
#include "screens/ZhiDaoPanel.h"
#include "staff/PreRenYuanItem.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};
// The order matters: callbacks receive the index of the pressed button, so 0 cancels and 1
// confirms.
const QStringList kQueRen{QStringLiteral("取  消"), QStringLiteral("确  认")};

// A share of the exam index in whole percent, so that it never passes 100 with the index he has.
int KaoShiZhiShuZengJia(int g, double p) {
    // With an index of 0.85 a gain of 30 is cut to 15, while a gain of 10 stays 10. The caller
    // asks only for indexes below 1, so the result is not negative; 0.996 rounds to 100 and leaves
    // 0.
    const int youZhiShu = static_cast<int>(RoundToInt64(p * 100));
    return g + youZhiShu > 100 ? 100 - youZhiShu : g;
}

}  // namespace

RenYuanPanel::RenYuanPanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      keShiYeQianManager(new KeShiYeQianManager(this)),
      scrollView(new ui::ScrollView(this)),
      xiangQingBk(new ui::Group(this)),
      jiBingDengJiText(new ui::Text(this)),
      bingRenShuLiangText(new ui::Text(this)),
      zhiYuLvText(new ui::Text(this)),
      jieZhenButtonText(new ui::Button(this)),
      jieGuButton(new ui::Button(this)),
      peiYangButton(new ui::Button(this)),
      bingRenBiaoTiText(new ui::Text(this)),
      zhiYuLvBiaoTiText(new ui::Text(this)),
      yanJiuYuanTiShiText(new ui::Text(this)) {
    jieGuButton->setLabel(QStringLiteral("解  雇"));
    peiYangButton->setLabel(QStringLiteral("培  养"));
    bingRenBiaoTiText->setText(QStringLiteral("今日病人"));
    zhiYuLvBiaoTiText->setText(QStringLiteral("治愈率"));
    for (ui::Text* t : {bingRenBiaoTiText, zhiYuLvBiaoTiText}) {
        t->setFontSize(34);
        t->setBold(true);
        t->setColor(QColor(0xca, 0x8f, 0x43));
    }
    titleText->setFontSize(52);
    titleText->setBold(true);
    xiangQingBk->setVisible(false);
    // One line per disease level. DoShowXiangQingBk builds the patient and cure rate columns in
    // the same order with the same separator, so the three texts line up.
    QStringList dengJi;
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level)
        dengJi << QString::number(level) + QStringLiteral("级疾病");
    for (ui::Text* t : {jiBingDengJiText, bingRenShuLiangText, zhiYuLvText})
        t->setFontSize(34);
    jiBingDengJiText->setText(dengJi.join(GameDatas::lineChar));
    jiBingDengJiText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    yanJiuYuanTiShiText->setFontSize(40);
    yanJiuYuanTiShiText->setVisible(false);
    // A closed panel reports NULL_, which is also the value of the plain viewing mode.
    KeShiYeQianManager::renYuanPanelOpenType = [this] {
        return IsOpen() ? openType : enOpenRenYuanPanelType::NULL_;
    };
}

RenYuanPanel::~RenYuanPanel() {
    // The hook is static and captures this panel, so it has to be cleared before the panel is
    // gone.
    KeShiYeQianManager::renYuanPanelOpenType = nullptr;
}

// Returns a separate list of shared pointers, empty when there is no hospital, so sorting or
// filtering it leaves the player's own map untouched.
std::vector<std::shared_ptr<YiSheng>> RenYuanPanel::AllYiShengs() {
    std::vector<std::shared_ptr<YiSheng>> list;
    if (GameDatas::yiYuan)
        for (const auto& entry : GameDatas::yiYuan->playerYiShengs)
            list.push_back(entry.second);
    return list;
}

// Pays one monthly salary for each year since hiring plus one more. The hiring age comes from the
// entry of the same id in GameDatas::yiShengs, or from the doctor himself if there is none. Hired
// at 30, now 33 and earning 8000, he costs 8000 * (33 - 30 + 1) = 32000.
std::int64_t RenYuanPanel::GetJieGuPeiChangJin(const YiSheng& yiSheng) {
    auto muBan = GameDatas::yiShengs.find(yiSheng.ysId);
    const int ruZhiNianLing =
        muBan != GameDatas::yiShengs.end() ? muBan->second->renYuanAge : yiSheng.renYuanAge;
    return yiSheng.GetYiShengXinZi() * (yiSheng.GetAge() - ruZhiNianLing + 1);
}

void RenYuanPanel::ShowPanel(enOpenRenYuanPanelType type, enKeShi keShi) {
    BasePanel::ShowPanel();
    // Set before the tabs are filled, because sorting, filtering and the tap handler all depend on
    // it.
    openType = type;
    zhiDingKeShi = keShi;
    emit openTypeChanged();
    std::vector<enKeShi> keShiList;
    // A given department gets the only tab. Otherwise there are seven departments, plus a NULL_
    // tab for doctors who are not on duty; the teacher's chooser leaves that one out because it
    // lists doctors by department whether on duty or not.
    if (keShi != enKeShi::NULL_) {
        keShiList.push_back(keShi);
    } else {
        for (int k = 1; k <= 7; ++k)
            keShiList.push_back(static_cast<enKeShi>(k));
        if (type != enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng) keShiList.push_back(enKeShi::NULL_);
    }
    titleText->setText(CommonDefine::GetEnumDescription(type));
    showXiangQingPosition = 0;
    xiangQingBk->setVisible(false);
    selectYiSheng.reset();
    keShiYeQianManager->SetYeQianData(
        enKeShiYeQianType::RenYuan, [this] { DoKeShiYeQianClick(); }, keShiList);
    RefreshYeQian();
}

void RenYuanPanel::RefreshYeQian() {
    keShiYeQianManager->RefreshKeShiYeQian(zhiDingKeShi);
    // The teacher's chooser has no tab of the idle, which the bar may have kept from an earlier opening.
    if (!keShiYeQianManager->currentSelectYeQian && !keShiYeQianManager->keShiYeQianGoList.isEmpty())
        keShiYeQianManager->RefreshKeShiYeQian(keShiYeQianManager->keShiList.front());
}

void RenYuanPanel::DoKeShiYeQianClick() {
    // Cleared before the rebuild, because RefreshPanel scrolls to this position and a new tab
    // should start at the top.
    showXiangQingPosition = 0;
    RefreshPanel(AllYiShengs());
    xiangQingBk->setVisible(false);
    selectYiSheng.reset();
}

// Rebuilds the rows from the given doctors: sorts them for the current mode, keeps those of the
// current tab, then updates the hint, the scroll range and the signal to QML. The detail view uses
// it too, with a list of one.
void RenYuanPanel::RefreshPanel(const std::vector<std::shared_ptr<YiSheng>>& playerYiShengs) {
    // Deletion is deferred because a rebuild can start inside a row's own click handler, through
    // DoRenYuanClick and DoShowXiangQingBk; deleting at once would destroy the object whose method
    // is still running.
    for (PreRenYuanItem* item : renYuanGoList)
        item->deleteLater();
    renYuanGoList.clear();

    std::vector<std::shared_ptr<YiSheng>> list = playerYiShengs;
    // Builds a descending comparison from a function that returns a tuple of keys. A later key
    // decides only when all earlier ones are equal, and the stable sort keeps full ties in their
    // incoming order.
    auto byKeys = [](auto keys) {
        return [keys](const std::shared_ptr<YiSheng>& a, const std::shared_ptr<YiSheng>& b) {
            return keys(*a) > keys(*b);
        };
    };
    switch (openType) {
        case enOpenRenYuanPanelType::RenMingYanJiuYuan:
            JiShuYanJiuPanel::SortYiShengList(list);
            break;
        case enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng:
            // For teaching, the teaching title leads; the default order below puts the clinical
            // title first. Of two doctors with equal teaching titles, the one with the higher
            // education comes first.
            std::stable_sort(list.begin(), list.end(), byKeys([](const YiSheng& y) {
                                 return std::tuple(y.jiaoXueZhiCheng, y.xueLi, y.linChuangZhiCheng,
                                                   y.GetGongZuoNianXian());
                             }));
            break;
        default:
            std::stable_sort(list.begin(), list.end(), byKeys([](const YiSheng& y) {
                                 return std::tuple(y.linChuangZhiCheng, y.xueLi, y.jiaoXueZhiCheng,
                                                   y.GetGongZuoNianXian());
                             }));
            break;
    }

    const enKeShi tab = keShiYeQianManager->CurrentKeShi();
    for (const auto& y : list) {
        if (openType == enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng) {
            if (y->ekeShi != tab) continue;
        } else {
            // A doctor off duty appears under the NULL_ tab whatever his department is.
            if ((y->isZuoZhen ? y->ekeShi : enKeShi::NULL_) != tab) continue;
            // Leaves out doctors who are researchers already and those whose education has no
            // entry in the research discount table.
            if (openType == enOpenRenYuanPanelType::RenMingYanJiuYuan &&
                (y->isYanJiuYuan || !GameDatas::xueLiKeYanHuaFeiZheKous.contains(y->xueLi)))
                continue;
        }
        auto* item = new PreRenYuanItem(this, this);
        item->SetYiShengData(y);
        renYuanGoList.append(item);
    }

    // Hidden first on each rebuild, so the hint of an earlier tab or mode does not linger.
    yanJiuYuanTiShiText->setVisible(false);
    if (openType == enOpenRenYuanPanelType::RenMingYanJiuYuan && renYuanGoList.isEmpty()) {
        yanJiuYuanTiShiText->setText(
            QStringLiteral("<color=#ff0000>无符合研究员条件的医生\r\n< 需要医生学历为本科及以上 ></color> "));
        yanJiuYuanTiShiText->setVisible(true);
    }
    const double n = static_cast<double>(renYuanGoList.size());
    // There is one gap fewer than rows: three rows take three heights and two gaps. The empty list
    // is handled apart, as the formula would give a negative height.
    scrollView->setContentHeight(n > 0 ? kItemHeight * n + kItemSpacing * (n - 1) : 0);
    scrollView->setScrollPosition(showXiangQingPosition);
    // Renewed with each non-empty list, since the row handed over before is about to be deleted.
    if (!renYuanGoList.isEmpty())
        ZhiDaoPanel::SetTarget(enZhiDao::ChaKanMenZhenYiSheng, renYuanGoList.front()->renYuanBkGo);
    emit listChanged();
}

void RenYuanPanel::DoRenYuanClick(const std::shared_ptr<YiSheng>& yiSheng) {
    if (!IsOpen() || !yiSheng) return;
    switch (openType) {
        case enOpenRenYuanPanelType::NULL_:
            DoShowXiangQingBk(yiSheng);
            return;
        case enOpenRenYuanPanelType::RenMingYanJiuYuan:
            Dialog().ShowPanel(kQueRen,
                               QStringLiteral("任命<color=#ca8f43>") + yiSheng->renYuanName +
                                   QStringLiteral("</color>医生为研究员后，其工作强度<color=#ca8f43>+") +
                                   QString::number(GameDatas::YanJiuYuanAddGongZuoQiangDu) +
                                   QStringLiteral("</"
                                                  "color>，是否确认任命？\r\n<color=#93f279>"
                                                  "任命研究员可降低科室科研费用、提升疾病治愈收益，"
                                                  "医生的学历影响科研费用降低比例和治愈收益提升比例，医生的教"
                                                  "学职称影响降低的科研等级上限，"
                                                  "医生的临床职称影响提升收益的疾病等级上限</color>"),
                               [this, yiSheng](const std::any&, int id) {
                                   // Appointed once, and only while the chooser that asked is open.
                                   if (id != 1 || !IsOpen() ||
                                       openType != enOpenRenYuanPanelType::RenMingYanJiuYuan ||
                                       yiSheng->isYanJiuYuan ||
                                       !GameDatas::xueLiKeYanHuaFeiZheKous.contains(yiSheng->xueLi) ||
                                       !GameDatas::yiYuan->playerYiShengs.contains(yiSheng->ysId))
                                       return;
                                   // Groups the saves made from here to the end of the callback.
                                   GameDatas::SaveBatch batch;
                                   yiSheng->isYanJiuYuan = true;
                                   GameDatas::SaveYanJiuYuan();
                                   GameManager::gameManagerInsta->MainPanel().RefreshRenWuJiangLi();
                                   // Both research screen hooks are optional and are tested before
                                   // the call.
                                   if (refreshJiShuYanJiuYeQian) refreshJiShuYanJiuYeQian();
                                   // Leaves by the same way as the back button, which in this mode
                                   // also brings the research screen up again.
                                   OnBackButtonClick();
                               });
            return;
        case enOpenRenYuanPanelType::XuanZheJiaoXueYiSheng:
            // Doctors who are teaching stay in the list, so they are turned away here instead of
            // being filtered out.
            if (yiSheng->IsJiaoXue()) {
                Dialog().ShowPanel(
                    kQueDing,
                    QStringLiteral("<color=#ff0000>该医生当前正处于教学状态，无法重复承担任务！</color>"));
                return;
            }
            Dialog().ShowPanel(
                kQueRen,
                QStringLiteral("选择<color=#ca8f43>") + yiSheng->renYuanName +
                    QStringLiteral("</color>医生承担本次教学任务，在教学期间其工作强度<color=#ca8f43>+") +
                    QString::number(GameDatas::JiaoXueGongZuoQiangDu) +
                    QStringLiteral("</color>，是否确认选择？\r\n"),
                [this, yiSheng](const std::any&, int id) {
                    if (id != 1) return;
                    GameDatas::SaveBatch batch;
                    yiSheng->DoJiaoXue();
                    Dialog().ShowPanel(kQueDing, QStringLiteral("成功安排该批医学生进入本院学习！"));
                    OnBackButtonClick();
                });
            return;
    }
}

// Works as a toggle. While the details are visible the list holds just the chosen doctor, so
// another tap hides them and restores the full list at the remembered scroll position.
void RenYuanPanel::DoShowXiangQingBk(const std::shared_ptr<YiSheng>& yiSheng) {
    if (xiangQingBk->visible() || !yiSheng) {
        xiangQingBk->setVisible(false);
        selectYiSheng.reset();
        RefreshPanel(AllYiShengs());
        return;
    }
    selectYiSheng = yiSheng;
    xiangQingBk->setVisible(true);
    // Has to be read before the list shrinks to one row, or the place in the full list would be
    // lost.
    showXiangQingPosition = scrollView->scrollPosition();
    RefreshPanel({yiSheng});
    // RefreshPanel has just applied the remembered position, which belongs to the full list, so
    // the single row is brought back into view.
    scrollView->ScrollToTop();
    QStringList bingRen, zhiYuLv;
    // A level without an entry counts as 0 patients and a rate of 0. Rates are stored as shares,
    // so 0.85 is shown as 85 percent.
    for (int level = 1; level <= GameDatas::maxJiBingDengJi; ++level) {
        auto n = yiSheng->zhiLiaoBingRenDatas.find(level);
        bingRen << QString::number(n != yiSheng->zhiLiaoBingRenDatas.end() ? n->second : 0) +
                       QStringLiteral("人");
        auto r = yiSheng->zhiYuLvs.find(level);
        zhiYuLv << CommonDefine::FloatToString((r != yiSheng->zhiYuLvs.end() ? r->second : 0.0f) * 100.0f) +
                       QStringLiteral("%");
    }
    bingRenShuLiangText->setText(bingRen.join(GameDatas::lineChar));
    zhiYuLvText->setText(zhiYuLv.join(GameDatas::lineChar));
    jieZhenButtonText->setLabel(yiSheng->isZuoZhen ? QStringLiteral("下  诊") : QStringLiteral("坐  诊"));
}

void RenYuanPanel::OnJieZhenButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const std::shared_ptr<YiSheng> yiSheng = selectYiSheng;
    if (!IsOpen() || !yiSheng) return;
    xiangQingBk->setVisible(false);
    selectYiSheng.reset();
    GameDatas::SaveBatch batch;
    yiSheng->isZuoZhen = !yiSheng->isZuoZhen;
    GameDatas::SavePlayerYiShengData();
    RefreshYeQian();
    // He leaves the tab the director is looking at: say where he went.
    GameManager::gameManagerInsta->movePromptPanel->ShowQueRen(
        yiSheng->renYuanName + (yiSheng->isZuoZhen ? QStringLiteral("医生开始坐诊")
                                                   : QStringLiteral("医生已下诊，可在“空闲”中找到")));
}

void RenYuanPanel::OnJieGuButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const std::shared_ptr<YiSheng> yiSheng = selectYiSheng;
    if (!IsOpen() || !yiSheng) return;
    // The amount is fixed here and travels with the dialog, so the sum charged on confirmation is
    // the sum that was shown.
    const std::int64_t peiChang = GetJieGuPeiChangJin(*yiSheng);
    Dialog().ShowPanel(
        kQueRen,
        QStringLiteral("解雇该名医生需要支付<color=#ca8f43>") + CommonDefine::NumberToString(peiChang) +
            QStringLiteral("元</color>赔偿金（N+1制度），是否确认解雇？"),
        [this](const std::any& obj, int id) { DoJieGuSelect(obj, id); }, peiChang);
}

// Acts on the doctor selected when the answer arrives; if the selection has been cleared by then,
// nothing happens. The cast yields null unless the value is exactly a std::int64_t, so the type
// passed by OnJieGuButtonClick must stay the same.
void RenYuanPanel::DoJieGuSelect(const std::any& obj, int clickButtonId) {
    const std::shared_ptr<YiSheng> yiSheng = selectYiSheng;
    const auto* peiChang = std::any_cast<std::int64_t>(&obj);
    if (clickButtonId != 1 || !yiSheng || !peiChang) return;
    GameManager* gm = GameManager::gameManagerInsta;
    // The compensation and the doctor's leaving (four keys) are one save.
    GameDatas::SaveBatch batch;
    // The charge comes first: if it is refused, the doctor stays and only a message appears.
    if (!gm->DoChangeYiYuanZiJin(-*peiChang, enTongGuanTongJiZiJinType::jieGuFeiYong)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足以支付赔偿金，无法解雇员工！"));
        return;
    }
    GameDatas::RemovePlayerYiSheng(yiSheng);
    RefreshYeQian();
}

// Goes through the reasons to refuse one after another, each with its own message: hospital grade,
// a training under way, the count per doctor, the number trained at once, and a full exam index.
// Only then does it build the offer; the training itself starts in OnPeiYangSelect.
void RenYuanPanel::OnPeiYangButtonClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    const std::shared_ptr<YiSheng> y = selectYiSheng;
    if (!IsOpen() || !y || !GameDatas::yiYuan) return;
    const enYiYuanDengJi dengJi = GameDatas::yiYuan->yiYuanDengJi;
    const QString name = y->renYuanName;

    if (dengJi < GameDatas::peiYangStartYiYuanDengJi) {
        Dialog().ShowPanel(
            kQueDing,
            GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(GameDatas::peiYangStartYiYuanDengJi)) +
                QStringLiteral("后才可对医生进行专项培养！"));
        return;
    }
    if (y->IsPeiYang()) {
        Dialog().ShowPanel(
            kQueDing,
            GameDatas::TeShuXinXi(name + QStringLiteral("医生")) + QStringLiteral("已处于") +
                GameDatas::TeShuXinXi(y->isYiJianPeiYang ? QStringLiteral("一键培养")
                                                         : QStringLiteral("培养")) +
                QStringLiteral("状态，") + QStringLiteral("剩余") +
                GameDatas::TeShuXinXi(QString::number(y->GetPeiYangShengYuShiJian()) + QStringLiteral("天")) +
                QStringLiteral("。"));
        return;
    }
    // With a maximum of 10, a doctor trained 9 times may go once more and one trained 10 times is
    // refused.
    if (y->peiYangCiShu > GameDatas::maxPeiYangCiShu - 1) {
        Dialog().ShowPanel(kQueDing, name + QStringLiteral("医生可培养次数已满，无法再进行培养！"));
        return;
    }
    // Serves both as the numbered list in the message and as the count of doctors in training.
    QStringList peiYangZhong;
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs) {
        const YiSheng& p = *entry.second;
        if (!p.IsPeiYang()) continue;
        peiYangZhong << QString::number(peiYangZhong.size() + 1) + QStringLiteral("、") +
                            GameDatas::TeShuXinXi(CommonDefine::GetEnumDescription(p.ekeShi)) +
                            QStringLiteral("的") +
                            GameDatas::TeShuXinXi(p.renYuanName +
                                                  CommonDefine::GetEnumDescription(p.linChuangZhiCheng)) +
                            QStringLiteral("剩余时间: ") +
                            GameDatas::TeShuXinXi(QString::number(p.GetPeiYangShengYuShiJian()) +
                                                  QStringLiteral("天")) +
                            QStringLiteral("。");
    }
    if (peiYangZhong.size() >= GameDatas::PeiYangYiShengMaxCount) {
        Dialog().ShowPanel(kQueDing,
                           QStringLiteral("同时培养的医生数量不能超过") +
                               GameDatas::TeShuXinXi(QString::number(GameDatas::PeiYangYiShengMaxCount) +
                                                     QStringLiteral("名")) +
                               QStringLiteral("，以下为当前正在培养的医生信息: \r\n") +
                               peiYangZhong.join(GameDatas::lineChar));
        return;
    }
    const XueLiLinChuangData* kaoShi = y->GetXueLiLinChuangData();
    // Without exam data the index counts as 0, so the check for a full index lets the doctor
    // through.
    const double p = kaoShi ? kaoShi->GetShengJiGaiLv(*y, false) : 0.0;
    const bool isZhuRen = y->linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi;
    // A ZhuRenYiShi is exempt because his training raises the base cure rate, not the exam index.
    if (p >= 1.0 && !isZhuRen) {
        Dialog().ShowPanel(kQueDing, GameDatas::TeShuXinXi(name + QStringLiteral("医生")) +
                                         QStringLiteral("考试指数已满，无需培养！"));
        return;
    }

    const std::int64_t c = y->GetPeiYangHuaFei();
    const int t = y->GetPeiYangTianShu();
    const int a = static_cast<int>(RoundToInt64((kaoShi ? kaoShi->peiYangAddShengJiGaiLv : 0.0) * 100));
    const bool yiJian = dengJi >= GameDatas::yiJianPeiYangStartYiYuanDengJi;
    auto xiaoGuo = [&](int g) {
        return isZhuRen ? QStringLiteral("本次培养可永久提升该医生对所有疾病的基础治愈率。")
                        : QStringLiteral("本次培养可增加") +
                              GameDatas::TeShuXinXi(QString::number(KaoShiZhiShuZengJia(g, p)) +
                                                    QStringLiteral("%考试指数")) +
                              QStringLiteral("。");
    };
    // The sentence begins with a closing colour tag, so whatever stands before it must have opened
    // one, even when there is no caption between them.
    auto peiYangJuZi = [&](std::int64_t huaFei, int tianShu) {
        return QStringLiteral("</color>花费") +
               GameDatas::TeShuXinXi(CommonDefine::NumberToString(huaFei) + QStringLiteral("元")) +
               QStringLiteral("人民币对") + GameDatas::TeShuXinXi(name + QStringLiteral("医生")) +
               QStringLiteral("进行一次为期") +
               GameDatas::TeShuXinXi(QString::number(tianShu) + QStringLiteral("天")) +
               QStringLiteral("的专项培养，");
    };
    QString text = GameDatas::TeShuXinXiColor + (yiJian ? QStringLiteral("单次培养：") : QString()) +
                   peiYangJuZi(c, t) + xiaoGuo(a);
    QStringList buttons{QStringLiteral("取  消"), QStringLiteral("培  养")};
    if (yiJian) {
        // Cost, days and gain all grow with the number of trainings offered. Three trainings at
        // 10000, 30 days and 5 percent make 30000, 90 days and 15 percent; with an index of 0.9
        // the text promises only the remaining 10.
        const int k = y->GetKePeiYanCiShu();
        text += QStringLiteral("\r\n<color=#ca8f43>一键培养：") + peiYangJuZi(c * k, k * t) + xiaoGuo(k * a);
        // The single training keeps index 1 with two buttons or three, so OnPeiYangSelect can take
        // 2 as the request for all trainings at once.
        buttons = {QStringLiteral("取  消"), QStringLiteral("单次培养"), QStringLiteral("一键培养")};
    }
    // The doctor is passed along as the dialog's value, so the answer applies to him whatever is
    // selected by then.
    Dialog().ShowPanel(
        buttons, text, [this](const std::any& obj, int id) { OnPeiYangSelect(obj, id); }, y);
}

void RenYuanPanel::OnPeiYangSelect(const std::any& obj, int clickButtonId) {
    const auto* y = std::any_cast<std::shared_ptr<YiSheng>>(&obj);
    if (clickButtonId == 0 || !y || !*y) return;
    // The fee and the training's start are one save.
    GameDatas::SaveBatch batch;
    // A false result is reported as lack of money, and the detail view stays open with its
    // selection.
    if (!(*y)->PeiYang(clickButtonId == 2)) {
        Dialog().ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法进行培养！"));
        return;
    }
    xiangQingBk->setVisible(false);
    selectYiSheng.reset();
    RefreshPanel(AllYiShengs());
}

void RenYuanPanel::OnBackButtonClick() {
    ui::ClickScope click(backButton);
    // Read before the base class handles the click, so that a press on a panel already closed does
    // not bring up the research screen.
    const bool wasOpen = IsOpen();
    BasePanel::OnBackButtonClick();
    if (wasOpen && openType == enOpenRenYuanPanelType::RenMingYanJiuYuan && showJiShuYanJiuPanel)
        showJiShuYanJiuPanel();
}

QList<QObject*> RenYuanPanel::RenYuanGoList() const {
    QList<QObject*> list;
    for (PreRenYuanItem* item : renYuanGoList)
        list.append(item);
    return list;
}

}  // namespace jcyl
