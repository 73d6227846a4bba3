#include "model/YiYuan.h"

#include <algorithm>

#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/Saturating.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/ZhongJiYanFaData.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace jcyl {

namespace {

void AddKeShis(OrderedMap<enKeShi, std::shared_ptr<KeShi>>& keShis) {
    for (const EnumMember& m : EnumTraits<enKeShi>::members) {
        const auto keShi = static_cast<enKeShi>(m.value);
        if (keShi != enKeShi::NULL_) keShis.emplace(keShi, std::make_shared<KeShi>(keShi));
    }
}

}  // namespace

YiYuan::YiYuan() {
    AddKeShis(playerkeShis);
}

YiYuan::YiYuan(const QString& name) : yiYuanName(name) {
    AddKeShis(playerkeShis);
    createYiYuanDateTimeYear = platform::Platform::device->Today().year();
    GetYiYuanDateTimeNow();
}

bool YiYuan::ChangeYiYuanZiJin(std::int64_t change) {
    // Funds read from a save may be near the 64-bit limit: they stop there.
    const std::int64_t ziJin = SaturatingAdd(yiYuanZiJin, change);
    if (ziJin < 0) return false;
    yiYuanZiJin = ziJin;
    GameDatas::SaveYiYuanData();
    return true;
}

std::int64_t YiYuan::GetGongZiZhiFuJinE() const {
    std::int64_t sum = 0;
    for (const auto& entry : playerYiShengs)
        sum += entry.second->GetYiShengXinZi();
    return sum;
}

std::int64_t YiYuan::GetAllWeiHuFeiYong() const {
    std::int64_t sum = 0;
    for (const auto& entry : playerkeShis)
        sum += entry.second->GetWeiHuFeiYong(entry.second->keShiDengJi);
    return sum;
}

std::int64_t YiYuan::GetZhiYuShouYi(int jiBingDengJi) const {
    auto it = GameDatas::zhiYuShouYis.find(jiBingDengJi);
    return it != GameDatas::zhiYuShouYis.end() ? it->second : 0;
}

std::optional<OrderedMap<int, bool>> YiYuan::YiYuanShengJiCheck() const {
    if (yiYuanDengJi >= enYiYuanDengJi::SanJiTeDeng) return std::nullopt;
    auto next = GameDatas::yiYuanDengJiDatas.find(static_cast<enYiYuanDengJi>(ToInt(yiYuanDengJi) + 1));
    const YiYuanDengJiData r = next != GameDatas::yiYuanDengJiDatas.end() ? next->second : YiYuanDengJiData{};

    int atLevel = 0;
    bool keYan = true;
    bool keShiZhiCheng = true;
    for (const auto& [eKeShi, keShi] : playerkeShis) {
        if (keShi->keShiDengJi >= r.keShiDengJi) ++atLevel;
        if (keShi->keYanDengJi < r.keYanDengJi) keYan = false;
        enLinChuangZhiCheng best = enLinChuangZhiCheng::NULL_;
        for (const auto& entry : playerYiShengs)
            if (entry.second->ekeShi == eKeShi) best = std::max(best, entry.second->linChuangZhiCheng);
        if (best < r.keShiMaxLingChuangZhiCheng) keShiZhiCheng = false;
    }
    enLinChuangZhiCheng maxZhiCheng = enLinChuangZhiCheng::NULL_;
    for (const auto& entry : playerYiShengs)
        maxZhiCheng = std::max(maxZhiCheng, entry.second->linChuangZhiCheng);

    bool zhongJi = true;
    if (r.zhongJiYanJiuDengJi != 0) {
        for (const auto& [id, data] : GameDatas::zhongJiDatas) {
            if (data->jiBingDengJi < GameDatas::ZhongJiYanFaKeYanDengJi ||
                data->jiBingDengJi > r.zhongJiYanJiuDengJi)
                continue;
            bool done = false;
            if (GameDatas::zhongJiYanJiuDatas) {
                auto record = GameDatas::zhongJiYanJiuDatas->find(id);
                done = record != GameDatas::zhongJiYanJiuDatas->end() &&
                       record->second->shouQuanType != enZhongJiShouQuanType::NULL_;
            }
            if (!done) {
                zhongJi = false;
                break;
            }
        }
    }

    OrderedMap<int, bool> result;
    result[0] = atLevel >= r.keShiDengJiShuLiang;
    result[1] = keYan;
    result[2] = maxZhiCheng >= r.maxLingChuangZhiCheng;
    result[3] = keShiZhiCheng;
    result[4] = zhongJi;
    result[5] = r.yueLiRun == 0 || GameDatas::GetYueLiRunDaBiaoCiShu() >= GameDatas::YueLiRunChiXuShiJian;
    return result;
}

