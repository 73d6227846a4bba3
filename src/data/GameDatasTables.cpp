// The built-in balancing tables.
#include "data/GameDatas.h"

namespace jcyl {

const QString GameDatas::JiXianMoShiMiaoShu = QStringLiteral(
    "在<color=#ca8f43>极限模式</color>下，招聘医生的<color=#ca8f43>最高学历为本科，专家联合会诊收益减半</color>。");

const OrderedMap<enYiYuanDengJi, enKeShiDengJi> GameDatas::jiBiDengJiKeShiDengJis;
const OrderedMap<enZhaoPinType, ZhaoPinTypeData> GameDatas::zhaoPinTypeDatas;
const OrderedMap<enLinChuangZhiCheng, std::int64_t> GameDatas::yiShengLinChuangZhiChengXinZis;
const OrderedMap<enLinChuangZhiCheng, std::vector<int>> GameDatas::linChuangYouXianJiBingDengJis;
const OrderedMap<std::uint8_t, QColor> GameDatas::promptLevelColors;
const OrderedMap<enShiJianType, ShiJianData> GameDatas::RandomShiJianDatas;
const OrderedMap<enShiJianType, ShiJianKuoJianData> GameDatas::ShiJianShanLiangDianShus;
const OrderedMap<enYiYuanDengJi, std::int64_t> GameDatas::HouQinYuSuans;
const OrderedMap<enYiShengQingXu, int> GameDatas::yiShengQingXuChiXuShiJians;
const OrderedMap<enSheBeiJiBie, SheBeiJiBieConfigData> GameDatas::sheBeiJiBieConfigDatas;
const std::vector<double> GameDatas::heiShiJiaGeGaiLv;
const std::vector<std::pair<float, float>> GameDatas::heiShiBeiPianGaiLvs;
const OrderedMap<int, ZhongJiYanFaConfig> GameDatas::zhongJiYanFaConfigs;
const OrderedMap<enXueLi, float> GameDatas::xueLiKeYanHuaFeiZheKous;
const OrderedMap<enXueLi, float> GameDatas::xueLiZhiYuShouYiJiaChengs;
const OrderedMap<enJiaoXueZhiCheng, int> GameDatas::jiaoXueZhiChengYanJiuDengJis;
const OrderedMap<enLinChuangZhiCheng, int> GameDatas::linChuangZhiChengJiBingDengJi;
const std::vector<std::pair<enYiYuanDengJi, int>> GameDatas::keShiYanJiuYuanShuLiangs;
OrderedMap<int, std::shared_ptr<RenWuJiangLiItem>> GameDatas::renWuJiangLiItems;

}  // namespace jcyl
