#pragma once
// The game's enumerations. Each is one byte; its member names and numbers appear in saves and tables,
// its display names on screen. A member the game calls NULL is spelt NULL_ here (NULL is a C macro);
// its name text stays "NULL".

#include <cstdint>

namespace jcyl {

struct EnumMember {
    std::uint8_t value;
    const char* name;     // as in saves and tables
    const char* display;  // shown to the player; nullptr when the member has no display name
};

// EnumTraits<E>::members lists every member of E in value order.
template <typename E>
struct EnumTraits;

// Grade of the hospital.
enum class enYiYuanDengJi : std::uint8_t {
    NULL_ = 0,
    YiJiBingDeng = 1,
    YiJiYiDeng = 2,
    YiJiJiaDeng = 3,
    ErJiBingDeng = 4,
    ErJiYiDeng = 5,
    ErJiJiaDeng = 6,
    SanJiBingDeng = 7,
    SanJiYiDeng = 8,
    SanJiJiaDeng = 9,
    SanJiTeDeng = 10,
};
template <>
struct EnumTraits<enYiYuanDengJi> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "野鸡医院"},         {1, "YiJiBingDeng", "一级丙等"},  {2, "YiJiYiDeng", "一级乙等"},
        {3, "YiJiJiaDeng", "一级甲等"},  {4, "ErJiBingDeng", "二级丙等"},  {5, "ErJiYiDeng", "二级乙等"},
        {6, "ErJiJiaDeng", "二级甲等"},  {7, "SanJiBingDeng", "三级丙等"}, {8, "SanJiYiDeng", "三级乙等"},
        {9, "SanJiJiaDeng", "三级甲等"}, {10, "SanJiTeDeng", "三级特等"},
    };
};

// A doctor's education.
enum class enXueLi : std::uint8_t {
    NULL_ = 0,
    ZhongZhuan = 1,
    DaZhuan = 2,
    BenKe = 3,
    ShuoShi = 4,
    BoShi = 5,
    BoShiHou = 6,
};
template <>
struct EnumTraits<enXueLi> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "无学历"},  {1, "ZhongZhuan", "中专"}, {2, "DaZhuan", "大专"},    {3, "BenKe", "本科"},
        {4, "ShuoShi", "硕士"}, {5, "BoShi", "博士"},      {6, "BoShiHou", "博士后"},
    };
};

// A doctor's clinical title.
enum class enLinChuangZhiCheng : std::uint8_t {
    NULL_ = 0,
    ZhuYuanYiShi = 1,
    ZhuZhiYiShi = 2,
    FuZhuRenYiShi = 3,
    ZhuRenYiShi = 4,
};
template <>
struct EnumTraits<enLinChuangZhiCheng> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空"},
        {1, "ZhuYuanYiShi", "住院医师"},
        {2, "ZhuZhiYiShi", "主治医师"},
        {3, "FuZhuRenYiShi", "副主任医师"},
        {4, "ZhuRenYiShi", "主任医师"},
    };
};

// A doctor's teaching title.
enum class enJiaoXueZhiCheng : std::uint8_t {
    NULL_ = 0,
    JiangShi = 1,
    FuJiaoShou = 2,
    JiaoShou = 3,
};
template <>
struct EnumTraits<enJiaoXueZhiCheng> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "无"},
        {1, "JiangShi", "讲师"},
        {2, "FuJiaoShou", "副教授"},
        {3, "JiaoShou", "教授"},
    };
};

// Department.
enum class enKeShi : std::uint8_t {
    NULL_ = 0,
    NeiKe = 1,
    WaiKe = 2,
    ErKe = 3,
    YanKe = 4,
    ZhongLiuKe = 5,
    FuChanKe = 6,
    KouQiangKe = 7,
};
template <>
struct EnumTraits<enKeShi> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空闲"},       {1, "NeiKe", "内科"},        {2, "WaiKe", "外科"},
        {3, "ErKe", "儿科"},       {4, "YanKe", "眼科"},        {5, "ZhongLiuKe", "肿瘤科"},
        {6, "FuChanKe", "妇产科"}, {7, "KouQiangKe", "口腔科"},
    };
};

