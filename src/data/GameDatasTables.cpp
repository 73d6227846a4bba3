// The built-in balancing tables and the lookups over them. The definitions are in dependency order: the
// task table reads the equipment colours, so it comes after them.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {
using G = enYiYuanDengJi;
using K = enShiJianType;
using T = enShiJianTimeSpaceType;
constexpr int kUnlimited = 2147483647;

ShiJianData ShiJian(int start, int end, int timeSpace, T type, int chiXu, int zongCiShu = kUnlimited) {
    return ShiJianData{EnumFromInt<G>(start), EnumFromInt<G>(end), timeSpace, type, chiXu, zongCiShu};
}

OrderedMap<int, std::shared_ptr<RenWuJiangLiItem>> MakeRenWuJiangLiItems() {
    const int grades[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9};
    const std::int64_t jinE[] = {100000, 150000,  200000,  300000,  400000,  400000,  600000,  800000,
                                 800000, 1000000, 1200000, 1500000, 3000000, 5000000, 7000000, 10000000};
    OrderedMap<int, std::shared_ptr<RenWuJiangLiItem>> items;
    for (int i = 0; i < 16; ++i)
        items.emplace(i + 1, std::make_shared<RenWuJiangLiItem>(i + 1, EnumFromInt<G>(grades[i]), jinE[i]));
    return items;
}
}  // namespace

const QString GameDatas::JiXianMoShiMiaoShu = QStringLiteral(
    "在<color=#ca8f43>极限模式</color>下，招聘医生的<color=#ca8f43>最高学历为本科，专家联合会诊收益减半</"
    "color>。");

const OrderedMap<enYiYuanDengJi, enKeShiDengJi> GameDatas::jiBiDengJiKeShiDengJis{
    {G::YiJiBingDeng, enKeShiDengJi::XianJi},   {G::YiJiYiDeng, enKeShiDengJi::XianJi},
    {G::YiJiJiaDeng, enKeShiDengJi::XianJi},    {G::ErJiBingDeng, enKeShiDengJi::ShiJi},
    {G::ErJiYiDeng, enKeShiDengJi::ShiJi},      {G::ErJiJiaDeng, enKeShiDengJi::ShiJi},
    {G::SanJiBingDeng, enKeShiDengJi::ShengJi}, {G::SanJiYiDeng, enKeShiDengJi::ShengJi},
    {G::SanJiJiaDeng, enKeShiDengJi::GuoJiaJi}, {G::SanJiTeDeng, enKeShiDengJi::GuoJiaJi},
};

const OrderedMap<enZhaoPinType, ZhaoPinTypeData> GameDatas::zhaoPinTypeDatas{
    {enZhaoPinType::SheHuiZhaoPin, {enZhaoPinType::SheHuiZhaoPin, 60, 10000, 4, 0.1f}},
    {enZhaoPinType::XiaoYuanZhaoPin, {enZhaoPinType::XiaoYuanZhaoPin, 90, 50000, 2, 0.1f}},
    {enZhaoPinType::LieTouZhaoPin, {enZhaoPinType::LieTouZhaoPin, 30, 0, 1, 0.2f}},
};

const OrderedMap<enLinChuangZhiCheng, std::int64_t> GameDatas::yiShengLinChuangZhiChengXinZis{
    {enLinChuangZhiCheng::ZhuYuanYiShi, 5000},
    {enLinChuangZhiCheng::ZhuZhiYiShi, 10000},
    {enLinChuangZhiCheng::FuZhuRenYiShi, 30000},
    {enLinChuangZhiCheng::ZhuRenYiShi, 100000},
};

const OrderedMap<enLinChuangZhiCheng, std::vector<int>> GameDatas::linChuangYouXianJiBingDengJis{
    {enLinChuangZhiCheng::ZhuYuanYiShi, {1, 2, 3}},
    {enLinChuangZhiCheng::ZhuZhiYiShi, {4, 5, 6}},
    {enLinChuangZhiCheng::FuZhuRenYiShi, {7, 8}},
    {enLinChuangZhiCheng::ZhuRenYiShi, {9, 10}},
};

const OrderedMap<std::uint8_t, QColor> GameDatas::promptLevelColors{
    {1, QColor::fromRgbF(1.0f, 200.0f / 255.0f, 0.0f, 1.0f)},
    {2, QColor::fromRgbF(1.0f, 100.0f / 255.0f, 0.0f, 1.0f)},
    {3, QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f)},
};

