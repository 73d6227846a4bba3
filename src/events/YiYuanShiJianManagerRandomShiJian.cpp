// The random-event draw of an ordinary day. It does at most one thing a day, in this order: it ends one
// hospital state whose time is up, or raises a medical accident of an overworked hospital, or walks the
// event kinds and raises the first that is due and passes its chance.
#include <algorithm>
#include <array>
#include <functional>

#include "core/BasePanel.h"
#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

using Kind = enShiJianType;

// The chance that a due kind's event is tried at all; 0 where the kind has none.
constexpr std::array<float, EnumCount<enShiJianType>> kMenKan = [] {
    std::array<float, EnumCount<enShiJianType>> gates{};
    gates[EnumIndex(Kind::WuDuanYiNao)] = 0.5f;
    gates[EnumIndex(Kind::MianFeiZhiLiao)] = 0.5f;
    gates[EnumIndex(Kind::ZiRanZaiHai)] = 0.5f;
    gates[EnumIndex(Kind::WeiShengWeiXunShi)] = 0.3f;
    gates[EnumIndex(Kind::YiShengShouHongBao)] = 0.5f;
    gates[EnumIndex(Kind::BingRenTaoFei)] = 0.3f;
    gates[EnumIndex(Kind::WaiYuanZhuanSong)] = 0.3f;
    gates[EnumIndex(Kind::ShouShuWuQianZi)] = 0.2f;
    gates[EnumIndex(Kind::YinDuYao)] = 0.1f;
    gates[EnumIndex(Kind::HuangNiu)] = 0.3f;
    gates[EnumIndex(Kind::XueShuBuDuan)] = 0.2f;
    return gates;
}();

bool IsDue(Kind kind) {
    return GameDatas::GetNextShiJianDateTime(kind) <= GameDatas::yiYuan->yiYuanDateTimeNow;
}

// The states whose end the event that added them describes (income, goodwill, thanks).
bool HasJieShu(const YiYuanZhuangTaiData& z) {
    switch (z.yiYuanZhuangTai) {
        case enYiYuanZhuangTai::AddGongZuoQiangDu:
            return z.shiJianType == Kind::ZhuanJiaHuiZhen || z.shiJianType == Kind::ZiRanZaiHai ||
                   z.shiJianType == Kind::MianFeiZhiLiao;
        case enYiYuanZhuangTai::CheckYaLiGuoDa:
            return z.shiJianType == Kind::WaiYuanZhuanSong;
        default:
            return false;
    }
}

bool IsExpired(const YiYuanZhuangTaiData& z, const QDate& now) {
    const auto data = GameDatas::RandomShiJianDatas.find(z.shiJianType);
    // A state of a kind without a schedule has no duration to wait for.
    if (data == GameDatas::RandomShiJianDatas.end()) return true;
    return z.zhuangTaiStartDateTime.daysTo(now) >= data->second.zhuangTaiChiXuShiJian;
}

// Step 1: the first state whose time is up ends, one a day.
bool JieShuYiYuanZhuangTai(YiYuanShiJianManager& days) {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    for (const auto& zhuangTai : yiYuan.yiYuanZhuangTaiList) {
        if (!IsExpired(*zhuangTai, yiYuan.yiYuanDateTimeNow)) continue;
        const std::shared_ptr<YiYuanZhuangTaiData> ended = zhuangTai;  // the removal below changes the list
        if (ended->yiYuanZhuangTai == enYiYuanZhuangTai::ShengWangJiangDi) {
            GameManager::gameManagerInsta->PlayButtonAudio();
            GameManager::gameManagerInsta->selectPanel->ShowPanel(
                {QStringLiteral("确  定")},
                ended->shiJianType == Kind::WeiShengWeiXunShi
                    ? QStringLiteral("我院停业整顿完毕，重新开门营业！")
                    : QStringLiteral("在过去的一段时间里，本院全体医护人员辛勤付出，本院声望终于得以恢复！"));
        } else if (HasJieShu(*ended)) {
            if (const auto& jieShu = days.dispatch.JieShu(ended->shiJianType)) jieShu(*ended);
        }
        yiYuan.RemoveYiYuanZhuangTai(ended);
        return true;
    }
    return false;
}

// The highest load ratio over all the hospital's doctors, on duty or not; 0 without doctors.
float MaxYaLi() {
    float maxYaLi = 0.0f;
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs) {
        const YiSheng& yiSheng = *entry.second;
        const int man = yiSheng.GetManGongZuoQiangDu();
        if (man <= 0) continue;
        maxYaLi = std::max(maxYaLi, static_cast<float>(yiSheng.gongZuoQiangDu) / static_cast<float>(man));
    }
    return maxYaLi;
}

// Step 2: an overworked hospital may cause a medical accident once YiLiaoShiGu is due.
bool YiLiaoShiGu(YiYuanShiJianManager& days) {
    if (!IsDue(Kind::YiLiaoShiGu)) return false;
    const float yaLi = MaxYaLi();
    if (!(yaLi > 1.0f)) return false;
    const float gaiLv = yaLi <= 1.1f ? 0.01f : yaLi <= 1.3f ? 0.05f : 0.1f;
    if (!CommonDefine::RandomHit(gaiLv)) return false;
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // Recorded first, so that the demand survives quitting; counted before it is shown, so that the
    // next accident waits its 90 days.
    yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::ZhiYuLvDiYiNao;
    GameDatas::SaveYiYuanData();
    GameDatas::DoShiJia(Kind::YiLiaoShiGu, false);
    days.ShowYiNaoPeiChang();
    return true;
}

}  // namespace

bool YiYuanShiJianManager::RandomShiJian() {
    // A dialog the day has already opened (the transferred patient's failure in the patient flow) is not
    // covered by another; the draw waits for the next ordinary day.
    if (!BasePanel::OpenPanels().empty()) return false;
    if (JieShuYiYuanZhuangTai(*this)) return true;
    if (YiLiaoShiGu(*this)) return true;

    // Step 3, the walk. The postdoctoral check waits for the first kind that shows nothing; its answer
    // cannot change during the walk, so it is made once.
    bool boShiHouChecked = false;
    for (int k = ToInt(Kind::WuDuanYiNao); k <= ToInt(Kind::XueShuBuDuan); ++k) {
        const auto kind = static_cast<Kind>(k);
        const std::function<bool()>& operation = dispatch.shiJian[EnumIndex(kind)];
        // A kind whose event is not built is neither scheduled nor counted.
        if (!operation) continue;
        if (IsDue(kind)) {
            const float menKan = kMenKan[EnumIndex(kind)];
            const bool shown = (menKan == 0.0f || CommonDefine::RandomHit(menKan)) && operation();
            // A missed chance or a declined event uses up the attempt as well.
            GameDatas::DoShiJia(kind, false);
            if (shown) {
                GameManager::gameManagerInsta->PlayButtonAudio();
                return true;
            }
        }
        if (!boShiHouChecked) {
            boShiHouChecked = true;
            // Once the offer is shown the day's draw ends, so no later event's dialog can take its place.
            if (ShowBoShiHouYiSheng()) return true;
        }
    }
    return false;
}

}  // namespace jcyl
