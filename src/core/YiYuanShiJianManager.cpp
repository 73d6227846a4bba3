#include "core/YiYuanShiJianManager.h"

#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/PromptPanel.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"

namespace jcyl {

YiYuanShiJianManager::~YiYuanShiJianManager() {
    // The coroutine uses this object's members, so it must not outlive it.
    StopShiJianIe();
}

void YiYuanShiJianManager::StartShiJianIe() {
    // Without this a second start would leave two loops running, and each would advance the date.
    StopShiJianIe();
    handle_ = platform::Platform::scheduler->Start(ShiJianIe());
}

void YiYuanShiJianManager::StopShiJianIe() {
    if (handle_ != 0 && platform::Platform::scheduler) platform::Platform::scheduler->Stop(handle_);
    handle_ = 0;
}

bool YiYuanShiJianManager::IsRunning() const {
    return handle_ != 0 && platform::Platform::scheduler->IsRunning(handle_);
}

platform::Task YiYuanShiJianManager::ShiJianIe() {
    bool first = true;
    while (true) {
        if (!first) {
            if (!GameDatas::yiYuan || GameDatas::yiYuan->isPoChan) {
                handle_ = 0;
                co_return;
            }
            if (isYanChi) {
                isYanChi = false;
            } else if (!IsShiJianDongJie()) {
                // The whole day reaches the disk as one commit, or not at all.
                GameDatas::SaveBatch batch;
                GameDatas::yiYuan->AddYiYuanDay();
                GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
                DoNewDay();
            }
        }
        first = false;
        if (!GameDatas::yiYuan || GameDatas::yiYuan->isPoChan) {
            GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
            handle_ = 0;
            co_return;
        }
        if (!IsShiJianDongJie()) DoDaiChuLiShiJian();
        co_await platform::WaitForSeconds{isJiaSu ? kDaySecondsJiaSu : kDaySeconds};
    }
}

namespace {

using Row = DayDispatch::Row;

// One calendar row: when it applies and what the day loop itself does before the row's handler.
struct CalendarDay {
    Row row;
    bool (*applies)(const YiYuanShiJian& today, const QString& day);
    void (*before)(YiYuan& yiYuan);
};

// Runs before the row's handler, so the decision is already recorded when its question appears.
// DoDaiChuLiShiJian finds the handler by this value.
void SetPending(YiYuan& yiYuan, enDaiChuLiShiJian pending) {
    yiYuan.daiChuLiShiJian = pending;
    GameDatas::SaveYiYuanData();
}

// The calendar of a new day: the first row that applies is the day's event.
const CalendarDay kCalendar[] = {
    {Row::ZhiFuGongZi,
     [](const YiYuanShiJian& t, const QString&) { return t.day == GameDatas::GongZiJieSuanRi; },
     [](YiYuan& y) {
         SetPending(y, enDaiChuLiShiJian::ZhiFuGongZi);
         // Once a month everything saved is made safe against power loss.
         GameDatas::FullSyncCunDang();
     }},
    {Row::HouQinYuSuan, [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::HouQinYuSuanRi; },
     [](YiYuan& y) { SetPending(y, enDaiChuLiShiJian::HouQinYuSuan); }},
    {Row::ZhiChengKaoShiBaoMing,
     [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::ZhiChengKaoShiBaoMingRi; }, nullptr},
    {Row::ZhiChengKaoShi,
     [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::ZhiChengKaoShiRi; }, nullptr},
    {Row::ZhiChengKaoShiJieGuo,
     [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::ZhiChengKaoShiJieGuoRi; }, nullptr},
    {Row::SheBeiBaoFei, [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::SheBeiBaoFeiRi; },
     nullptr},
    {Row::TongJiBaoBiao, [](const YiYuanShiJian& t, const QString&) { return t.day == GameDatas::TongJiRi; },
     nullptr},
    {Row::YiYuanShengJi,
     [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::YiYuanDengJiPingDingRi; }, nullptr},
    {Row::NianZhongJiang,
     [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::NianZhongJiangRi; }, nullptr},
    {Row::ZhuanLiHuoLi, [](const YiYuanShiJian&, const QString& d) { return d == GameDatas::ZhuanLiHuoLiRi; },
     nullptr},
    {Row::KaiFaZheZiJin,
     [](const YiYuanShiJian&, const QString& d) { return GameDatas::KaiFaZheZiJinRi.contains(d); },
     [](YiYuan&) { GameManager::gameManagerInsta->PlayButtonAudio(); }},
};
// Stops the build when a row is added without its calendar entry. It compares only the counts, not
// the order or duplicates.
static_assert(std::size(kCalendar) == DayDispatch::kRowCount);

}  // namespace

void YiYuanShiJianManager::DoNewDay() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // The red envelope is the one question that waits in the pending place with no dialog open (while
    // the paid bonus holds it back); a question of the day that takes the place must not lose it.
    const bool hongBao = yiYuan.daiChuLiShiJian == enDaiChuLiShiJian::HongBaoSelect;
    DoNewDayDispatch();
    if (hongBao && yiYuan.daiChuLiShiJian != enDaiChuLiShiJian::HongBaoSelect && !yiYuan.isHongBaoDaiChuLi) {
        yiYuan.isHongBaoDaiChuLi = true;
        GameDatas::SaveYiYuanData();
    }
}