void YiYuan::YiYuanDengJiTiSheng() {
    yiYuanDengJi = static_cast<enYiYuanDengJi>(ToInt(yiYuanDengJi) + 1);
    GameDatas::SaveYiYuanData();
    GameDatas::SaveYiYuanShiJianXian(GetYiYuanCunHuoShiJian());
    GameDatas::LoadPromptText();
    if (yiYuanDengJi == enYiYuanDengJi::SanJiTeDeng) GameDatas::SaveTongGuan();
}

void YiYuan::ChangeShanLiangDianShu(int changeValue) {
    shanLiangDianShu += changeValue;
    GameDatas::SaveYiYuanData();
}

void YiYuan::AddYiYuanZhuangTai(enYiYuanZhuangTai yiYuanZhuangTai, enShiJianType shiJianType,
                                const QStringList& canShuList) {
    if (yiYuanZhuangTai == enYiYuanZhuangTai::ShengWangJiangDi) {
        const bool weiShengWei = shiJianType == enShiJianType::WeiShengWeiXunShi;
        for (const auto& z : yiYuanZhuangTaiList) {
            if (z->yiYuanZhuangTai == enYiYuanZhuangTai::ShengWangJiangDi &&
                (z->shiJianType == enShiJianType::WeiShengWeiXunShi) == weiShengWei) {
                RemoveYiYuanZhuangTai(std::shared_ptr<YiYuanZhuangTaiData>(z));
                break;
            }
        }
    }
    auto z = std::make_shared<YiYuanZhuangTaiData>();
    z->yiYuanZhuangTai = yiYuanZhuangTai;
    z->shiJianType = shiJianType;
    z->zhuangTaiStartDateTime = yiYuanDateTimeNow;
    z->canShuList = canShuList;
    yiYuanZhuangTaiList.push_back(std::move(z));
    GameDatas::SaveYiYuanZhuangTaiData();
    GameManager::gameManagerInsta->MainPanel().RefreshYiYuanZhuangTai();
}

void YiYuan::RemoveYiYuanZhuangTai(const std::shared_ptr<YiYuanZhuangTaiData>& yiYuanZhuangTaiData) {
    auto& list = yiYuanZhuangTaiList;
    list.erase(std::remove(list.begin(), list.end(), yiYuanZhuangTaiData), list.end());
    GameDatas::SaveYiYuanZhuangTaiData();
    GameManager::gameManagerInsta->MainPanel().RefreshYiYuanZhuangTai();
}

void YiYuan::GetYiYuanDateTimeNow() {
    yiYuanDateTimeNow = QDate(createYiYuanDateTimeYear, 1, 1).addDays(yiYuanCunHuoDay);
}

void YiYuan::AddYiYuanDay() {
    yiYuanDateTimeNow = yiYuanDateTimeNow.addDays(1);
    ++yiYuanCunHuoDay;
    GameDatas::SaveYiYuanData();
}

YiYuanShiJian YiYuan::GetYiYuanCunHuoShiJian() const {
    return {yiYuanDateTimeNow.year() - createYiYuanDateTimeYear + 1, yiYuanDateTimeNow.month(),
            yiYuanDateTimeNow.day()};
}

QString YiYuan::GetDayString() const {
    return DayString(yiYuanDateTimeNow.month(), yiYuanDateTimeNow.day());
}

}  // namespace jcyl