// Level of a department.
enum class enKeShiDengJi : std::uint8_t {
    NULL_ = 0,
    XianJi = 1,
    ShiJi = 2,
    ShengJi = 3,
    GuoJiaJi = 4,
    ShiJieJi = 5,
};
template <>
struct EnumTraits<enKeShiDengJi> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空"},      {1, "XianJi", "县级"},     {2, "ShiJi", "市级"},
        {3, "ShengJi", "省级"}, {4, "GuoJiaJi", "国家级"}, {5, "ShiJieJi", "世界级"},
    };
};

// Kind of a statistics counter.
enum class enTongJiType : std::uint8_t {
    JieDaiBingRen = 0,
    BingRenZhiYu = 1,
    ZhiYuShouYi = 2,
};
template <>
struct EnumTraits<enTongJiType> {
    static constexpr EnumMember members[] = {
        {0, "JieDaiBingRen", nullptr},
        {1, "BingRenZhiYu", nullptr},
        {2, "ZhiYuShouYi", nullptr},
    };
};

// Kind of recruitment.
enum class enZhaoPinType : std::uint8_t {
    NULL_ = 0,
    SheHuiZhaoPin = 1,
    XiaoYuanZhaoPin = 2,
    LieTouZhaoPin = 3,
};
template <>
struct EnumTraits<enZhaoPinType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空"},
        {1, "SheHuiZhaoPin", "社会招聘"},
        {2, "XiaoYuanZhaoPin", "名校招聘"},
        {3, "LieTouZhaoPin", "猎头招聘"},
    };
};

// Steps of the beginner's guide.
enum class enZhiDao : std::uint8_t {
    NULL_ = 0,
    DianJiZhaoPinAnNiu = 1,
    SheHuiZhaoPinJieShao = 2,
    MingXiaoZhaoPinjieShao = 3,
    LieTouZhaoPinJieShao = 4,
    XuanZeSheHuiZhaoPin = 5,
    ZhaoPinQueDing = 6,
    XuanZeMianShi = 7,
    PinYongMianShi = 8,
    DaKaiMenZhen = 9,
    ChaKanMenZhenYiSheng = 10,
    CloseMenZhen = 11,
    DaKaiMuBiao = 12,
    CloseMuBiao = 13,
    DaKaiKeShi = 14,
    ChaKanKeShi = 15,
    KeYan = 16,
    QueDingKeYan = 17,
    KeShiFanMangDu = 18,
    DongJieShiJian = 19,
    CloseKeShiPanel = 20,
    End = 21,
};
template <>
struct EnumTraits<enZhiDao> {
    static constexpr EnumMember members[] = {
        {0, "NULL", nullptr},
        {1, "DianJiZhaoPinAnNiu", nullptr},
        {2, "SheHuiZhaoPinJieShao", nullptr},
        {3, "MingXiaoZhaoPinjieShao", nullptr},
        {4, "LieTouZhaoPinJieShao", nullptr},
        {5, "XuanZeSheHuiZhaoPin", nullptr},
        {6, "ZhaoPinQueDing", nullptr},
        {7, "XuanZeMianShi", nullptr},
        {8, "PinYongMianShi", nullptr},
        {9, "DaKaiMenZhen", nullptr},
        {10, "ChaKanMenZhenYiSheng", nullptr},
        {11, "CloseMenZhen", nullptr},
        {12, "DaKaiMuBiao", nullptr},
        {13, "CloseMuBiao", nullptr},
        {14, "DaKaiKeShi", nullptr},
        {15, "ChaKanKeShi", nullptr},
        {16, "KeYan", nullptr},
        {17, "QueDingKeYan", nullptr},
        {18, "KeShiFanMangDu", nullptr},
        {19, "DongJieShiJian", nullptr},
        {20, "CloseKeShiPanel", nullptr},
        {21, "End", nullptr},
    };
};

