#include "operations/CaiGouPanel.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/MovePromptPanel.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"
#include "operations/GongNengFanHui.h"
#include "operations/PreSheBeiItem.h"
#include "screens/KeShiYeQianManager.h"

namespace jcyl {

namespace {

const QStringList kQueDing{QStringLiteral("确  定")};

}  // namespace

CaiGouPanel::CaiGouPanel(QObject* parent)
    : BasePanel(parent),
      caiGouTitleText(new ui::Text(this)),
      scrollView(new ui::ScrollView(this)),
      gridLayoutGroup(new ui::Grid(this)),
      keShiYeQianManager(new KeShiYeQianManager(this)),
      heiShiShuaXinTiShiGo(new ui::Group(this)),
      heiShiShuaXinTiShiText(new ui::Text(this)) {
    caiGouTitleText->setFontSize(52);
    caiGouTitleText->setColor(QColor(0xf6, 0xdc, 0x9c));
    gridLayoutGroup->setCellWidth(kCellWidth);
    gridLayoutGroup->setCellHeight(kCellHeight);
    gridLayoutGroup->setSpacingX(kSpacing);
    gridLayoutGroup->setSpacingY(kSpacing);
    heiShiShuaXinTiShiText->setFontSize(30);
    heiShiShuaXinTiShiText->setText(
        QStringLiteral("<color=#ca8f43>黑市商品每年6月1日、12月1日刷新，"
                       "商人携款潜逃后立即刷新</color>"));
    heiShiShuaXinTiShiGo->setVisible(false);
}

CaiGouPanel::~CaiGouPanel() = default;

QList<QObject*> CaiGouPanel::SheBeiList() const {
    QList<QObject*> list;
    for (PreSheBeiItem* item : sheBeiList)
        list.append(item);
    return list;
}

void CaiGouPanel::ShowPanel(enCaiGouType type) {
    if (IsOpen() || !GameDatas::yiYuan) return;
    // Opening the black market for the first time draws and stores its selection.
    GameDatas::SaveBatch batch;
    caiGouType = type;
    BasePanel::ShowPanel();
    caiGouTitleText->setText(CommonDefine::GetEnumDescription(type));
    scrollView->ScrollToTop();
    heiShiShuaXinTiShiGo->setVisible(type == enCaiGouType::HeiShiCaiGou);
    currentAllSheBeiList.clear();
    if (type == enCaiGouType::ZhengGuiCaiGou) {
        for (const auto& [id, sheBei] : GameDatas::sheBeiDatas)
            currentAllSheBeiList.push_back(sheBei);
    } else {
        currentAllSheBeiList = GameDatas::ReadHeiShiLieBiao();
    }
    // The offers are in place before the tab bar selects its tab, which lists them.
    std::vector<enKeShi> keShiList;
    for (const auto& entry : GameDatas::yiYuan->playerkeShis)
        keShiList.push_back(entry.first);
    keShiYeQianManager->SetYeQianData(
        enKeShiYeQianType::CaiGou, [this] { DoKeShiYeQianClick(); }, keShiList);
    keShiYeQianManager->RefreshKeShiYeQian(enKeShi::NULL_);
}

std::vector<std::shared_ptr<SheBeiData>> CaiGouPanel::GetKeShiSheBeiList(
    const std::vector<std::shared_ptr<SheBeiData>>& allSheBeiList, enKeShi eKeShi) {
    std::vector<std::shared_ptr<SheBeiData>> list;
    for (const auto& s : allSheBeiList)
        if (s->eKeShi == eKeShi) list.push_back(s);
    const KeShi* keShi = GameDatas::FindKeShi(eKeShi);
    auto installed = [keShi](const SheBeiData& s) {
        return keShi && keShi->keShiSheBeis.contains(s.sheBeiId);
    };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return std::pair(installed(*a), a->sheBeiId) < std::pair(installed(*b), b->sheBeiId);
    });
    return list;
}

