#pragma once
// The small plain records that tables, saves and the game's logic pass around. Records the game shares by
// reference are held through std::shared_ptr; a copy is made only by Clone.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/Enums.h"

namespace jcyl {

// A date of the hospital's own calendar, counted from its founding.
struct YiYuanShiJian {
    int year = 1;
    int month = 1;
    int day = 1;
    // "第1年1月1日"
    QString ShiJianToString() const;
};

// One month of the hospital's history as the statistics screen charts it (our own record): the month's
// date of life at its report day and the hospital's totals of income, received and cured patients.
struct TongJiLiShiData {
    int year = 1;
    int month = 1;
    std::int64_t shouYi = 0;
    std::int64_t jieZhenBingRen = 0;
    std::int64_t zhiYuBingRen = 0;
};

// What a hospital grade requires.
struct YiYuanDengJiData {
    enKeShiDengJi keShiDengJi = enKeShiDengJi::NULL_;
    int keShiDengJiShuLiang = 0;
    int keYanDengJi = 0;
    enLinChuangZhiCheng maxLingChuangZhiCheng = enLinChuangZhiCheng::NULL_;
    enLinChuangZhiCheng keShiMaxLingChuangZhiCheng = enLinChuangZhiCheng::NULL_;
    int zhongJiYanJiuDengJi = 0;
    std::int64_t yueLiRun = 0;
};

// One kind of recruitment.
struct ZhaoPinTypeData {
    enZhaoPinType zhaoPinType = enZhaoPinType::NULL_;
    int chiXuShiJian = 0;
    std::int64_t huaFei = 0;
    int mianShiRenShu = 0;
    float mianShiGaiLv = 0;
    // The fee of one recruitment of this kind at the open hospital's grade.
    std::int64_t GetHuaFei() const;
    // The same at a given grade.
    std::int64_t GetHuaFei(enYiYuanDengJi grade) const;
};

// Schedule of one kind of random event.
struct ShiJianData {
    enYiYuanDengJi startYiYuanDengJi = enYiYuanDengJi::NULL_;
    enYiYuanDengJi endYiYuanDengJi = enYiYuanDengJi::NULL_;
    int timeSpace = 0;
    enShiJianTimeSpaceType timeSpaceType = enShiJianTimeSpaceType::ZuiDuanShiJian;
    int zhuangTaiChiXuShiJian = 0;
    int zongCiShu = 0;
};

// One active hospital state.
struct YiYuanZhuangTaiData {
    enYiYuanZhuangTai yiYuanZhuangTai = enYiYuanZhuangTai::NULL_;
    enShiJianType shiJianType = enShiJianType::NULL_;
    QDate zhuangTaiStartDateTime;
    QStringList canShuList;
};

// Condition of a donation event.
struct ShiJianKuoJianData {
    int shanLiangDanShu = 0;
    enKeShiDengJi keShiDengJi = enKeShiDengJi::NULL_;
};

// One remark that a doctor can make on the main screen.
struct YiShengYanLunData {
    QString yanLunText;
    enKeShi keShi = enKeShi::NULL_;
    enYiShengQingXu qingXu = enYiShengQingXu::NULL_;
};

// A piece of medical equipment: a catalogue entry, a market offer, or a department's own item.
struct SheBeiData {
    int sheBeiId = 0;
    QString sheBeiName;
    std::int64_t sheBeiJiaGe = 0;
    enKeShi eKeShi = enKeShi::NULL_;
    enSheBeiJiBie sheBeiJiBie = enSheBeiJiBie::YiXing;
    std::int64_t zhiLiaoBingRenCount = 0;
    bool isBaoFei = false;

    // The coloured full name: class colour, class name, item name, "</color>".
    QString GetSheBeiQuanMing() const;
    std::shared_ptr<SheBeiData> Clone() const { return std::make_shared<SheBeiData>(*this); }
};

// Properties of an equipment class.
struct SheBeiJiBieConfigData {
    int minJiBingDengJi = 0;
    int maxJiBingDengJi = 0;
    float addZhiYuLv = 0;
    QString nameColor;
    int baoFeiBingRenCount = 0;
};

// One ultimate research project: a new cure for one disease.
struct ZhongJiData {
    int zhongJiId = 0;
    QString zhongJiName;
    QString zhongJiMiaoShu;
    enKeShi eKeShi = enKeShi::NULL_;
    int keYanDengJi = 0;
    int jiBingDengJi = 0;
    int zhiYuBingRenShuLiang = 0;
    float zhiYuLv = 0;
    std::int64_t yanFaZiJin = 0;
    std::int64_t jiangLiZiJin = 0;
    std::int64_t zhuanLiZiJin = 0;
    int zhuanLiShiJian = 0;
};

// Settings of ultimate research by disease level.
struct ZhongJiYanFaConfig {
    float zhiYuLv = 0;
    int zhiYuBingRenShuLiang = 0;
};

// Children's care fund settings for the diseases of one level.
struct ErTongGuanAiJiJinConfigData {
    std::int64_t juanXianJinE = 0;
    int maxJuanXianCiShu = 0;
};

}  // namespace jcyl
