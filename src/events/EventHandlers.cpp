#include "events/EventHandlers.h"

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"

namespace jcyl {

EventHandlers::EventHandlers(GameManager& gm) {
    YiYuanShiJianManager& days = *gm.yiYuanShiJianManager;
    DayDispatch& d = days.dispatch;
    using Row = DayDispatch::Row;
    Set(d[Row::ZhiFuGongZi], [&days] { days.ShowZhiFuGongZi(); });
    Set(d[Row::HouQinYuSuan], [&days] { days.ShowHouQinYuSuan(); });
    Set(d[Row::KaiFaZheZiJin], [&days] { days.ShowKaiFaZheZiJin(); });
    Set(d[Row::ZhiChengKaoShiBaoMing], [&days] { days.DoZhiChengKaoShiBaoMing(); });
    Set(d[Row::ZhiChengKaoShi], [&days] { days.DoZhiChengKaoShi(); });
    Set(d[Row::ZhiChengKaoShiJieGuo], [&days] { days.DoZhiChengKaoShiJieGuo(); });
    Set(d[Row::SheBeiBaoFei], [&days] { days.DoSheBeiBaoFeiCheck(); });
    Set(d[Row::TongJiBaoBiao], [&days] { days.DoTongJiBaoBiao(); });
    Set(d[Row::YiYuanShengJi], [&days] { days.DoCheckYiYuanShengJi(); });
    Set(d[Row::NianZhongJiang], [&days] { days.DoNianZhongJiang(); });
    Set(d[Row::ZhuanLiHuoLi], [&days] { days.DoZhuanLiHuoLi(); });

    using Check = DayDispatch::Check;
    Set(d[Check::KeYan], [&days] { return days.DoKeYanOverCheck(); });
    Set(d[Check::PeiYang], [&days] { return days.DoPeiYangOverCheck(); });
    Set(d[Check::JiaoXue], [&days] { return days.DoJiaoXueOverCheck(); });
    Set(d[Check::ZhongJiYanJiu], [&days] { return days.DoZhongJiYanJiuOverCheck(); });

    Set(d[enDaiChuLiShiJian::ZhiFuGongZi], [&days] { days.ShowZhiFuGongZi(); });
    Set(d[enDaiChuLiShiJian::ZhiYuLvDiYiNao], [&days] { days.ShowYiNaoPeiChang(); });
    Set(d[enDaiChuLiShiJian::PoChanSelect], [&days] { days.ShowPoChanSelectPrompt(); });
    Set(d[enDaiChuLiShiJian::HouQinYuSuan], [&days] { days.ShowHouQinYuSuan(); });
    Set(d[enDaiChuLiShiJian::BaoFeiSelect], [&days] { days.DoSheBeiBaoFeiCheck(); });
    Set(d[enDaiChuLiShiJian::NianZhongJiangSelect], [&days] { days.DoNianZhongJiang(); });

    Set(d.randomShiJian, [&days] { return days.RandomShiJian(); });
    Set(d[enShiJianType::WuDuanYiNao], [&days] { return days.ShowYiNaoPeiChang(); });
}

EventHandlers::~EventHandlers() = default;

}  // namespace jcyl
