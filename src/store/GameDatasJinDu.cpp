// The long-running progress of a slot: the black-market selection, ultimate research, donations to the
// children's care fund and the task rewards already claimed.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "model/ZhongJiYanFaData.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

// The stored selection; false when damaged. Offers of equipment no longer in the catalogue are skipped.
bool ParseHeiShi(const QString& value, std::vector<std::shared_ptr<SheBeiData>>* out) {
    const QStringList f = Pieces(value, GameDatas::splitChar);
    if (f.size() % 2 != 0) return false;
    for (qsizetype i = 0; i < f.size(); i += 2) {
        int sheBeiId = 0;
        std::int64_t jiaGe = 0;
        if (!ToInt(f[i], &sheBeiId) || !ToInt64(f[i + 1], &jiaGe)) return false;
        auto muBan = GameDatas::sheBeiDatas.find(sheBeiId);
        if (muBan == GameDatas::sheBeiDatas.end()) continue;
        auto sheBei = muBan->second->Clone();
        sheBei->sheBeiJiaGe = jiaGe;
        out->push_back(std::move(sheBei));
    }
    return true;
}

}  // namespace

void GameDatas::SaveHeiShiLieBiao(const std::vector<std::shared_ptr<SheBeiData>>& heShiLieBiao) {
    if (!saveKeys) return;
    QStringList f;
    for (const auto& sheBei : heShiLieBiao)
        f << QString::number(sheBei->sheBeiId) << QString::number(sheBei->sheBeiJiaGe);
    // An empty selection stays stored: everything was bought, and no new offer comes before the next
    // refresh day.
    PutKeepEmpty(saveKeys->HeiShiSheBeiKey(), f.join(splitChar));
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
    if (!ParseHeiShi(Get(key), &list)) {
        Damaged(key);
        return {};
    }
    return list;
}

void GameDatas::SaveZhongJiYanFaData() {
    if (!zhongJiYanJiuDatas || !saveKeys) return;
    QStringList f;
    for (const auto& [id, data] : *zhongJiYanJiuDatas)
        f << QString::number(id) << QString::number(data->yiZhiYuBingRenShuLiang)
          << EnumName(data->shouQuanType) << QString::number(data->zhuanLiHuoLiCiShu);
    Put(saveKeys->ZhongJiYanFaKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadZhongJiYanFaData() {
    ReadSession session;
    auto datas = std::make_shared<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>>();
    const QString key = saveKeys->ZhongJiYanFaKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 4 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 4) {
        int id = 0, ciShu = 0;
        std::int64_t shuLiang = 0;
        enZhongJiShouQuanType shouQuan = enZhongJiShouQuanType::NULL_;
        // Progress is written as a 64-bit number and read back as one.
        if (!ToInt(f[i], &id) || !ToInt64(f[i + 1], &shuLiang) || !ToEnum(f[i + 2], &shouQuan) ||
            !ToInt(f[i + 3], &ciShu)) {
            Damaged(key);
            return;
        }
        auto project = zhongJiDatas.find(id);
        if (project == zhongJiDatas.end()) continue;
        auto data = std::make_shared<ZhongJiYanFaData>(project->second);
        data->yiZhiYuBingRenShuLiang = shuLiang;
        data->shouQuanType = shouQuan;
        data->zhuanLiHuoLiCiShu = ciShu;
        (*datas)[id] = std::move(data);
    }
    zhongJiYanJiuDatas = std::move(datas);
}

void GameDatas::SaveErTongGuanAiJiJinData() {
    if (!erTongGuanAiJiJinDatas || !saveKeys) return;
    QStringList f;
    for (const auto& [id, ciShu] : *erTongGuanAiJiJinDatas)
        f << QString::number(id) << QString::number(ciShu);
    Put(saveKeys->ErTongGuanAiJiJinKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadErTongGuanAiJiJinData() {
    ReadSession session;
    auto datas = std::make_shared<OrderedMap<int, int>>();
    const QString key = saveKeys->ErTongGuanAiJiJinKey();
    const QStringList f = Pieces(Get(key), splitChar);
    if (f.size() % 2 != 0) {
        Damaged(key);
        return;
    }
    for (qsizetype i = 0; i < f.size(); i += 2) {
        int id = 0, ciShu = 0;
        if (!ToInt(f[i], &id) || !ToInt(f[i + 1], &ciShu)) {
            Damaged(key);
            return;
        }
        // A fund belongs to a project; the daily flow looks the project up.
        if (zhongJiDatas.find(id) == zhongJiDatas.end()) continue;
        (*datas)[id] = ciShu;
    }
    erTongGuanAiJiJinDatas = std::move(datas);
}

void GameDatas::SaveYiLingQuRenWuJiangLiIds() {
    if (!saveKeys) return;
    QStringList f;
    for (int id : yiLingQuRenWuJiangLiIdList)
        f << QString::number(id);
    Put(saveKeys->YiLingQuRenWuJiangLiKey(), f.join(splitChar));
    Commit();
}

void GameDatas::ReadYiLingQuRenWuJiangLiIds() {
    ReadSession session;
    yiLingQuRenWuJiangLiIdList.clear();
    const QString key = saveKeys->YiLingQuRenWuJiangLiKey();
    std::vector<int> ids;
    for (const QString& piece : Pieces(Get(key), splitChar)) {
        int id = 0;
        if (!ToInt(piece, &id)) {
            Damaged(key);
            return;
        }
        ids.push_back(id);
    }
    yiLingQuRenWuJiangLiIdList = std::move(ids);
}

// The black market's drawing belongs to purchasing; until purchasing is built no offer is drawn.
void GameDatas::RefreshHeiShiLieBiao() {}

}  // namespace jcyl
