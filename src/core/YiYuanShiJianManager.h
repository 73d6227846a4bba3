#pragma once
// The day driver: a repeating timed task that advances the open hospital by one day per tick, runs the
// day's patient flow and dispatches the day's scheduled event, completion checks or random-event draw.
// The loop and the order of the dispatch live here; the subsystems fill its tables (DayDispatch).

#include <QString>
#include <QStringList>
#include <any>
#include <functional>

#include "core/DayDispatch.h"
#include "core/Enums.h"
#include "platform/Scheduler.h"

namespace jcyl {

class YiYuanShiJianManager {
  public:
    YiYuanShiJianManager() = default;
    ~YiYuanShiJianManager();
    YiYuanShiJianManager(const YiYuanShiJianManager&) = delete;
    YiYuanShiJianManager& operator=(const YiYuanShiJianManager&) = delete;

    static constexpr double kDaySeconds = 0.9;
    static constexpr double kDaySecondsJiaSu = 0.3;

    bool isZanTingShiJian = false;  // time frozen while a modal screen is open
    bool isYanChi = false;          // skip the next tick (set when the last modal screen closes)
    bool isJiaSu = false;           // speed-up
    bool isWanJiaZanTing = false;   // the director's pause on the main screen (never saved)

    // No day passes and no pending decision is asked: a modal screen is open or the director paused.
    bool IsShiJianDongJie() const { return isZanTingShiJian || isWanJiaZanTing; }

    void StartShiJianIe();
    void StopShiJianIe();
    bool IsRunning() const;

    // A red envelope waiting in the pending place when the day's event takes it is kept waiting beside
    // it (YiYuan::isHongBaoDaiChuLi).
    void DoNewDay();
    // Asks the pending decision again; with none, a red envelope kept waiting takes the place back first.
    void DoDaiChuLiShiJian();
    void CheckBingRenChuRuYuan();
    void DoPromptTextCheck();

    // Which row of the day's dispatch ran ('a' to 'l'); tests and the driver watch it.
    std::function<void(char row, const QString& dayString)> onDayDispatch;

    // The day's dispatch tables, filled by the subsystems' compositions.
    DayDispatch dispatch;

    // ---- the day's handlers, as the game names them ----
    // Each is defined in the file of the subsystem that owns it, whose composition puts it into the
    // dispatch tables; the loop above never calls one by name.
    void RefreshZhaoPinXinXi();
    bool DoMianShiCheck();
    // The completion reports of an ordinary day; each says whether it showed something.
    bool DoKeYanOverCheck();
    bool DoPeiYangOverCheck();
    bool DoJiaoXueOverCheck();
    bool DoZhongJiYanJiuOverCheck();
    void DoZhongJiYanJiuOverSelect(const std::any& obj, int clickButtonId);
    void ShowZhiFuGongZi();
    void DoGongZiZhiFuSelect(const std::any& obj, int clickButtonId);
    void ShowHouQinYuSuan();
    void DoHouQinYuSuanSelect(const std::any& obj, int clickButtonId);
    void ShowKaiFaZheZiJin();
    void OnKaiFaZheZiJinSelect(const std::any& obj, int clickButtonId);
    // The monthly profit count; the monthly report calls it first.
    void DoYueLiRunCheck();
    // False (nothing shown) when the hospital has no doctor.
    bool ShowYiNaoPeiChang();
    void DoPeiChangSelect(const std::any& obj, int clickButtonId);
    void ShowPoChanSelectPrompt();
    void DoDaiKuanSelect(const std::any& obj, int clickButtonId);
    void DoPoChan(enPoChanType poChanType);
    void DoGetLiBaoZiJin(bool isFuHuo);
    void ShowTuiChuCunDangPrompt(const QString& text);
    // The random-event draw of an ordinary day: an ended state, a medical accident or the first event
    // kind that is due and passes its chance; true when it showed something.
    bool RandomShiJian();
    // The late offer of the postdoctoral doctor whose father the hospital once saved; true when shown.
    bool ShowBoShiHouYiSheng();
    void DoBoShiHouSelect(const std::any& obj, int clickButtonId);
    // The yearly calendar: title exams, the equipment check, the monthly report, patents, the grade
    // evaluation and the year-end bonus.
    void DoZhiChengKaoShiBaoMing();
    void DoZhiChengKaoShi();
    void DoZhiChengKaoShiJieGuo();
    // False (nothing shown) when no item is due for scrapping.
    bool DoSheBeiBaoFeiCheck();
    void OnBaoFeiSelect(const std::any& obj, int clickButtonId);
    void DoTongJiBaoBiao();
    void DoZhuanLiHuoLi();
    void DoCheckYiYuanShengJi();
    void OnYiYuanDengJiTiSheng(const std::any& obj, int clickButtonId);
    void DoNianZhongJiang();
    void DoNianZhongJiangSelect(const std::any& obj, int clickButtonId);

    // ---- the patient and department events; each says whether it showed its dialog ----
    bool DoMianFeiZhiLiao();
    void DoMianFeiZhiLiaoSelect(const std::any& obj, int clickButtonId);
    void MianFeiZhiLiaoJieShu(const YiYuanZhuangTaiData& zhuangTai);
    bool DoJuanZengKeShi(enShiJianType shiJianType);
    void DoJuanZengKeShiSelect(const std::any& obj, int clickButtonId);
    bool DoJiaoXueRenWu();
    void DoJiaoXueSelect(const std::any& obj, int clickButtonId);
    bool DoZiRanZaiHai();
    void DoZiRanZaiHaiSelect(const std::any& obj, int clickButtonId);
    void ZiRanZaiHaiJieShu(const YiYuanZhuangTaiData& zhuangTai);
    bool DoZhuanJiaHuiZhen();
    void DoZhuanJiaHuiZhenSelect(const std::any& obj, int clickButtonId);
    void ZhuanJiaHuiZhenJieShu(const YiYuanZhuangTaiData& zhuangTai);
    // The ids of the hospital's chief physicians, in roster order.
    QStringList GetZhuRenYiShiShuLiang() const;
    bool DoBingRenTaoFei();
    void DoBingRenTaoFeiSelect(const std::any& obj, int clickButtonId);
    bool DoWaiYuanZhuanSong();
    void DoWaiYuanZhuanSongSelect(const std::any& obj, int clickButtonId);
    void WaiYuanZhuanSongJieShu(const YiYuanZhuangTaiData& zhuangTai);
    bool DoShouShuWuQianZi();
    void DoShouShuWuQianZiSelect(const std::any& obj, int clickButtonId);
    bool DoYinDuYao();
    void DoYinDuYaoSelect(const std::any& obj, int clickButtonId);

    // ---- the staff and inspection events ----
    bool DoLingDaoShiCha();
    bool DoWeiShengJiShengWeiXunShi();
    bool DoYiShengTuiXiu();
    bool DoZhangGongZi();
    void DoZhangGongZiSelect(const std::any& obj, int clickButtonId);
    // Also asked again on every tick while the pending decision is HongBaoSelect.
    bool DoYiShengShouHongBao();
    void DoHongBaoSelect(const std::any& obj, int clickButtonId);
    bool DoHuangNiu();
    void DoHuangNiuSelect(const std::any& obj, int clickButtonId);
    bool DoXueShuBuDuan();
    void DoXueShuBuDuanSelect(const std::any& obj, int clickButtonId);

  private:
    platform::Task ShiJianIe();
    // The day's rows, checks or draw, the first that applies.
    void DoNewDayDispatch();
    platform::Scheduler::Handle handle_ = 0;
};

}  // namespace jcyl
