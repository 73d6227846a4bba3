#pragma once
// One doctor: a template of the doctor catalogue, a candidate, or a doctor of the hospital.

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"

namespace jcyl {

// One active mood of a doctor.
struct YiShengQingXu {
    enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
    int startDateTime = 0;  // the hospital's day count on which it began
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
};

}  // namespace jcyl