const OrderedMap<enShiJianType, ShiJianData> GameDatas::RandomShiJianDatas{
    {K::YiLiaoShiGu, ShiJian(1, 10, 90, T::ZuiDuanShiJian, 60)},
    {K::WuDuanYiNao, ShiJian(1, 10, 365, T::JianGeShiJian, 0)},
    {K::KuoJianShiJiKeShi, ShiJian(2, 3, 180, T::JianGeShiJian, 0)},
    {K::KuoJianShengJiKeShi, ShiJian(4, 6, 180, T::JianGeShiJian, 0)},
    {K::KuoJianGuoJiaJiKeShi, ShiJian(7, 8, 180, T::JianGeShiJian, 0)},
    {K::KuoJianShiJieJiKeShi, ShiJian(9, 10, 180, T::JianGeShiJian, 0)},
    {K::JiaoXueRenWu1, ShiJian(4, 9, 180, T::JianGeShiJian, 90)},
    {K::MianFeiZhiLiao, ShiJian(1, 3, 365, T::JianGeShiJian, 30, 5)},
    {K::ZiRanZaiHai, ShiJian(4, 9, 365, T::JianGeShiJian, 60)},
    {K::ZhuanJiaHuiZhen, ShiJian(7, 10, 365, T::JianGeShiJian, 60)},
    {K::LingDaoShiCha, ShiJian(1, 10, 365, T::JianGeShiJian, 90)},
    {K::WeiShengWeiXunShi, ShiJian(1, 10, 365, T::JianGeShiJian, 90)},
    {K::YiShengTuiXiu, ShiJian(1, 10, 180, T::JianGeShiJian, 0)},
    {K::ZhangGongZi, ShiJian(1, 10, 60, T::JianGeShiJian, 0)},
    {K::YiShengShouHongBao, ShiJian(2, 10, 90, T::JianGeShiJian, 30)},
    {K::BingRenTaoFei, ShiJian(2, 10, 360, T::JianGeShiJian, 30, 6)},
    {K::WaiYuanZhuanSong, ShiJian(2, 10, 360, T::JianGeShiJian, 90)},
    {K::ShouShuWuQianZi, ShiJian(3, 10, 360, T::JianGeShiJian, 30, 4)},
    {K::YinDuYao, ShiJian(5, 10, 360, T::JianGeShiJian, 90, 6)},
    {K::HuangNiu, ShiJian(6, 10, 360, T::JianGeShiJian, 30)},
    {K::XueShuBuDuan, ShiJian(4, 10, 360, T::JianGeShiJian, 60, 4)},
};

const OrderedMap<enShiJianType, ShiJianKuoJianData> GameDatas::ShiJianShanLiangDianShus{
    {K::KuoJianShiJiKeShi, {2, enKeShiDengJi::ShiJi}},
    {K::KuoJianShengJiKeShi, {4, enKeShiDengJi::ShengJi}},
    {K::KuoJianGuoJiaJiKeShi, {9, enKeShiDengJi::GuoJiaJi}},
    {K::KuoJianShiJieJiKeShi, {16, enKeShiDengJi::ShiJieJi}},
};

const OrderedMap<enYiYuanDengJi, std::int64_t> GameDatas::HouQinYuSuans{
    {G::YiJiBingDeng, 10000},    {G::YiJiYiDeng, 30000},    {G::YiJiJiaDeng, 50000},
    {G::ErJiBingDeng, 100000},   {G::ErJiYiDeng, 300000},   {G::ErJiJiaDeng, 500000},
    {G::SanJiBingDeng, 1000000}, {G::SanJiYiDeng, 3000000}, {G::SanJiJiaDeng, 5000000},
    {G::SanJiTeDeng, 10000000},
};

const OrderedMap<enYiShengQingXu, int> GameDatas::yiShengQingXuChiXuShiJians{
    {enYiShengQingXu::KangYaNengLiJiangDi, 90}, {enYiShengQingXu::ZhiYuLvJiangDi, 90},
    {enYiShengQingXu::BuCanJiaKaoShi, 720},     {enYiShengQingXu::KaoShiLvJiangDi, 720},
    {enYiShengQingXu::KangYaNengLiZengJia, 90}, {enYiShengQingXu::ZhiYuLvZengJia, 90},
    {enYiShengQingXu::KaoShiLvZengJia, 720},    {enYiShengQingXu::PeiYangFanBei, 360},
    {enYiShengQingXu::ZhiYuLvZengJia2, 60},
};

