#pragma once
// The static holder of all game data: the built-in balancing constants and tables, the tables read from the
// packaged resources, the open save slot with its hospital, and every save and read operation of a slot.
// The operations are defined beside what they serve: tables and loading in data/, hiring in model/,
// saving and reading in store/.

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tsl/ordered_map.h>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/Records.h"

namespace jcyl {

class YiSheng;
class KeShi;
class YiYuan;
class TongJi;
class TongGuanTongJi;
class SaveKeys;
class ZhongJiYanFaData;
struct RenWuJiangLiItem;
struct XueLiLinChuangData;

template <typename K, typename V>
using OrderedMap = tsl::ordered_map<K, V>;

// A packaged table that cannot be loaded; the message names the resource, the row and the column.
class GameDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameDatas {
public:
    // ---- scalar constants ----
    static constexpr int maxCunDangShuLiang = 4;
    static inline const QString splitChar = QStringLiteral(",");
    static inline const QString lineChar = QStringLiteral("\r\n");
    static constexpr int maxJiBingDengJi = 10;
    static constexpr int maxKeYanDengJi = 10;
    static constexpr int BaseGongZuoQiangDu = 20;
    static constexpr int GongZiJieSuanRi = 1;
    static constexpr int TongJiRi = 15;
    static constexpr std::int64_t ChuShiYiYuanZiJin = 1000000;
    static constexpr std::int64_t YouJiangDiaoChaJiangLi = 300000;
    static constexpr float keShiKeYanZhiYuLvJiaCheng = 0.2f;
    static constexpr float peiYangZhuRenZhiYuLvJiaCheng = 0.15f;
    static constexpr float PeiYangGongZiBiLi = 0.8f;
    static constexpr float LieTouPlayerYiShengXinZiRate = 1.5f;
    static constexpr float LieTouZhaoPinHuaFei = 5.0f;
    static constexpr float JiaoXueShiBaiAddGaiLv = 0.5f;
    static constexpr float JiaoShouJiaoXueAddKeYanChengGongLv = 0.2f;
    static constexpr float KeYanShiBaiAddKeYanChengGongLv = 0.2f;
    static constexpr int maxPeiYangCiShu = 10;
    static constexpr float YiNaoZhiYuLv = 0.6f;
    static constexpr float RandomShiJianGaiLv = 0.01f;
    static constexpr float YiLiaoShiGuBingRenBiLi = 0.5f;
    static constexpr float ShengWangJiangDiBingRenBiLi = 0.5f;
    static constexpr float WeiShengWeiBingRenBiLi = 0.0f;
    static constexpr int MianFeiZhiLiaoGongZuoQiangDu = 1;
    static constexpr int JiaoXueGongZuoQiangDu = 5;
    static constexpr int ZhuanJiaHuiZhenGongZuoQiangDu = 3;
    static constexpr int PeiYangGongZuoQiangDu = 5;
    static constexpr int PeiYangYiShengMaxCount = 7;
    static constexpr int ZhuanJiaHuiZhenShouYiBeiLv = 50;
    static constexpr int DaiKuanFenQi = 12;
    static constexpr int DaiKuanBeiLv = 2;
    static constexpr int YueLiRunChiXuShiJian = 4;
    static constexpr int ZhongJiYanFaKeYanDengJi = 4;
    static constexpr int ErTongGuanAi_ZhongJiYanJiuBeiLv = 3;
    static constexpr int YanJiuYuanMaxShuLiang = 4;
    static constexpr int YanJiuYuanAddGongZuoQiangDu = 2;
    static constexpr enYiYuanDengJi jiShuYanFaZhongXinStartYiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    static constexpr enYiYuanDengJi sheBeiCaiGouYiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    static constexpr enYiYuanDengJi keShiCeLueStartYiYuanDengJi = enYiYuanDengJi::YiJiYiDeng;
    static constexpr enYiYuanDengJi peiYangStartYiYuanDengJi = enYiYuanDengJi::YiJiJiaDeng;
    static constexpr enYiYuanDengJi yiJianPeiYangStartYiYuanDengJi = enYiYuanDengJi::ErJiYiDeng;
    static inline const QString CurrentCunDangVersion = QStringLiteral("15");

