#include "data/GameDatas.h"

#include "model/YiYuan.h"

namespace jcyl {

// ---- tables read from the packaged resources ----
OrderedMap<int, std::shared_ptr<YiSheng>> GameDatas::yiShengs;
OrderedMap<enLinChuangZhiCheng, OrderedMap<int, float>> GameDatas::jiBingZhiYuLvs;
OrderedMap<enJiaoXueZhiCheng, OrderedMap<int, float>> GameDatas::keYanChengGongLvs;
OrderedMap<enYiYuanDengJi, YiYuanDengJiData> GameDatas::yiYuanDengJiDatas;
OrderedMap<enYiYuanDengJi, std::vector<double>> GameDatas::jiBingDengJiRates;
OrderedMap<enLinChuangZhiCheng, OrderedMap<enXueLi, std::shared_ptr<XueLiLinChuangData>>>
    GameDatas::xueLiLinChuangDatas;
OrderedMap<enYiYuanDengJi, OrderedMap<enJiaoXueZhiCheng, float>> GameDatas::jiaoXueZhiChengShengJiGaiLvs;
OrderedMap<int, std::int64_t> GameDatas::zhiYuShouYis;
OrderedMap<int, ErTongGuanAiJiJinConfigData> GameDatas::erTongGuanAiJiJinConfigDatas;
QStringList GameDatas::promptTextList;
std::vector<std::shared_ptr<YiShengYanLunData>> GameDatas::yiShengYanLunDataList;
OrderedMap<int, std::shared_ptr<SheBeiData>> GameDatas::sheBeiDatas;
OrderedMap<int, std::shared_ptr<ZhongJiData>> GameDatas::zhongJiDatas;
OrderedMap<enKeShi, std::vector<std::shared_ptr<ZhongJiData>>> GameDatas::zhongJiDatas_KeShi;
std::vector<int> GameDatas::caiDanYiShengIdList;
OrderedMap<std::uint8_t, int> GameDatas::dicLiBaoJinEDatas;
QStringList GameDatas::pingBiCiList;

// ---- the open slot and its hospital ----
thread_local int GameDatas::currentCunDangIndex = 42;
thread_local std::shared_ptr<SaveKeys> GameDatas::saveKeys;
thread_local std::shared_ptr<YiYuan> GameDatas::yiYuan;
thread_local std::shared_ptr<TongJi> GameDatas::tongJi;
thread_local std::shared_ptr<TongGuanTongJi> GameDatas::tongGuanTongJi;
thread_local enZhiDao GameDatas::currentZhiDao = enZhiDao::NULL_;
thread_local QDate GameDatas::lastPromptTextDate{1, 1, 1};
thread_local std::vector<int> GameDatas::yiLingQuRenWuJiangLiIdList;
thread_local OrderedMap<int, QString> GameDatas::yiShengZiDingYiNames;
thread_local std::shared_ptr<OrderedMap<enShiJianType, QDate>> GameDatas::nextShiJianDateTimes;
thread_local std::shared_ptr<OrderedMap<enShiJianType, int>> GameDatas::shiJianZongCiShu;
thread_local std::shared_ptr<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>>
    GameDatas::zhongJiYanJiuDatas;
thread_local std::shared_ptr<OrderedMap<int, int>> GameDatas::erTongGuanAiJiJinDatas;

// Null means either that no hospital is open or that it lacks this department. The hospital keeps
// ownership, so do not hold the pointer beyond the department's life.
KeShi* GameDatas::FindKeShi(enKeShi eKeShi) {
    if (!yiYuan) return nullptr;
    auto it = yiYuan->playerkeShis.find(eKeShi);
    return it != yiYuan->playerkeShis.end() ? it->second.get() : nullptr;
}

void GameDatas::ResetAll() {
    FinishBeiFen();
    currentCunDangIndex = 42;
    saveKeys.reset();
    yiYuan.reset();
    tongJi.reset();
    tongGuanTongJi.reset();
    currentZhiDao = enZhiDao::NULL_;
    lastPromptTextDate = QDate(1, 1, 1);
    yiLingQuRenWuJiangLiIdList.clear();
    yiShengZiDingYiNames.clear();
    nextShiJianDateTimes.reset();
    shiJianZongCiShu.reset();
    zhongJiYanJiuDatas.reset();
    erTongGuanAiJiJinDatas.reset();
}

}  // namespace jcyl
