// The long-running progress of a slot: the black-market selection, ultimate research, donations to the
// children's care fund and the task rewards already claimed.
#include <limits>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/ZhongJiYanFaData.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

void GameDatas::SaveHeiShiLieBiao(const std::vector<std::shared_ptr<SheBeiData>>& heShiLieBiao) {
    if (!saveKeys) return;
    ListWriter f;
    for (const auto& sheBei : heShiLieBiao)
        f << sheBei->sheBeiId << sheBei->sheBeiJiaGe;
    // An empty selection stays stored: everything was bought, and no new offer comes before the next
    // refresh day.
    PutKeepEmpty(saveKeys->HeiShiSheBeiKey(), f.Text());
    Commit();
}

std::vector<std::shared_ptr<SheBeiData>> GameDatas::ReadHeiShiLieBiao() {
    ReadSession session;
    std::vector<std::shared_ptr<SheBeiData>> list;
    if (!saveKeys) return list;
    const QString key = saveKeys->HeiShiSheBeiKey();
    if (!Has(key)) {
        RefreshHeiShiLieBiao();
        // A drawing that stored nothing gives nothing rather than drawing again.
        if (!Has(key)) return list;
    }
    // Offers of equipment no longer in the catalogue are skipped.
    ListReader r(key, 2, splitChar, true);
    while (r.Next()) {
        int sheBeiId = 0;
        std::int64_t jiaGe = 0;
        if (!r.Read(&sheBeiId, &jiaGe) || !r.Check(jiaGe >= 0, "sheBeiJiaGe")) return {};
        auto muBan = sheBeiDatas.find(sheBeiId);
        if (muBan == sheBeiDatas.end()) continue;
        auto sheBei = muBan->second->Clone();
        sheBei->sheBeiJiaGe = jiaGe;
        list.push_back(std::move(sheBei));
    }
    if (r.IsDamaged()) return {};
    return list;
}

void GameDatas::SaveZhongJiYanFaData() {
    if (!zhongJiYanJiuDatas || !saveKeys) return;
    ListWriter f;
    for (const auto& [id, data] : *zhongJiYanJiuDatas)
        f << id << data->yiZhiYuBingRenShuLiang << data->shouQuanType << data->zhuanLiHuoLiCiShu;
    Put(saveKeys->ZhongJiYanFaKey(), f.Text());
    Commit();
}

void GameDatas::ReadZhongJiYanFaData() {
    ReadSession session;
    auto datas = std::make_shared<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>>();
    ListReader r(saveKeys->ZhongJiYanFaKey(), 4);
    while (r.Next()) {
        int id = 0, ciShu = 0;
        std::int64_t shuLiang = 0;
        enZhongJiShouQuanType shouQuan = enZhongJiShouQuanType::NULL_;
        // Progress is written as a 64-bit number, yet the game counts it in 32 bits.
        if (!r.Read(&id, &shuLiang, &shouQuan, &ciShu) ||
            !r.Check(shuLiang >= 0 && shuLiang <= std::numeric_limits<std::int32_t>::max(),
                     "yiZhiYuBingRenShuLiang") ||
            !r.Check(ciShu >= 0 && ciShu <= kMaxCiShu, "zhuanLiHuoLiCiShu"))
            return;
        auto project = zhongJiDatas.find(id);
        if (project == zhongJiDatas.end()) continue;
        auto data = std::make_shared<ZhongJiYanFaData>(project->second);
        data->yiZhiYuBingRenShuLiang = shuLiang;
        data->shouQuanType = shouQuan;
        data->zhuanLiHuoLiCiShu = ciShu;
        (*datas)[id] = std::move(data);
    }
    if (r.IsDamaged()) return;
    zhongJiYanJiuDatas = std::move(datas);
}

void GameDatas::SaveErTongGuanAiJiJinData() {
    if (!erTongGuanAiJiJinDatas || !saveKeys) return;
    Put(saveKeys->ErTongGuanAiJiJinKey(), ListWriter().Pairs(*erTongGuanAiJiJinDatas).Text());
    Commit();
}

void GameDatas::ReadErTongGuanAiJiJinData() {
    ReadSession session;
    auto datas = std::make_shared<OrderedMap<int, int>>();
    ListReader r(saveKeys->ErTongGuanAiJiJinKey(), 2);
    while (r.Next()) {
        int id = 0, ciShu = 0;
        if (!r.Read(&id, &ciShu) || !r.Check(ciShu >= 0, "juanXianCiShu")) return;
        // A fund belongs to a project; the daily flow looks the project up.
        auto project = zhongJiDatas.find(id);
        if (project == zhongJiDatas.end()) continue;
        // It takes donations up to its disease level's most; each brings that many more patients a day.
        auto config = erTongGuanAiJiJinConfigDatas.find(project->second->jiBingDengJi);
        const int most = config != erTongGuanAiJiJinConfigDatas.end() ? config->second.maxJuanXianCiShu : 0;
        if (!r.Check(ciShu <= most, "juanXianCiShu")) return;
        (*datas)[id] = ciShu;
    }
    if (r.IsDamaged()) return;
    erTongGuanAiJiJinDatas = std::move(datas);
}

void GameDatas::SaveYiLingQuRenWuJiangLiIds() {
    if (!saveKeys) return;
    ListWriter f;
    for (int id : yiLingQuRenWuJiangLiIdList)
        f << id;
    Put(saveKeys->YiLingQuRenWuJiangLiKey(), f.Text());
    Commit();
}

void GameDatas::ReadYiLingQuRenWuJiangLiIds() {
    ReadSession session;
    yiLingQuRenWuJiangLiIdList.clear();
    ListReader r(saveKeys->YiLingQuRenWuJiangLiKey(), 1);
    std::vector<int> ids;
    while (r.Next()) {
        int id = 0;
        if (!r.Read(&id)) return;
        // An id that names no task is dropped: no claim can ever book it, and the chain goes on without it.
        if (!renWuJiangLiItems.contains(id)) continue;
        ids.push_back(id);
    }
    yiLingQuRenWuJiangLiIdList = std::move(ids);
}

}  // namespace jcyl
