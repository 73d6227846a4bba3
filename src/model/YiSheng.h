#pragma once
// One doctor: a template of the doctor catalogue, a candidate, or a doctor of the hospital, with his
// workload, cure rates, salary, moods, title exam, training and teaching.

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"

namespace jcyl {

class KeShi;

// One active mood of a doctor.
struct YiShengQingXu {
    YiShengQingXu() = default;
    YiShengQingXu(enYiShengQingXu q, int startDay) : qingXu(q), startDateTime(startDay) {}
    // Begins today (the hospital's day count).
    explicit YiShengQingXu(enYiShengQingXu q);

    enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
    int startDateTime = 0;  // the hospital's day count on which it began
};

// Patients per disease level 1 to 10, listing the levels in the order in which each was first counted
// (an insertion-ordered map). The day's flow counts in these so that no patient costs an allocation.
struct LevelCounts {
    std::array<int, GameDatas::maxJiBingDengJi + 1> count{};  // by level; 0 = absent
    std::array<int, GameDatas::maxJiBingDengJi> order{};
    int size = 0;

    static bool IsLevel(int level) { return level >= 1 && level <= GameDatas::maxJiBingDengJi; }
    void Clear() {
        for (int i = 0; i < size; ++i)
            count[order[i]] = 0;
        size = 0;
    }
    // Adds n > 0 patients of a level; a new level goes to the end.
    void Add(int level, int n) {
        if (!IsLevel(level) || n <= 0) return;
        if (count[level] == 0) order[size++] = level;
        count[level] += n;
    }
    // Takes one patient of a level; a level left with none leaves the order, the others keep theirs.
    void TakeOne(int level) {
        if (--count[level] > 0) return;
        count[level] = 0;
        int i = 0;
        while (order[i] != level)
            ++i;
        for (; i + 1 < size; ++i)
            order[i] = order[i + 1];
        --size;
    }
    int Total() const {
        int t = 0;
        for (int i = 0; i < size; ++i)
            t += count[order[i]];
        return t;
    }
};

class YiSheng {
  public:
    YiSheng(int ysId, const QString& renYuanName, enXueLi xueLi, enLinChuangZhiCheng linChuangZhiCheng,
            enJiaoXueZhiCheng jiaoXueZhiCheng, enKeShi ekeShi, int renYuanAge);

    QString renYuanName;
    int renYuanAge = 0;
    QDate chuShengShiJian = kMinDate;
    enXueLi xueLi = enXueLi::NULL_;
    int ysId = 0;
    enLinChuangZhiCheng linChuangZhiCheng = enLinChuangZhiCheng::NULL_;
    enJiaoXueZhiCheng jiaoXueZhiCheng = enJiaoXueZhiCheng::NULL_;
    enKeShi ekeShi = enKeShi::NULL_;
    bool isZuoZhen = false;
    int gongZuoQiangDu = 0;
    int addGongZuoQiangDu = 0;
    QDate zhiWuGongZuoStartTime = kMinDate;
    OrderedMap<int, int> zhiLiaoBingRenDatas;
    bool isBaoMing = false;
    QDate peiYangStartTime = kMinDate;
    QDate jiaoXueStartTime = kMinDate;
    int lianXuJiaoXueCiShu = 0;
    bool isYiJianPeiYang = false;
    int peiYangCiShu = 0;
    bool isLieTouZhaoPin = false;
    bool isYanJiuYuan = false;
    OrderedMap<int, float> zhiYuLvs;
    OrderedMap<enYiShengQingXu, YiShengQingXu> qingXus;
    std::int64_t jiaXin = 0;

    // A new doctor with the same seven catalogue values and nothing else.
    std::shared_ptr<YiSheng> CopyYiShengData() const;

    // ---- names ----
    QString GetYiShengQuanMing() const;
    QString GetYiShengDuanMing() const;

    // ---- ages and years, by completed years up to today's hospital date ----
    int GetAge() const;
    int GetGongZuoNianXian() const;
    int GetZhiWuNianXian() const;

    // ---- patients ----
    void ZhiLiaoBingRen(int jiBingDengJi, int count = 1);
    // The cured patients of today per level (levels without a cure are absent); his own counts stay.
    OrderedMap<int, int> DoBingRenChuYuan();
    // The same draw, adding the cures to a department's day total.
    void DoBingRenChuYuan(LevelCounts& zhiYu);

    // ---- workload ----
    void InitGongZuoQiangDu();
    void RefreshGongZuoQiangDu();
    int GetManGongZuoQiangDu() const;
    float GetYaLiZhiYuLvBiLi() const;

    // ---- cure rates ----
    void RefreshZhiYuLvs();

    // ---- title exam ----
    bool DoZhiChengKaoShiBaoMing();
    bool DoZhiChengKaoShiJieGuo();
    // His exam data for his current title and education; null when the tables have none.
    const XueLiLinChuangData* GetXueLiLinChuangData() const;

    // ---- salary ----
    std::int64_t GetYiShengXinZi() const;
    void DoYiShengJiaXin(float jiaXinBiLi);

    // ---- moods ----
    bool HasQingXu(enYiShengQingXu qingXu) const { return qingXus.find(qingXu) != qingXus.end(); }
    void AddQingXu(enYiShengQingXu qingXu);
    void RemoveQingXu(enYiShengQingXu qingXu);

    // ---- researcher ----
    OrderedMap<int, float> GetYanJiuYuanKeYanZheKou() const;
    OrderedMap<int, float> GetZhiYuShouYiJiaCheng() const;

    // ---- training ----
    bool IsPeiYang() const { return peiYangStartTime != kMinDate; }
    std::int64_t GetPeiYangHuaFei() const;
    int GetPeiYangTianShu() const;
    int GetKePeiYanCiShu() const;
    bool PeiYang(bool isYiJianPeiYang);
    int GetPeiYangShengYuShiJian() const;
    bool DoPeiYangOverCheck();

    // ---- teaching ----
    bool IsJiaoXue() const { return jiaoXueStartTime != kMinDate; }
    void DoJiaoXue();
    int GetJiaoXueShengYuShiJian() const;
    QString DoJiaoXueOverCheck();

    // The clinical title he was hired with (his catalogue entry's); his own when he has none.
    enLinChuangZhiCheng GetChuShiLinChuangZhiCheng() const;
    bool IsCaiDanYiSheng() const;
    // His department in the open hospital; null when none is open.
    KeShi* GetKeShi() const;
};

}  // namespace jcyl
