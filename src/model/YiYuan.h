#pragma once
// The hospital of the open save slot: name, grade, funds, calendar, departments, doctors, the decision it
// waits for, goodwill, active states, loan and end states.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "core/Records.h"
#include "data/GameDatas.h"

namespace jcyl {

class YiYuan {
  public:
    // A hospital about to be read from a slot: grade YiJiBingDeng, logistics and year-end bonus on.
    YiYuan();
    // A newly founded hospital: funds 0, created in the device's current year.
    explicit YiYuan(const QString& yiYuanName);

    QString yiYuanName;
    enYiYuanDengJi yiYuanDengJi = enYiYuanDengJi::YiJiBingDeng;
    std::int64_t yiYuanZiJin = 0;

    // ---- calendar ----
    int createYiYuanDateTimeYear = 0;
    int yiYuanCunHuoDay = 0;  // 0 on the founding day
    QDate yiYuanDateTimeNow;  // 1 January of the creation year plus yiYuanCunHuoDay; not saved

    OrderedMap<enKeShi, std::shared_ptr<KeShi>> playerkeShis;
    OrderedMap<int, std::shared_ptr<YiSheng>> playerYiShengs;  // hiring order
    enDaiChuLiShiJian daiChuLiShiJian = enDaiChuLiShiJian::NULL_;
    // A red envelope's question waits behind the decision that took its pending place; it takes the place
    // back once that decision is settled. Ours; saved only while set.
    bool isHongBaoDaiChuLi = false;
    int shanLiangDianShu = 0;
    bool isHouQin = true;
    std::vector<std::shared_ptr<YiYuanZhuangTaiData>> yiYuanZhuangTaiList;
    std::int64_t daiKuanJinE = 0;
    int yiChangHuanQi = 0;
    bool isPoChan = false;
    bool isNianZhongJiang = true;
    bool isJiXianMoShi = false;

    // Applies a change of funds unless it would make them negative; the hospital is saved.
    bool ChangeYiYuanZiJin(std::int64_t change);
    // The monthly wages: every doctor's salary.
    std::int64_t GetGongZiZhiFuJinE() const;
    // The monthly maintenance of the seven departments at their levels.
    std::int64_t GetAllWeiHuFeiYong() const;
    // Income for one cured patient of a disease level.
    std::int64_t GetZhiYuShouYi(int jiBingDengJi) const;

    // The conditions 0 to 5 for the next grade and whether each is met; none at the top grade.
    std::optional<OrderedMap<int, bool>> YiYuanShengJiCheck() const;
    // One grade up: saved, entered in the timeline, notices reloaded, completion marked at the top.
    void YiYuanDengJiTiSheng();

    void ChangeShanLiangDianShu(int changeValue);

    // A new state; a reputation drop replaces the earlier one of its family (health commission / others).
    void AddYiYuanZhuangTai(enYiYuanZhuangTai yiYuanZhuangTai, enShiJianType shiJianType,
                            const QStringList& canShuList);
    void RemoveYiYuanZhuangTai(const std::shared_ptr<YiYuanZhuangTaiData>& yiYuanZhuangTaiData);

    // Rebuilds yiYuanDateTimeNow from the creation year and the day count.
    void GetYiYuanDateTimeNow();
    // One day on; the hospital record is saved.
    void AddYiYuanDay();
    // The date of life (year of life, month, day) of this hospital.
    YiYuanShiJian GetYiYuanCunHuoShiJian() const;
    // The same for the save slot screen: a slot number (not GameDatas::kOpenCunDang) first makes that slot
    // current and reads its hospital record again into GameDatas::yiYuan (store/).
    YiYuanShiJian GetYiYuanCunHuoShiJian(int cunDangIndex);
    // Today's day string "M/d".
    QString GetDayString() const;
};

}  // namespace jcyl