void YiYuanShiJianManager::DoNewDayDispatch() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    const YiYuanShiJian today = yiYuan.GetYiYuanCunHuoShiJian();
    const QString day = DayString(today.month, today.day);

    CheckBingRenChuRuYuan();
    DayDispatch::Run(dispatch.refreshZhaoPinXinXi);
    DoPromptTextCheck();
    GameManager::gameManagerInsta->MainPanel().YiShengYanLunCheck();
    // The black-market renewal does not take the day's place in the dispatch below.
    if (GameDatas::HeiShiRefreshRi.contains(day)) GameDatas::RefreshHeiShiLieBiao();

    for (const CalendarDay& c : kCalendar) {
        if (!c.applies(today, day)) continue;
        if (onDayDispatch) onDayDispatch(static_cast<char>('a' + static_cast<int>(c.row)), day);
        if (c.before) c.before(yiYuan);
        DayDispatch::Run(dispatch[c.row]);
        return;
    }
    if (onDayDispatch) onDayDispatch('l', day);
    for (const auto& check : dispatch.checks)
        if (DayDispatch::Run(check)) return;
    DayDispatch::Run(dispatch.randomShiJian);
}

void YiYuanShiJianManager::DoDaiChuLiShiJian() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    if (yiYuan.isHongBaoDaiChuLi && yiYuan.daiChuLiShiJian == enDaiChuLiShiJian::NULL_) {
        // The decision that took its place is settled: the red envelope is asked again, and the place it
        // takes back and its question land together.
        GameDatas::SaveBatch batch;
        yiYuan.isHongBaoDaiChuLi = false;
        yiYuan.daiChuLiShiJian = enDaiChuLiShiJian::HongBaoSelect;
        GameDatas::SaveYiYuanData();
        DayDispatch::Run(dispatch[yiYuan.daiChuLiShiJian]);
        return;
    }
    DayDispatch::Run(dispatch[yiYuan.daiChuLiShiJian]);
}

void YiYuanShiJianManager::DoPromptTextCheck() {
    const QDate today = GameDatas::yiYuan->yiYuanDateTimeNow;
    // After a prompt on the 1st the next can come on the 11th.
    if (GameDatas::lastPromptTextDate.daysTo(today) < 10) return;
    if (!GameDatas::promptTextList.isEmpty()) {
        int i = CommonDefine::RandomInt(0, static_cast<int>(GameDatas::promptTextList.size()) - 1);
        if (PromptPanel* prompt = GameManager::gameManagerInsta->promptPanel)
            prompt->ShowPromptText(GameDatas::promptTextList[i], false);
    }
    // Set even when nothing could be shown, so an empty list or an absent panel also waits ten
    // days for the next try.
    GameDatas::lastPromptTextDate = today;
}

}  // namespace jcyl