void CaiGouPanel::ReRefreshSheBei() {
    RefreshSheBei(GetKeShiSheBeiList(currentAllSheBeiList, keShiYeQianManager->CurrentKeShi()));
}

void CaiGouPanel::RefreshSheBei(const std::vector<std::shared_ptr<SheBeiData>>& sheBeiDataList) {
    // The views may still be drawing the old items in this frame; they go once it is over.
    for (PreSheBeiItem* item : sheBeiList)
        item->deleteLater();
    sheBeiList.clear();
    for (const auto& s : sheBeiDataList) {
        auto* item = new PreSheBeiItem(this, this);
        item->SetSheBeiData(s, true);
        sheBeiList.append(item);
    }
    const auto rows = static_cast<double>((sheBeiList.size() + kColumns - 1) / kColumns);
    scrollView->setContentHeight(rows > 0 ? kCellHeight * rows + kSpacing * (rows - 1) : 0);
    emit sheBeiListChanged();
}

void CaiGouPanel::DoKeShiYeQianClick() {
    scrollView->ScrollToTop();
    ReRefreshSheBei();
}

void CaiGouPanel::OnBackButtonClick() {
    GongNengFanHui(*this);
}

void CaiGouPanel::DoBuySheBei(const std::shared_ptr<SheBeiData>& sheBeiData) {
    // Only an offer still on the open screen can be bought; a black-market offer only once.
    if (!IsOpen() || std::find(currentAllSheBeiList.begin(), currentAllSheBeiList.end(), sheBeiData) ==
                         currentAllSheBeiList.end())
        return;
    KeShi* keShi = GameDatas::FindKeShi(sheBeiData->eKeShi);
    if (!keShi) return;
    GameManager* gm = GameManager::gameManagerInsta;
    GameDatas::SaveBatch batch;
    if (!gm->DoChangeYiYuanZiJin(-sheBeiData->sheBeiJiaGe, enTongGuanTongJiZiJinType::kuoJianFeiYong)) {
        gm->selectPanel->ShowPanel(kQueDing, QStringLiteral("医院资金不足，无法完成购买！"));
        return;
    }
    const QString chengGong =
        QStringLiteral("成功购买") + EnumDisplayName(sheBeiData->sheBeiJiBie) + sheBeiData->sheBeiName;
    if (caiGouType == enCaiGouType::ZhengGuiCaiGou) {
        keShi->AddSheBei(*sheBeiData);
        gm->movePromptPanel->ShowQueRen(chengGong);
    } else {
        auto muBan = GameDatas::sheBeiDatas.find(sheBeiData->sheBeiId);
        const float listPrice =
            muBan != GameDatas::sheBeiDatas.end() ? static_cast<float>(muBan->second->sheBeiJiaGe) : 0.0f;
        const float ratio = listPrice > 0 ? static_cast<float>(sheBeiData->sheBeiJiaGe) / listPrice : 1.0f;
        if (CommonDefine::RandomHit(GameDatas::GetHeiShiBeiPianGaiLv(ratio))) {
            gm->selectPanel->ShowPanel(
                kQueDing,
                QStringLiteral(
                    "院长大人，黑市商人收了我们的钱跑了！\r\n<color=#ff0000>（特殊事件：在黑市购买医疗设备有"
                    "概率遇到商人携款潜逃，设备价格越低携款潜逃的概率越高！出现携款潜逃事件后，"
                    "黑市自动刷新一次）</color>"));
            currentAllSheBeiList = GameDatas::RefreshHeiShiLieBiao();
        } else {
            std::erase(currentAllSheBeiList, sheBeiData);
            GameDatas::SaveHeiShiLieBiao(currentAllSheBeiList);
            keShi->AddSheBei(*sheBeiData);
            gm->movePromptPanel->ShowQueRen(chengGong);
        }
    }
    ReRefreshSheBei();
}

}  // namespace jcyl
