// The yearly equipment check on 6/10: the items at or past their class's scrap limit are put before the
// director, who scraps them or keeps them in use (marked, which the health commission may confiscate).
#include <algorithm>
#include <vector>

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

// An item due for scrapping and the department it stands in.
struct BaoFeiSheBei {
    std::shared_ptr<KeShi> keShi;
    std::shared_ptr<SheBeiData> sheBei;
};
using BaoFeiList = std::vector<BaoFeiSheBei>;

BaoFeiList CollectBaoFei() {
    BaoFeiList list;
    for (const auto& [eKeShi, keShi] : GameDatas::yiYuan->playerkeShis)
        for (const auto& [sheBeiId, items] : keShi->keShiSheBeis)
            for (const auto& sheBei : items) {
                auto config = GameDatas::sheBeiJiBieConfigDatas.find(sheBei->sheBeiJiBie);
                if (config == GameDatas::sheBeiJiBieConfigDatas.end()) continue;
                if (sheBei->zhiLiaoBingRenCount >= config->second.baoFeiBingRenCount)
                    list.push_back({keShi, sheBei});
            }
    std::stable_sort(list.begin(), list.end(), [](const BaoFeiSheBei& a, const BaoFeiSheBei& b) {
        if (a.sheBei->sheBeiJiBie != b.sheBei->sheBeiJiBie)
            return a.sheBei->sheBeiJiBie > b.sheBei->sheBeiJiBie;
        return a.sheBei->sheBeiId < b.sheBei->sheBeiId;
    });
    return list;
}

void SetDaiChuLiShiJian(enDaiChuLiShiJian daiChuLiShiJian) {
    GameDatas::yiYuan->daiChuLiShiJian = daiChuLiShiJian;
    GameDatas::SaveYiYuanData();
}

}  // namespace

bool YiYuanShiJianManager::DoSheBeiBaoFeiCheck() {
    BaoFeiList list = CollectBaoFei();
    if (list.empty()) {
        // Asked again from the pending decision with nothing left to ask about: the question is settled.
        if (GameDatas::yiYuan->daiChuLiShiJian == enDaiChuLiShiJian::BaoFeiSelect)
            SetDaiChuLiShiJian(enDaiChuLiShiJian::NULL_);
        return false;
    }
    GameManager::gameManagerInsta->PlayButtonAudio();
    QStringList lines;
    for (const BaoFeiSheBei& item : list)
        lines << GameDatas::TeShuXinXiColor + CommonDefine::GetEnumDescription(item.keShi->eKeShi) +
                     QStringLiteral("</color>的") + item.sheBei->GetSheBeiQuanMing();
    SetDaiChuLiShiJian(enDaiChuLiShiJian::BaoFeiSelect);
    GameManager::gameManagerInsta->selectPanel->ShowPanel(
        {QStringLiteral("批准报废"), QStringLiteral("继续使用")},
        QStringLiteral("院长大人，今年检修发现以下医疗设备已达报废标准，现提交给您审批报废: \r\n") +
            lines.join(GameDatas::lineChar),
        [this](const std::any& obj, int clickButtonId) { OnBaoFeiSelect(obj, clickButtonId); },
        std::move(list), 1);
    return true;
}

void YiYuanShiJianManager::OnBaoFeiSelect(const std::any& obj, int clickButtonId) {
    const auto* list = std::any_cast<BaoFeiList>(&obj);
    // The items go or stay together with the settled question.
    GameDatas::SaveBatch batch;
    if (list) {
        if (clickButtonId == 0) {
            for (const BaoFeiSheBei& item : *list)
                item.keShi->RemoveSheBei(item.sheBei);
        } else {
            for (const BaoFeiSheBei& item : *list)
                item.sheBei->isBaoFei = true;
            GameDatas::SaveKeShiSheBei();
        }
    }
    SetDaiChuLiShiJian(enDaiChuLiShiJian::NULL_);
}

}  // namespace jcyl