// The decision that the hospital is waiting for.
enum class enDaiChuLiShiJian : std::uint8_t {
    NULL_ = 0,
    ZhiFuGongZi = 1,
    ZhiYuLvDiYiNao = 2,
    PoChanSelect = 3,
    HouQinYuSuan = 4,
    BaoFeiSelect = 5,
    NianZhongJiangSelect = 6,
    HongBaoSelect = 7,
    FuHuoSelect = 8,
    FuHuoLingQuLiBao = 9,
    CaiDanLingQuLiBao = 10,
};
template <>
struct EnumTraits<enDaiChuLiShiJian> {
    static constexpr EnumMember members[] = {
        {0, "NULL", nullptr},
        {1, "ZhiFuGongZi", nullptr},
        {2, "ZhiYuLvDiYiNao", nullptr},
        {3, "PoChanSelect", nullptr},
        {4, "HouQinYuSuan", nullptr},
        {5, "BaoFeiSelect", nullptr},
        {6, "NianZhongJiangSelect", nullptr},
        {7, "HongBaoSelect", nullptr},
        {8, "FuHuoSelect", nullptr},
        {9, "FuHuoLingQuLiBao", nullptr},
        {10, "CaiDanLingQuLiBao", nullptr},
    };
};

// Kind of hospital event.
enum class enShiJianType : std::uint8_t {
    NULL_ = 0,
    YiLiaoShiGu = 1,
    WuDuanYiNao = 2,
    MianFeiZhiLiao = 3,
    KuoJianShiJiKeShi = 4,
    KuoJianShengJiKeShi = 5,
    KuoJianGuoJiaJiKeShi = 6,
    KuoJianShiJieJiKeShi = 7,
    JiaoXueRenWu1 = 8,
    ZiRanZaiHai = 9,
    ZhuanJiaHuiZhen = 10,
    LingDaoShiCha = 11,
    WeiShengWeiXunShi = 12,
    YiShengTuiXiu = 13,
    ZhangGongZi = 14,
    YiShengShouHongBao = 15,
    BingRenTaoFei = 16,
    WaiYuanZhuanSong = 17,
    ShouShuWuQianZi = 18,
    YinDuYao = 19,
    HuangNiu = 20,
    XueShuBuDuan = 21,
};
template <>
struct EnumTraits<enShiJianType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", nullptr},
        {1, "YiLiaoShiGu", nullptr},
        {2, "WuDuanYiNao", nullptr},
        {3, "MianFeiZhiLiao", nullptr},
        {4, "KuoJianShiJiKeShi", nullptr},
        {5, "KuoJianShengJiKeShi", nullptr},
        {6, "KuoJianGuoJiaJiKeShi", nullptr},
        {7, "KuoJianShiJieJiKeShi", nullptr},
        {8, "JiaoXueRenWu1", nullptr},
        {9, "ZiRanZaiHai", nullptr},
        {10, "ZhuanJiaHuiZhen", nullptr},
        {11, "LingDaoShiCha", nullptr},
        {12, "WeiShengWeiXunShi", nullptr},
        {13, "YiShengTuiXiu", nullptr},
        {14, "ZhangGongZi", nullptr},
        {15, "YiShengShouHongBao", nullptr},
        {16, "BingRenTaoFei", nullptr},
        {17, "WaiYuanZhuanSong", nullptr},
        {18, "ShouShuWuQianZi", nullptr},
        {19, "YinDuYao", nullptr},
        {20, "HuangNiu", nullptr},
        {21, "XueShuBuDuan", nullptr},
    };
};

// Kind of an active hospital state.
enum class enYiYuanZhuangTai : std::uint8_t {
    NULL_ = 0,
    ShengWangJiangDi = 1,
    AddGongZuoQiangDu = 2,
    CheckYaLiGuoDa = 3,
    YinDuFangZhiYao = 4,
};
template <>
struct EnumTraits<enYiYuanZhuangTai> {
    static constexpr EnumMember members[] = {
        {0, "NULL", nullptr},           {1, "ShengWangJiangDi", nullptr}, {2, "AddGongZuoQiangDu", nullptr},
        {3, "CheckYaLiGuoDa", nullptr}, {4, "YinDuFangZhiYao", nullptr},
    };
};

// How a random event's next date is drawn.
enum class enShiJianTimeSpaceType : std::uint8_t {
    ZuiDuanShiJian = 0,
    JianGeShiJian = 1,
};
template <>
struct EnumTraits<enShiJianTimeSpaceType> {
    static constexpr EnumMember members[] = {
        {0, "ZuiDuanShiJian", nullptr},
        {1, "JianGeShiJian", nullptr},
    };
};