    // ---- calendar day strings ("M/d") ----
    static inline const QString HouQinYuSuanRi = QStringLiteral("1/10");
    static inline const QString ZhiChengKaoShiBaoMingRi = QStringLiteral("2/10");
    static inline const QString ZhiChengKaoShiRi = QStringLiteral("5/20");
    static inline const QString ZhiChengKaoShiJieGuoRi = QStringLiteral("6/20");
    static inline const QString SheBeiBaoFeiRi = QStringLiteral("6/10");
    static inline const QString ZhuanLiHuoLiRi = QStringLiteral("7/10");
    static inline const QString YiYuanDengJiPingDingRi = QStringLiteral("12/20");
    static inline const QString NianZhongJiangRi = QStringLiteral("12/31");
    static inline const QStringList KaiFaZheZiJinRi{QStringLiteral("6/18"), QStringLiteral("11/11")};
    static inline const QStringList HeiShiRefreshRi{QStringLiteral("6/1"), QStringLiteral("12/1")};

    // ---- colour mark-up ----
    static inline const QString TeShuXinXiColor = QStringLiteral("<color=#ca8f43>");
    static inline const QString RedColor = QStringLiteral("<color=#ff0000>");
    static inline const QString GreenColor = QStringLiteral("<color=#93f279>");
    static inline const QString WhiteColor = QStringLiteral("<color=#cbd5e1>");
    static const QString JiXianMoShiMiaoShu;

    // ---- built-in tables (filled by static initialisation, never changed) ----
    static const OrderedMap<enYiYuanDengJi, enKeShiDengJi> jiBiDengJiKeShiDengJis;
    static const OrderedMap<enZhaoPinType, ZhaoPinTypeData> zhaoPinTypeDatas;
    static const OrderedMap<enLinChuangZhiCheng, std::int64_t> yiShengLinChuangZhiChengXinZis;
    static const OrderedMap<enLinChuangZhiCheng, std::vector<int>> linChuangYouXianJiBingDengJis;
    static const OrderedMap<std::uint8_t, QColor> promptLevelColors;
    static const OrderedMap<enShiJianType, ShiJianData> RandomShiJianDatas;
    static const OrderedMap<enShiJianType, ShiJianKuoJianData> ShiJianShanLiangDianShus;
    static const OrderedMap<enYiYuanDengJi, std::int64_t> HouQinYuSuans;
    static const OrderedMap<enYiShengQingXu, int> yiShengQingXuChiXuShiJians;
    static const OrderedMap<enSheBeiJiBie, SheBeiJiBieConfigData> sheBeiJiBieConfigDatas;
    static const std::vector<double> heiShiJiaGeGaiLv;
    static const std::vector<std::pair<float, float>> heiShiBeiPianGaiLvs;  // ratio up to -> loss chance
    static const OrderedMap<int, ZhongJiYanFaConfig> zhongJiYanFaConfigs;
    static const OrderedMap<enXueLi, float> xueLiKeYanHuaFeiZheKous;
    static const OrderedMap<enXueLi, float> xueLiZhiYuShouYiJiaChengs;
    static const OrderedMap<enJiaoXueZhiCheng, int> jiaoXueZhiChengYanJiuDengJis;
    static const OrderedMap<enLinChuangZhiCheng, int> linChuangZhiChengJiBingDengJi;
    static const std::vector<std::pair<enYiYuanDengJi, int>> keShiYanJiuYuanShuLiangs;
    static OrderedMap<int, std::shared_ptr<RenWuJiangLiItem>> renWuJiangLiItems;