const OrderedMap<enSheBeiJiBie, SheBeiJiBieConfigData> GameDatas::sheBeiJiBieConfigDatas{
    {enSheBeiJiBie::YiXing, {1, 3, 0.1f, QStringLiteral("<color=#cbd5e1>"), 144000}},
    {enSheBeiJiBie::ErXing, {4, 6, 0.15f, QStringLiteral("<color=#93f279>"), 180000}},
    {enSheBeiJiBie::SanXing, {7, 8, 0.2f, QStringLiteral("<color=#0388c8>"), 216000}},
    {enSheBeiJiBie::SiXing, {9, 10, 0.25f, QStringLiteral("<color=#db414d>"), 230000}},
};

// The weights were written as single-precision numbers; the widened values are the ones the draw sees.
const std::vector<double> GameDatas::heiShiJiaGeGaiLv{0.001f, 0.003f, 0.006f, 0.01f, 0.025f,
                                                      0.055f, 0.13f,  0.32f,  0.45f};

const std::vector<std::pair<float, float>> GameDatas::heiShiBeiPianGaiLvs{
    {0.3f, 0.3f}, {0.4f, 0.2f}, {0.5f, 0.15f}, {0.6f, 0.1f}, {0.7f, 0.08f}, {0.8f, 0.05f}, {1.0f, 0.02f},
};

const OrderedMap<int, ZhongJiYanFaConfig> GameDatas::zhongJiYanFaConfigs{
    {4, {0.95f, 2000}}, {5, {0.9f, 2000}}, {6, {0.8f, 2000}},  {7, {0.95f, 2500}},
    {8, {0.8f, 2500}},  {9, {0.9f, 3000}}, {10, {0.7f, 3000}},
};

const OrderedMap<enXueLi, float> GameDatas::xueLiKeYanHuaFeiZheKous{
    {enXueLi::BenKe, 0.02f},
    {enXueLi::ShuoShi, 0.04f},
    {enXueLi::BoShi, 0.06f},
    {enXueLi::BoShiHou, 0.15f},
};

const OrderedMap<enXueLi, float> GameDatas::xueLiZhiYuShouYiJiaChengs{
    {enXueLi::BenKe, 0.02f},
    {enXueLi::ShuoShi, 0.03f},
    {enXueLi::BoShi, 0.05f},
    {enXueLi::BoShiHou, 0.1f},
};

const OrderedMap<enJiaoXueZhiCheng, int> GameDatas::jiaoXueZhiChengYanJiuDengJis{
    {enJiaoXueZhiCheng::NULL_, 3},
    {enJiaoXueZhiCheng::JiangShi, 6},
    {enJiaoXueZhiCheng::FuJiaoShou, 8},
    {enJiaoXueZhiCheng::JiaoShou, 10},
};

const OrderedMap<enLinChuangZhiCheng, int> GameDatas::linChuangZhiChengJiBingDengJi{
    {enLinChuangZhiCheng::ZhuYuanYiShi, 3},
    {enLinChuangZhiCheng::ZhuZhiYiShi, 6},
    {enLinChuangZhiCheng::FuZhuRenYiShi, 8},
    {enLinChuangZhiCheng::ZhuRenYiShi, 10},
};

// Highest grade first: the lookup takes the first entry the hospital has reached.
const std::vector<std::pair<enYiYuanDengJi, int>> GameDatas::keShiYanJiuYuanShuLiangs{
    {G::SanJiBingDeng, 4},
    {G::ErJiYiDeng, 3},
    {G::YiJiJiaDeng, 2},
    {G::YiJiBingDeng, 1},
};

OrderedMap<int, std::shared_ptr<RenWuJiangLiItem>> GameDatas::renWuJiangLiItems = MakeRenWuJiangLiItems();

int GameDatas::GetZhuanJiaHuiZhenShouYiBeiLv() {
    return yiYuan && yiYuan->isJiXianMoShi ? ZhuanJiaHuiZhenShouYiBeiLv / 2 : ZhuanJiaHuiZhenShouYiBeiLv;
}

int GameDatas::GetKeShiYanJiuYuanShuLiang(enYiYuanDengJi yiYuanDengJi) {
    for (const auto& [dengJi, shuLiang] : keShiYanJiuYuanShuLiangs)
        if (ToInt(dengJi) <= ToInt(yiYuanDengJi)) return shuLiang;
    return 0;
}

float GameDatas::GetHeiShiBeiPianGaiLv(float ratio) {
    for (const auto& [upTo, gaiLv] : heiShiBeiPianGaiLvs)
        if (upTo >= ratio) return gaiLv;
    return 0.0f;
}

}  // namespace jcyl