// Kind of natural disaster.
enum class enZiRanZaiHaiType : std::uint8_t {
    NULL_ = 0,
    CheHuo = 1,
    HuoZai = 2,
    NiShiLiu = 3,
    DiZhen = 4,
    HongZai = 5,
    WenYi = 6,
};
template <>
struct EnumTraits<enZiRanZaiHaiType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空"},     {1, "CheHuo", "车祸"},  {2, "HuoZai", "火灾"}, {3, "NiShiLiu", "泥石流"},
        {4, "DiZhen", "地震"}, {5, "HongZai", "洪灾"}, {6, "WenYi", "瘟疫"},
    };
};

// Size of a natural disaster.
enum class enZiRanZaiHaiJiBie : std::uint8_t {
    Xiao = 0,
    Zhong = 1,
    Da = 2,
    TeDa = 3,
};
template <>
struct EnumTraits<enZiRanZaiHaiJiBie> {
    static constexpr EnumMember members[] = {
        {0, "Xiao", "小型"},
        {1, "Zhong", "中型"},
        {2, "Da", "大型"},
        {3, "TeDa", "特大型"},
    };
};

// Category of a booked money flow.
enum class enTongGuanTongJiZiJinType : std::uint8_t {
    zhiYuShouYi = 0,
    lianHeHuiZhenShouYi = 1,
    kaiFaZheZiJin = 2,
    zhaoPinFeiYong = 3,
    keYanFeiYong = 4,
    kuoJianFeiYong = 5,
    weiHuZongFeiYong = 6,
    ceLueFeiYong = 7,
    gongZiFeiYong = 8,
    houQinFeiYong = 9,
    peiYangFeiYong = 10,
    jieGuFeiYong = 11,
    shiGuPeiChangJin = 12,
    yiLaoPeiChangJin = 13,
    daiKuanShouRu = 14,
    zhongJiYanFa = 15,
    zhongJiZhuanLiShouYi = 16,
    erTongGuanAiJiJin = 17,
};
template <>
struct EnumTraits<enTongGuanTongJiZiJinType> {
    static constexpr EnumMember members[] = {
        {0, "zhiYuShouYi", nullptr},           {1, "lianHeHuiZhenShouYi", nullptr},
        {2, "kaiFaZheZiJin", nullptr},         {3, "zhaoPinFeiYong", nullptr},
        {4, "keYanFeiYong", nullptr},          {5, "kuoJianFeiYong", nullptr},
        {6, "weiHuZongFeiYong", nullptr},      {7, "ceLueFeiYong", nullptr},
        {8, "gongZiFeiYong", nullptr},         {9, "houQinFeiYong", nullptr},
        {10, "peiYangFeiYong", nullptr},       {11, "jieGuFeiYong", nullptr},
        {12, "shiGuPeiChangJin", nullptr},     {13, "yiLaoPeiChangJin", nullptr},
        {14, "daiKuanShouRu", nullptr},        {15, "zhongJiYanFa", nullptr},
        {16, "zhongJiZhuanLiShouYi", nullptr}, {17, "erTongGuanAiJiJin", nullptr},
    };
};

// A doctor's mood.
enum class enYiShengQingXu : std::uint8_t {
    NULL_ = 0,
    KangYaNengLiJiangDi = 1,
    ZhiYuLvJiangDi = 2,
    BuCanJiaKaoShi = 3,
    KaoShiLvJiangDi = 4,
    KangYaNengLiZengJia = 5,
    ZhiYuLvZengJia = 6,
    KaoShiLvZengJia = 7,
    PeiYangFanBei = 8,
    ZhiYuLvZengJia2 = 9,
};
template <>
struct EnumTraits<enYiShengQingXu> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "无"},
        {1, "KangYaNengLiJiangDi", "消极情绪：医生抗压能力降低50%，持续时间90天"},
        {2, "ZhiYuLvJiangDi", "消极情绪：医生治愈率降低50%，持续时间90天"},
        {3, "BuCanJiaKaoShi", "消极情绪：医生不参与下一次临床职称考试"},
        {4, "KaoShiLvJiangDi", "消极情绪：医生下一次临床职称考试通过率降低50%"},
        {5, "KangYaNengLiZengJia", "积极情绪：医生抗压能力增加50%，持续时间90天"},
        {6, "ZhiYuLvZengJia", "积极情绪：医生治愈率增加50%，持续时间90天"},
        {7, "KaoShiLvZengJia", "积极情绪：医生下一次临床职称考试通过率增加100%"},
        {8, "PeiYangFanBei", "积极情绪：医生下一次培养效果翻倍"},
        {9, "ZhiYuLvZengJia2", "积极情绪：医生治愈率增加10%，持续时间60天"},
    };
};