    // ---- tables read from the packaged resources ----
    static OrderedMap<int, std::shared_ptr<YiSheng>> yiShengs;
    static OrderedMap<enLinChuangZhiCheng, OrderedMap<int, float>> jiBingZhiYuLvs;
    static OrderedMap<enJiaoXueZhiCheng, OrderedMap<int, float>> keYanChengGongLvs;
    static OrderedMap<enYiYuanDengJi, YiYuanDengJiData> yiYuanDengJiDatas;
    static OrderedMap<enYiYuanDengJi, std::vector<double>> jiBingDengJiRates;
    static OrderedMap<enLinChuangZhiCheng, OrderedMap<enXueLi, std::shared_ptr<XueLiLinChuangData>>>
        xueLiLinChuangDatas;
    static OrderedMap<enYiYuanDengJi, OrderedMap<enJiaoXueZhiCheng, float>> jiaoXueZhiChengShengJiGaiLvs;
    static OrderedMap<int, std::int64_t> zhiYuShouYis;
    static OrderedMap<int, ErTongGuanAiJiJinConfigData> erTongGuanAiJiJinConfigDatas;
    static QStringList promptTextList;
    static std::vector<std::shared_ptr<YiShengYanLunData>> yiShengYanLunDataList;
    static OrderedMap<int, std::shared_ptr<SheBeiData>> sheBeiDatas;
    static OrderedMap<int, std::shared_ptr<ZhongJiData>> zhongJiDatas;
    static OrderedMap<enKeShi, std::vector<std::shared_ptr<ZhongJiData>>> zhongJiDatas_KeShi;
    static std::vector<int> caiDanYiShengIdList;
    static OrderedMap<std::uint8_t, int> dicLiBaoJinEDatas;
    static QStringList pingBiCiList;

    // ---- the open slot and its hospital ----
    static int currentCunDangIndex;  // 42 before any slot is addressed
    static std::shared_ptr<SaveKeys> saveKeys;
    static std::shared_ptr<YiYuan> yiYuan;
    static std::shared_ptr<TongJi> tongJi;
    static std::shared_ptr<TongGuanTongJi> tongGuanTongJi;
    static enZhiDao currentZhiDao;
    static QDate lastPromptTextDate;
    static std::vector<int> yiLingQuRenWuJiangLiIdList;
    static OrderedMap<int, QString> yiShengZiDingYiNames;
    static std::shared_ptr<OrderedMap<enShiJianType, QDate>> nextShiJianDateTimes;
    static std::shared_ptr<OrderedMap<enShiJianType, int>> shiJianZongCiShu;
    static std::shared_ptr<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>> zhongJiYanJiuDatas;
    static std::shared_ptr<OrderedMap<int, int>> erTongGuanAiJiJinDatas;

    // Puts the open-slot state back to its start value (test fixtures; nothing else calls it).
    static void ResetAll();

    // ---- loading (data/) ----
    // Reads the packaged tables; throws GameDataError naming the resource, row and column.
    static void LoadGameDatas();
    // Empties the resource tables so that LoadGameDatas can run again (tests of broken resources).
    static void ClearResourceTables();
    static void LoadPromptText();
    static void LoadLiBaoJinEData();
    static QString GetPingBiCi(const QString& checkString);
    static int GetZhuanJiaHuiZhenShouYiBeiLv();
    static int GetKeShiYanJiuYuanShuLiang(enYiYuanDengJi yiYuanDengJi);
    static float GetHeiShiBeiPianGaiLv(float ratio);

    // ---- model operations (model/) ----
    static std::vector<double> GetJiBingDengJiGaiLvs(const KeShi& keShi);
    static void AddKeShiShengWang(KeShi& keShi, int addShengWang);
    static std::int64_t GetYanFaCeLueHuaFei();
    static bool AddPlayerYiSheng(int ysId, enZhaoPinType zhaoPinType);
    static void RemovePlayerYiSheng(const std::shared_ptr<YiSheng>& yiSheng);
    static float GetJiaXinBiLi();

    // ---- saving and reading the open slot (store/) ----
    static void SaveYiYuanData();

    // ---- black market (operations/) ----
    static void RefreshHeiShiLieBiao();
};

}  // namespace jcyl
