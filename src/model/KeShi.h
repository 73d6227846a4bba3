#pragma once
// One of the hospital's seven departments: its daily admission, assignment and discharge of patients,
// research, equipment, bonuses and maintenance fee.

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/GameDate.h"
#include "core/Records.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"

namespace jcyl {

class KeShi {
  public:
    KeShi() = default;
    explicit KeShi(enKeShi keShi) : eKeShi(keShi) {}

    enKeShi eKeShi = enKeShi::NULL_;
    int keYanDengJi = 0;
    enKeShiDengJi keShiDengJi = enKeShiDengJi::XianJi;
    int keShiShengWang = 0;
    QDate keYanStartDateTime = kMinDate;
    bool isCeLue = false;
    int lianXuKeYanShiBaiCiShu = 0;
    // Disaster workload shares still to be handed out; rebuilt when it runs empty. Not saved.
    std::optional<std::deque<int>> junFenGongZuoQiangDuList;
    // The department's own equipment by catalogue id; only the first item of each list wears.
    OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>> keShiSheBeis;

    // ---- the day's flow ----
    // Admits, assigns and discharges today's patients; the day's income of the department.
    std::int64_t DoJieZhenBingRen();
    int GetXinBingRenShuLiang() const;
    float GetShengWangBingRenBiLi() const;
    // Hands out today's patients without the admission strategy / with it; the map keeps what is left
    // over for nobody, which is always nothing.
    void RandomZhiLiao(LevelCounts& bingRenDatas);
    void YouXianZhiLiao(LevelCounts& bingRenDatas);
    // Every doctor draws his cures; the cured are counted and paid. The department's income of the day.
    std::int64_t DoBingRenChuYuanCheck();

    // ---- doctors ----
    std::vector<std::shared_ptr<YiSheng>> GetKeShiYiShengs() const;
    std::vector<std::shared_ptr<YiSheng>> GetKeShiZuoZhenYiShengs() const;
    int GetZuoZhenRenShu() const;
    std::int64_t GetKeShiGongZi() const;
    void RefreshKeShiYiShengZhiYuLvs();
    std::shared_ptr<YiSheng> GetMaxJiaoXueZhiChengYiSheng() const;
    std::shared_ptr<YiSheng> GetMaxLinChuangZhiChengYiSheng() const;
    std::shared_ptr<YiSheng> GetMaxXueLiYiSheng() const;
    QString GetKeShiFanMangDu() const;
    // The doctors on duty carry more than their capacities: the busyness is shown as a warning.
    bool IsChaoFuHe() const;
    void InitJunFenGongZuoQiangDu();
    int GetJunFenGongZuoQiangDu();

    // ---- bonuses, by disease level ----
    OrderedMap<int, float> GetZhiYuLvJiaChengs() const;
    OrderedMap<int, float> GetZhiYuShouYiJiaCheng() const;
    // The same into an array indexed by level, for the day's flow.
    void GetZhiYuLvJiaChengs(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const;
    // The day's flow refreshes every doctor's cure rates twice, and nothing it does changes research or
    // equipment: it works the cure-rate bonus out once (fixed) and lets it go when the flow is done. A
    // change of research or equipment works a fixed bonus out afresh.
    void FixZhiYuLvJiaChengs();
    void ReleaseZhiYuLvJiaChengs() { jiaChengFixed_ = false; }
    void GetZhiYuShouYiJiaCheng(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const;

    // ---- research ----
    bool IsKeYan() const { return keYanStartDateTime != kMinDate; }
    std::int64_t GetKeYanHuaFei() const;
    float GetKeYanZheKou() const;
    int GetKeYanChiXuShiJian() const { return keYanDengJi * 10 + 10; }
    double GetKeYanChengGongLv() const;
    bool StartKeYan();
    void StopKeYan();
    float GetKeYanJinDu() const;
    QString DoKeYanOverCheck();
    void DoKeYanChengGong();

    // ---- money ----
    std::int64_t GetWeiHuFeiYong() const { return GetWeiHuFeiYong(keShiDengJi); }
    std::int64_t GetWeiHuFeiYong(enKeShiDengJi dengJi) const;

    // ---- equipment ----
    void AddSheBei(const SheBeiData& sheBeiData);
    void RemoveSheBei(const std::shared_ptr<SheBeiData>& sheBeiData);
    void SortKeShiSheBei();
    int GetSheBeiShuLiang() const;

    // Today's admitted patients per level (statistics aside), kept for the equipment and the driver.
    const LevelCounts& JinRiJieZhen() const { return jieZhen_; }

  private:
    // The workloads of the doctors on duty and their capacities, summed.
    std::pair<int, int> FanMangDu() const;
    // A doctor on duty while the day's patients are handed out: they are dealt into his tally, which he
    // takes in one go per level once all are dealt (TakeZuoZhen), in the order they came.
    struct ZuoZhen {
        YiSheng* yiSheng;
        int man;      // capacity; it does not change while the day's patients are handed out
        int gongZuo;  // his workload with the patients dealt so far
        LevelCounts bingRen;
        void Give(int level) {
            bingRen.Add(level, 1);
            ++gongZuo;
        }
        bool IsFree() const { return gongZuo < man; }
    };
    void FillZuoZhen();
    void TakeZuoZhen();
    static void SortByZhiCheng(std::vector<ZuoZhen*>& list);
    void DoSheBeiSunHao();
    void FenPeiChaoE(LevelCounts& bingRenDatas);
    void WorkOutZhiYuLvJiaChengs(std::array<float, GameDatas::maxJiBingDengJi + 1>& jiaCheng) const;

    // Reused every day, so that the flow allocates nothing per patient.
    std::vector<ZuoZhen> zuoZhen_;
    std::vector<ZuoZhen*> all_;
    std::vector<ZuoZhen*> free_;
    std::array<std::vector<ZuoZhen*>, 5> byTitle_;
    std::vector<double> leiJi_;  // running sums of the day's disease-level mix
    LevelCounts bingRen_;
    LevelCounts jieZhen_;
    LevelCounts zhiYu_;
    std::array<float, GameDatas::maxJiBingDengJi + 1> jiaCheng_{};
    bool jiaChengFixed_ = false;
};

}  // namespace jcyl