// Which screen a department tab bar serves.
enum class enKeShiYeQianType : std::uint8_t {
    TongJi = 0,
    RenYuan = 1,
    CaiGou = 2,
    ZhongJiYanFa = 3,
    JiShuYanJiu = 4,
};
template <>
struct EnumTraits<enKeShiYeQianType> {
    static constexpr EnumMember members[] = {
        {0, "TongJi", nullptr},       {1, "RenYuan", nullptr},     {2, "CaiGou", nullptr},
        {3, "ZhongJiYanFa", nullptr}, {4, "JiShuYanJiu", nullptr},
    };
};

// Class of a piece of equipment.
enum class enSheBeiJiBie : std::uint8_t {
    YiXing = 1,
    ErXing = 2,
    SanXing = 3,
    SiXing = 4,
};
template <>
struct EnumTraits<enSheBeiJiBie> {
    static constexpr EnumMember members[] = {
        {1, "YiXing", "Ⅰ型"},
        {2, "ErXing", "Ⅱ型"},
        {3, "SanXing", "Ⅲ型"},
        {4, "SiXing", "Ⅳ型"},
    };
};

// Channel of an equipment purchase.
enum class enCaiGouType : std::uint8_t {
    ZhengGuiCaiGou = 0,
    HeiShiCaiGou = 1,
};
template <>
struct EnumTraits<enCaiGouType> {
    static constexpr EnumMember members[] = {
        {0, "ZhengGuiCaiGou", "正规采购"},
        {1, "HeiShiCaiGou", "黑市采购"},
    };
};

// What the hospital did with a completed ultimate research.
enum class enZhongJiShouQuanType : std::uint8_t {
    NULL_ = 0,
    MianFeiGongXiang = 1,
    ZhuanLiShouQuan = 2,
};
template <>
struct EnumTraits<enZhongJiShouQuanType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "无"},
        {1, "MianFeiGongXiang", "专利免费共享"},
        {2, "ZhuanLiShouQuan", "专利授权"},
    };
};

// Purpose for which the personnel screen is opened.
enum class enOpenRenYuanPanelType : std::uint8_t {
    NULL_ = 0,
    RenMingYanJiuYuan = 1,
    XuanZheJiaoXueYiSheng = 2,
};
template <>
struct EnumTraits<enOpenRenYuanPanelType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "医生列表"},
        {1, "RenMingYanJiuYuan", "选择医生"},
        {2, "XuanZheJiaoXueYiSheng", "选择医生"},
    };
};

// Why the hospital goes bankrupt.
enum class enPoChanType : std::uint8_t {
    WeiHuanQingDaiKuan = 0,
    DaiKuanBuZu = 1,
    XuanBuPoChan = 2,
};
template <>
struct EnumTraits<enPoChanType> {
    static constexpr EnumMember members[] = {
        {0, "WeiHuanQingDaiKuan", nullptr},
        {1, "DaiKuanBuZu", nullptr},
        {2, "XuanBuPoChan", nullptr},
    };
};

// Purpose of the department chooser.
enum class enSelectKeShiPanelType : std::uint8_t {
    NULL_ = 0,
    LieTouZhaoPin = 1,
};
template <>
struct EnumTraits<enSelectKeShiPanelType> {
    static constexpr EnumMember members[] = {
        {0, "NULL", "空"},
        {1, "LieTouZhaoPin", "选择招聘科室"},
    };
};

}  // namespace jcyl
