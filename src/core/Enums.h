#pragma once
// The game's enumerations. Each is one byte; its member names and numbers appear in saves and tables,
// its display names on screen. Each enumeration is written once, as a list of X(member, value) or
// X(member, value, "display name") in value order; JCYL_ENUM makes of it both the enum class and its
// EnumTraits, so the two cannot disagree. A member the game calls NULL is spelt NULL_ here (NULL is a C
// macro); its name text stays "NULL".

#include <cstdint>
#include <string_view>

namespace jcyl {

struct EnumMember {
    std::uint8_t value;
    const char* name;               // as in saves and tables
    const char* display = nullptr;  // shown to the player; nullptr when the member has no display name
};

// EnumTraits<E>::members lists every member of E in value order.
template <typename E>
struct EnumTraits;

// The number of members of E. Members are numbered one after another from the first one's value, so an
// array of EnumCount<E> entries holds one per member (indexed by EnumIndex, core/EnumUtil.h).
template <typename E>
inline constexpr int EnumCount = static_cast<int>(sizeof(EnumTraits<E>::members) / sizeof(EnumMember));

namespace enum_detail {

// The name saves and tables use: the member's own, except NULL_, which the game writes "NULL".
constexpr const char* SaveName(const char* member) {
    return std::string_view(member) == "NULL_" ? "NULL" : member;
}

template <int N>
constexpr bool NumberedOneAfterAnother(const EnumMember (&members)[N]) {
    for (int i = 1; i < N; ++i)
        if (members[i].value != members[i - 1].value + 1) return false;
    return true;
}

}  // namespace enum_detail

#define JCYL_ENUM_VALUE(member, value, ...) member = value,
#define JCYL_ENUM_MEMBER(member, value, ...) \
    EnumMember{value, enum_detail::SaveName(#member) __VA_OPT__(, ) __VA_ARGS__},
#define JCYL_ENUM(E, LIST)                                                      \
    enum class E : std::uint8_t { LIST(JCYL_ENUM_VALUE) };                      \
    template <>                                                                 \
    struct EnumTraits<E> {                                                      \
        static constexpr EnumMember members[] = {LIST(JCYL_ENUM_MEMBER)};       \
    };                                                                          \
    static_assert(enum_detail::NumberedOneAfterAnother(EnumTraits<E>::members), \
                  #E " lists its members in value order without gaps")

// Grade of the hospital.
#define JCYL_EN_YIYUANDENGJI(X)     \
    X(NULL_, 0, "野鸡医院")         \
    X(YiJiBingDeng, 1, "一级丙等")  \
    X(YiJiYiDeng, 2, "一级乙等")    \
    X(YiJiJiaDeng, 3, "一级甲等")   \
    X(ErJiBingDeng, 4, "二级丙等")  \
    X(ErJiYiDeng, 5, "二级乙等")    \
    X(ErJiJiaDeng, 6, "二级甲等")   \
    X(SanJiBingDeng, 7, "三级丙等") \
    X(SanJiYiDeng, 8, "三级乙等")   \
    X(SanJiJiaDeng, 9, "三级甲等")  \
    X(SanJiTeDeng, 10, "三级特等")
JCYL_ENUM(enYiYuanDengJi, JCYL_EN_YIYUANDENGJI);

// A doctor's education.
#define JCYL_EN_XUELI(X)     \
    X(NULL_, 0, "无学历")    \
    X(ZhongZhuan, 1, "中专") \
    X(DaZhuan, 2, "大专")    \
    X(BenKe, 3, "本科")      \
    X(ShuoShi, 4, "硕士")    \
    X(BoShi, 5, "博士")      \
    X(BoShiHou, 6, "博士后")
JCYL_ENUM(enXueLi, JCYL_EN_XUELI);

// A doctor's clinical title.
#define JCYL_EN_LINCHUANGZHICHENG(X)  \
    X(NULL_, 0, "空")                 \
    X(ZhuYuanYiShi, 1, "住院医师")    \
    X(ZhuZhiYiShi, 2, "主治医师")     \
    X(FuZhuRenYiShi, 3, "副主任医师") \
    X(ZhuRenYiShi, 4, "主任医师")
JCYL_ENUM(enLinChuangZhiCheng, JCYL_EN_LINCHUANGZHICHENG);

// A doctor's teaching title.
#define JCYL_EN_JIAOXUEZHICHENG(X) \
    X(NULL_, 0, "无")              \
    X(JiangShi, 1, "讲师")         \
    X(FuJiaoShou, 2, "副教授")     \
    X(JiaoShou, 3, "教授")
JCYL_ENUM(enJiaoXueZhiCheng, JCYL_EN_JIAOXUEZHICHENG);

// Department.
#define JCYL_EN_KESHI(X)       \
    X(NULL_, 0, "空闲")        \
    X(NeiKe, 1, "内科")        \
    X(WaiKe, 2, "外科")        \
    X(ErKe, 3, "儿科")         \
    X(YanKe, 4, "眼科")        \
    X(ZhongLiuKe, 5, "肿瘤科") \
    X(FuChanKe, 6, "妇产科")   \
    X(KouQiangKe, 7, "口腔科")
JCYL_ENUM(enKeShi, JCYL_EN_KESHI);

// Level of a department.
#define JCYL_EN_KESHIDENGJI(X) \
    X(NULL_, 0, "空")          \
    X(XianJi, 1, "县级")       \
    X(ShiJi, 2, "市级")        \
    X(ShengJi, 3, "省级")      \
    X(GuoJiaJi, 4, "国家级")   \
    X(ShiJieJi, 5, "世界级")
JCYL_ENUM(enKeShiDengJi, JCYL_EN_KESHIDENGJI);

// Kind of a statistics counter.
#define JCYL_EN_TONGJITYPE(X) \
    X(JieDaiBingRen, 0)       \
    X(BingRenZhiYu, 1)        \
    X(ZhiYuShouYi, 2)
JCYL_ENUM(enTongJiType, JCYL_EN_TONGJITYPE);

// Kind of recruitment.
#define JCYL_EN_ZHAOPINTYPE(X)        \
    X(NULL_, 0, "空")                 \
    X(SheHuiZhaoPin, 1, "社会招聘")   \
    X(XiaoYuanZhaoPin, 2, "名校招聘") \
    X(LieTouZhaoPin, 3, "猎头招聘")
JCYL_ENUM(enZhaoPinType, JCYL_EN_ZHAOPINTYPE);

// Steps of the beginner's guide.
#define JCYL_EN_ZHIDAO(X)        \
    X(NULL_, 0)                  \
    X(DianJiZhaoPinAnNiu, 1)     \
    X(SheHuiZhaoPinJieShao, 2)   \
    X(MingXiaoZhaoPinjieShao, 3) \
    X(LieTouZhaoPinJieShao, 4)   \
    X(XuanZeSheHuiZhaoPin, 5)    \
    X(ZhaoPinQueDing, 6)         \
    X(XuanZeMianShi, 7)          \
    X(PinYongMianShi, 8)         \
    X(DaKaiMenZhen, 9)           \
    X(ChaKanMenZhenYiSheng, 10)  \
    X(CloseMenZhen, 11)          \
    X(DaKaiMuBiao, 12)           \
    X(CloseMuBiao, 13)           \
    X(DaKaiKeShi, 14)            \
    X(ChaKanKeShi, 15)           \
    X(KeYan, 16)                 \
    X(QueDingKeYan, 17)          \
    X(KeShiFanMangDu, 18)        \
    X(DongJieShiJian, 19)        \
    X(CloseKeShiPanel, 20)       \
    X(End, 21)
JCYL_ENUM(enZhiDao, JCYL_EN_ZHIDAO);

// The decision that the hospital is waiting for.
#define JCYL_EN_DAICHULISHIJIAN(X) \
    X(NULL_, 0)                    \
    X(ZhiFuGongZi, 1)              \
    X(ZhiYuLvDiYiNao, 2)           \
    X(PoChanSelect, 3)             \
    X(HouQinYuSuan, 4)             \
    X(BaoFeiSelect, 5)             \
    X(NianZhongJiangSelect, 6)     \
    X(HongBaoSelect, 7)            \
    X(FuHuoSelect, 8)              \
    X(FuHuoLingQuLiBao, 9)         \
    X(CaiDanLingQuLiBao, 10)
JCYL_ENUM(enDaiChuLiShiJian, JCYL_EN_DAICHULISHIJIAN);

// Kind of hospital event.
#define JCYL_EN_SHIJIANTYPE(X) \
    X(NULL_, 0)                \
    X(YiLiaoShiGu, 1)          \
    X(WuDuanYiNao, 2)          \
    X(MianFeiZhiLiao, 3)       \
    X(KuoJianShiJiKeShi, 4)    \
    X(KuoJianShengJiKeShi, 5)  \
    X(KuoJianGuoJiaJiKeShi, 6) \
    X(KuoJianShiJieJiKeShi, 7) \
    X(JiaoXueRenWu1, 8)        \
    X(ZiRanZaiHai, 9)          \
    X(ZhuanJiaHuiZhen, 10)     \
    X(LingDaoShiCha, 11)       \
    X(WeiShengWeiXunShi, 12)   \
    X(YiShengTuiXiu, 13)       \
    X(ZhangGongZi, 14)         \
    X(YiShengShouHongBao, 15)  \
    X(BingRenTaoFei, 16)       \
    X(WaiYuanZhuanSong, 17)    \
    X(ShouShuWuQianZi, 18)     \
    X(YinDuYao, 19)            \
    X(HuangNiu, 20)            \
    X(XueShuBuDuan, 21)
JCYL_ENUM(enShiJianType, JCYL_EN_SHIJIANTYPE);

// Kind of an active hospital state.
#define JCYL_EN_YIYUANZHUANGTAI(X) \
    X(NULL_, 0)                    \
    X(ShengWangJiangDi, 1)         \
    X(AddGongZuoQiangDu, 2)        \
    X(CheckYaLiGuoDa, 3)           \
    X(YinDuFangZhiYao, 4)
JCYL_ENUM(enYiYuanZhuangTai, JCYL_EN_YIYUANZHUANGTAI);

// How a random event's next date is drawn.
#define JCYL_EN_SHIJIANTIMESPACETYPE(X) \
    X(ZuiDuanShiJian, 0)                \
    X(JianGeShiJian, 1)
JCYL_ENUM(enShiJianTimeSpaceType, JCYL_EN_SHIJIANTIMESPACETYPE);

// Kind of natural disaster.
#define JCYL_EN_ZIRANZAIHAITYPE(X) \
    X(NULL_, 0, "空")              \
    X(CheHuo, 1, "车祸")           \
    X(HuoZai, 2, "火灾")           \
    X(NiShiLiu, 3, "泥石流")       \
    X(DiZhen, 4, "地震")           \
    X(HongZai, 5, "洪灾")          \
    X(WenYi, 6, "瘟疫")
JCYL_ENUM(enZiRanZaiHaiType, JCYL_EN_ZIRANZAIHAITYPE);

// Size of a natural disaster.
#define JCYL_EN_ZIRANZAIHAIJIBIE(X) \
    X(Xiao, 0, "小型")              \
    X(Zhong, 1, "中型")             \
    X(Da, 2, "大型")                \
    X(TeDa, 3, "特大型")
JCYL_ENUM(enZiRanZaiHaiJiBie, JCYL_EN_ZIRANZAIHAIJIBIE);

// Category of a booked money flow.
#define JCYL_EN_TONGGUANTONGJIZIJINTYPE(X) \
    X(zhiYuShouYi, 0)                      \
    X(lianHeHuiZhenShouYi, 1)              \
    X(kaiFaZheZiJin, 2)                    \
    X(zhaoPinFeiYong, 3)                   \
    X(keYanFeiYong, 4)                     \
    X(kuoJianFeiYong, 5)                   \
    X(weiHuZongFeiYong, 6)                 \
    X(ceLueFeiYong, 7)                     \
    X(gongZiFeiYong, 8)                    \
    X(houQinFeiYong, 9)                    \
    X(peiYangFeiYong, 10)                  \
    X(jieGuFeiYong, 11)                    \
    X(shiGuPeiChangJin, 12)                \
    X(yiLaoPeiChangJin, 13)                \
    X(daiKuanShouRu, 14)                   \
    X(zhongJiYanFa, 15)                    \
    X(zhongJiZhuanLiShouYi, 16)            \
    X(erTongGuanAiJiJin, 17)
JCYL_ENUM(enTongGuanTongJiZiJinType, JCYL_EN_TONGGUANTONGJIZIJINTYPE);

// A doctor's mood.
#define JCYL_EN_YISHENGQINGXU(X)                                             \
    X(NULL_, 0, "无")                                                        \
    X(KangYaNengLiJiangDi, 1, "消极情绪：医生抗压能力降低50%，持续时间90天") \
    X(ZhiYuLvJiangDi, 2, "消极情绪：医生治愈率降低50%，持续时间90天")        \
    X(BuCanJiaKaoShi, 3, "消极情绪：医生不参与下一次临床职称考试")           \
    X(KaoShiLvJiangDi, 4, "消极情绪：医生下一次临床职称考试通过率降低50%")   \
    X(KangYaNengLiZengJia, 5, "积极情绪：医生抗压能力增加50%，持续时间90天") \
    X(ZhiYuLvZengJia, 6, "积极情绪：医生治愈率增加50%，持续时间90天")        \
    X(KaoShiLvZengJia, 7, "积极情绪：医生下一次临床职称考试通过率增加100%")  \
    X(PeiYangFanBei, 8, "积极情绪：医生下一次培养效果翻倍")                  \
    X(ZhiYuLvZengJia2, 9, "积极情绪：医生治愈率增加10%，持续时间60天")
JCYL_ENUM(enYiShengQingXu, JCYL_EN_YISHENGQINGXU);

// Which screen a department tab bar serves.
#define JCYL_EN_KESHIYEQIANTYPE(X) \
    X(TongJi, 0)                   \
    X(RenYuan, 1)                  \
    X(CaiGou, 2)                   \
    X(ZhongJiYanFa, 3)             \
    X(JiShuYanJiu, 4)
JCYL_ENUM(enKeShiYeQianType, JCYL_EN_KESHIYEQIANTYPE);

// Class of a piece of equipment.
#define JCYL_EN_SHEBEIJIBIE(X) \
    X(YiXing, 1, "Ⅰ型")        \
    X(ErXing, 2, "Ⅱ型")        \
    X(SanXing, 3, "Ⅲ型")       \
    X(SiXing, 4, "Ⅳ型")
JCYL_ENUM(enSheBeiJiBie, JCYL_EN_SHEBEIJIBIE);

// Channel of an equipment purchase.
#define JCYL_EN_CAIGOUTYPE(X)        \
    X(ZhengGuiCaiGou, 0, "正规采购") \
    X(HeiShiCaiGou, 1, "黑市采购")
JCYL_ENUM(enCaiGouType, JCYL_EN_CAIGOUTYPE);

// What the hospital did with a completed ultimate research.
#define JCYL_EN_ZHONGJISHOUQUANTYPE(X)     \
    X(NULL_, 0, "无")                      \
    X(MianFeiGongXiang, 1, "专利免费共享") \
    X(ZhuanLiShouQuan, 2, "专利授权")
JCYL_ENUM(enZhongJiShouQuanType, JCYL_EN_ZHONGJISHOUQUANTYPE);

// Purpose for which the personnel screen is opened.
#define JCYL_EN_OPENRENYUANPANELTYPE(X) \
    X(NULL_, 0, "医生列表")             \
    X(RenMingYanJiuYuan, 1, "选择医生") \
    X(XuanZheJiaoXueYiSheng, 2, "选择医生")
JCYL_ENUM(enOpenRenYuanPanelType, JCYL_EN_OPENRENYUANPANELTYPE);

// Why the hospital goes bankrupt.
#define JCYL_EN_POCHANTYPE(X) \
    X(WeiHuanQingDaiKuan, 0)  \
    X(DaiKuanBuZu, 1)         \
    X(XuanBuPoChan, 2)
JCYL_ENUM(enPoChanType, JCYL_EN_POCHANTYPE);

// Purpose of the department chooser.
#define JCYL_EN_SELECTKESHIPANELTYPE(X) \
    X(NULL_, 0, "空")                   \
    X(LieTouZhaoPin, 1, "选择招聘科室")
JCYL_ENUM(enSelectKeShiPanelType, JCYL_EN_SELECTKESHIPANELTYPE);

// What a record posted to the maker's collection server is about; the survey posts DiaoChaWenJuan.
#define JCYL_EN_GAMETONGJITYPE(X) \
    X(Idfa, 0)                    \
    X(Pay, 1)                     \
    X(DiaoChaWenJuan, 2)
JCYL_ENUM(enGameTongJiType, JCYL_EN_GAMETONGJITYPE);

// The device's text size, chosen in the save slot screen's settings (WenZiDaXiaoKey).
#define JCYL_EN_WENZIDAXIAO(X) \
    X(BiaoZhun, 0, "标准")     \
    X(Da, 1, "大")             \
    X(TeDa, 2, "特大")
JCYL_ENUM(enWenZiDaXiao, JCYL_EN_WENZIDAXIAO);

}  // namespace jcyl
