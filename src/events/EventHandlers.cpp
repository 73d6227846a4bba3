/*
 * Connects the dispatch tables held by the event manager to that manager's own methods, one small
 * lambda per key. Control goes from a table entry through its lambda straight into the manager,
 * and no state is kept here. Several methods hang under two keys, once for the calendar or the
 * draw and once for a pending decision, so an unanswered question is put again by the same code
 * that first put it. The manager must exist before this object is constructed, since its tables
 * are filled at once.
 */
#include "events/EventHandlers.h"

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"

namespace jcyl {

EventHandlers::EventHandlers(GameManager& gm) {
    // Bound by dereferencing the pointer, so it must already be set. The lambdas below keep this
    // reference and run long after the constructor returns, which makes the manager's lifetime the
    // limit for calling them.
    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    DayDispatch& d = days.dispatch;
    using Row = DayDispatch::Row;
    Set(d[Row::ZhiFuGongZi], [&days] { days.ShowZhiFuGongZi(); });
    Set(d[Row::HouQinYuSuan], [&days] { days.ShowHouQinYuSuan(); });
    Set(d[Row::KaiFaZheZiJin], [&days] { days.ShowKaiFaZheZiJin(); });
    Set(d[Row::ZhiChengKaoShiBaoMing], [&days] { days.DoZhiChengKaoShiBaoMing(); });
    Set(d[Row::ZhiChengKaoShi], [&days] { days.DoZhiChengKaoShi(); });
    Set(d[Row::ZhiChengKaoShiJieGuo], [&days] { days.DoZhiChengKaoShiJieGuo(); });
    // The method returns a bool, but a calendar row takes no answer, so the lambda drops it.
    Set(d[Row::SheBeiBaoFei], [&days] { days.DoSheBeiBaoFeiCheck(); });
    Set(d[Row::TongJiBaoBiao], [&days] { days.DoTongJiBaoBiao(); });
    Set(d[Row::YiYuanShengJi], [&days] { days.DoCheckYiYuanShengJi(); });
    Set(d[Row::NianZhongJiang], [&days] { days.DoNianZhongJiang(); });
    Set(d[Row::ZhuanLiHuoLi], [&days] { days.DoZhuanLiHuoLi(); });

    using Check = DayDispatch::Check;
    // These lambdas return the method's bool to the dispatch; without the return the result would
    // be lost.
    Set(d[Check::KeYan], [&days] { return days.DoKeYanOverCheck(); });
    Set(d[Check::PeiYang], [&days] { return days.DoPeiYangOverCheck(); });
    Set(d[Check::JiaoXue], [&days] { return days.DoJiaoXueOverCheck(); });
    Set(d[Check::ZhongJiYanJiu], [&days] { return days.DoZhongJiYanJiuOverCheck(); });

    Set(d[enDaiChuLiShiJian::ZhiFuGongZi], [&days] { days.ShowZhiFuGongZi(); });
    Set(d[enDaiChuLiShiJian::ZhiYuLvDiYiNao], [&days] { days.ShowYiNaoPeiChang(); });
    Set(d[enDaiChuLiShiJian::PoChanSelect], [&days] { days.ShowPoChanSelectPrompt(); });
    Set(d[enDaiChuLiShiJian::HouQinYuSuan], [&days] { days.ShowHouQinYuSuan(); });
    // Asking again also settles the matter: if no item is due for scrapping any more, the method
    // resets the pending decision itself.
    Set(d[enDaiChuLiShiJian::BaoFeiSelect], [&days] { days.DoSheBeiBaoFeiCheck(); });
    Set(d[enDaiChuLiShiJian::NianZhongJiangSelect], [&days] { days.DoNianZhongJiang(); });

    Set(d.randomShiJian, [&days] { return days.RandomShiJian(); });
    // Same method as under ZhiYuLvDiYiNao above, but here the result is handed back to the caller.
    Set(d[enShiJianType::WuDuanYiNao], [&days] { return days.ShowYiNaoPeiChang(); });

    // The event kinds the draw walks, the ends of the states they leave, and the red envelope asked again.
    using K = enShiJianType;
    Set(d[K::MianFeiZhiLiao], [&days] { return days.DoMianFeiZhiLiao(); });
    // One method serves four kinds, so each lambda must carry its own. The kind is captured by
    // value because the loop variable is gone by the time the handler runs.
    for (const K kind :
         {K::KuoJianShiJiKeShi, K::KuoJianShengJiKeShi, K::KuoJianGuoJiaJiKeShi, K::KuoJianShiJieJiKeShi})
        Set(d[kind], [&days, kind] { return days.DoJuanZengKeShi(kind); });
    Set(d[K::JiaoXueRenWu1], [&days] { return days.DoJiaoXueRenWu(); });
    Set(d[K::ZiRanZaiHai], [&days] { return days.DoZiRanZaiHai(); });
    Set(d[K::ZhuanJiaHuiZhen], [&days] { return days.DoZhuanJiaHuiZhen(); });
    Set(d[K::LingDaoShiCha], [&days] { return days.DoLingDaoShiCha(); });
    Set(d[K::WeiShengWeiXunShi], [&days] { return days.DoWeiShengJiShengWeiXunShi(); });
    Set(d[K::YiShengTuiXiu], [&days] { return days.DoYiShengTuiXiu(); });
    Set(d[K::ZhangGongZi], [&days] { return days.DoZhangGongZi(); });
    Set(d[K::YiShengShouHongBao], [&days] { return days.DoYiShengShouHongBao(); });
    Set(d[K::BingRenTaoFei], [&days] { return days.DoBingRenTaoFei(); });
    Set(d[K::WaiYuanZhuanSong], [&days] { return days.DoWaiYuanZhuanSong(); });
    Set(d[K::ShouShuWuQianZi], [&days] { return days.DoShouShuWuQianZi(); });
    Set(d[K::YinDuYao], [&days] { return days.DoYinDuYao(); });
    Set(d[K::HuangNiu], [&days] { return days.DoHuangNiu(); });
    Set(d[K::XueShuBuDuan], [&days] { return days.DoXueShuBuDuan(); });
    // The end handlers receive the state that ran out, because its parameters hold what the start
    // stored. For the consultation that is the workload first and the doctors' ids after it.
    Set(d.JieShu(K::MianFeiZhiLiao), [&days](const YiYuanZhuangTaiData& z) { days.MianFeiZhiLiaoJieShu(z); });
    Set(d.JieShu(K::ZiRanZaiHai), [&days](const YiYuanZhuangTaiData& z) { days.ZiRanZaiHaiJieShu(z); });
    Set(d.JieShu(K::ZhuanJiaHuiZhen),
        [&days](const YiYuanZhuangTaiData& z) { days.ZhuanJiaHuiZhenJieShu(z); });
    Set(d.JieShu(K::WaiYuanZhuanSong),
        [&days](const YiYuanZhuangTaiData& z) { days.WaiYuanZhuanSongJieShu(z); });
    Set(d[enDaiChuLiShiJian::HongBaoSelect], [&days] { days.DoYiShengShouHongBao(); });
}

EventHandlers::~EventHandlers() = default;

}  // namespace jcyl
