#pragma once
// The static holder of all game data: the built-in balancing constants and tables, the tables read from the
// packaged resources, the open save slot with its hospital, and every save and read operation of a slot.
// The operations are defined beside what they serve: tables and loading in data/, hiring in model/,
// saving and reading in store/.

#include <tsl/ordered_map.h>
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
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

// What reading a save slot found: no hospital, a readable one, or a damaged value (the key's name
// without the slot number). A damaged slot is never opened and never written; it can be deleted.
struct CunDangState {
    enum class Kind { Empty, Ok, Damaged };
    Kind kind = Kind::Empty;
    QString damagedKey;
    // The field of that key whose value is outside its range, when that is the fault.
    QString damagedField;
    bool IsDamaged() const { return kind == Kind::Damaged; }
};

// What a slot's backup holds, when it reads cleanly: the grade, date of life and name of its hospital.
struct BeiFenXinXi {
    enYiYuanDengJi yiYuanDengJi = enYiYuanDengJi::NULL_;
    YiYuanShiJian cunHuoShiJian;
    QString yiYuanName;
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
    // A name or figure set off in a dialog's text in the colour above.
    static QString TeShuXinXi(const QString& s) { return TeShuXinXiColor + s + QStringLiteral("</color>"); }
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
    // The game thread's; a thread of its own (the backup's read-back) reads a slot into its own.
    static thread_local int currentCunDangIndex;  // 42 before any slot is addressed
    static thread_local std::shared_ptr<SaveKeys> saveKeys;
    static thread_local std::shared_ptr<YiYuan> yiYuan;
    // The open hospital's department, or null (no hospital open, or the department is not built).
    static KeShi* FindKeShi(enKeShi eKeShi);
    static thread_local std::shared_ptr<TongJi> tongJi;
    static thread_local std::shared_ptr<TongGuanTongJi> tongGuanTongJi;
    static thread_local enZhiDao currentZhiDao;
    static thread_local QDate lastPromptTextDate;
    static thread_local std::vector<int> yiLingQuRenWuJiangLiIdList;
    static thread_local OrderedMap<int, QString> yiShengZiDingYiNames;
    static thread_local std::shared_ptr<OrderedMap<enShiJianType, QDate>> nextShiJianDateTimes;
    static thread_local std::shared_ptr<OrderedMap<enShiJianType, int>> shiJianZongCiShu;
    static thread_local std::shared_ptr<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>>
        zhongJiYanJiuDatas;
    static thread_local std::shared_ptr<OrderedMap<int, int>> erTongGuanAiJiJinDatas;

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
    // Groups the writes of one operation into one commit: the store is saved once, when the outermost
    // batch ends, so an operation that writes several keys lands on disk whole or not at all.
    class SaveBatch {
      public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Has the store make everything saved safe against power loss, in the background (month start);
    // inside a batch, right after the batch's commit. Suspend and quit wait for theirs (GameApp).
    static void FullSyncCunDang();

    // The outcome of the last reading of a slot (InitGameDatas, CheckCunDang, ReadYiYuanData).
    static thread_local CunDangState cunDangState;

    // Global flags.
    static bool IsOpenSound();
    static void SaveSound(bool isOpenSound);
    static bool IsOpenMusic();
    static void SaveMusic(bool isOpenMusic);
    static bool IsWanChengXinShouZhiDao();
    static bool IsTongGuan();
    // The device-wide mark that a hospital has reached the top grade.
    static void SaveTongGuan();
    static bool IsWanChengDiaoChaWenJuan();
    static void SetWanChengDiaoChaWenJuan();
    static bool GetIsFirstOpen();
    static void SaveNotFirstOpen();
    // The device's text size (WenZiDaXiaoKey, the member's name); absent or unknown is BiaoZhun.
    static enWenZiDaXiao GetWenZiDaXiao();
    static void SaveWenZiDaXiao(enWenZiDaXiao wenZiDaXiao);
    // The factor every text's size is drawn at: 1, 1.15, 1.3.
    static double GetWenZiBeiLv(enWenZiDaXiao wenZiDaXiao);

    // True when the stored save format is the current one; only reads.
    static bool CheckVersion();
    // True when the store's version key reads as an older format and the store holds a hospital.
    static bool HasJiuBanCunDang();
    // When the store holds hospitals of an older format, deletes every one of them and every slot's backup;
    // then records the current format and saves, so an interruption never leaves old slots under the new
    // version. A version key that is missing or does not read deletes nothing and is rewritten; a newer
    // format's is left alone. The number of slots deleted.
    static int UpgradeCunDangVersion();
    // Makes the slot current and deletes its keys; global keys stay.
    static void DeleteCunDang(int cunDangIndex);
    // Reads every key of a slot without touching the open hospital: empty, ok, or the first damaged key.
    static CunDangState CheckCunDang(int cunDangIndex);

    // The backup (store/GameDatasBeiFen.cpp): one generation per slot in a file of its own. Copies the
    // current slot's keys into it, replacing its previous generation, once the outermost batch has
    // committed; kept only when the copy reads back cleanly and nothing failed to save.
    static void SaveBeiFen();
    // The slot's backup when it reads cleanly; nullopt when there is none or it is damaged.
    static std::optional<BeiFenXinXi> CheckBeiFen(int cunDangIndex);
    // Replaces the slot's keys by its backup's, in one commit; false (nothing written) when the backup
    // does not read cleanly.
    static bool HuiFuBeiFen(int cunDangIndex);
    static void DeleteBeiFen(int cunDangIndex);
    // With threads (the window), a generation's read-back runs on a thread of its own and the frames go
    // on; the first frame after it ends keeps or drops the copy. Without (headless, tests, the browser),
    // it runs inline, as the copy is made.
    static void CheckBeiFenInBackground(bool inBackground);
    // Waits for a read-back under way and keeps or drops its copy (suspend, quit, any other use of the
    // backup).
    static void FinishBeiFen();

    // Reads the current slot into the open-hospital state, writing nothing. A damaged slot leaves no
    // hospital open (yiYuan null) and the result names the damaged key.
    static CunDangState InitGameDatas();
    // Founds a hospital in a slot: record, timeline, ledger and the starting funds.
    static void SaveYiYuanName(int cunDangIndex, const QString& yynm, bool isJiXianMoShi);

    // The hospital, its states and its timeline.
    static void SaveYiYuanData();
    // A missing key leaves yiYuan null; a damaged one too, and cunDangState names it.
    static void ReadYiYuanData();
    static void SaveYiYuanZhuangTaiData();
    static void ReadYiYuanZhuangTaiData();
    // Appends one date of life to the slot's timeline of grades reached.
    static void SaveYiYuanShiJianXian(const YiYuanShiJian& yiYuanShiJian);
    // Ten texts, one per grade: the date it was reached or "未达成". A slot number makes that slot
    // current first; kOpenCunDang keeps the current one.
    static QStringList GetYiYuanShiJianXian(int cunDangIndex);
    static constexpr int kOpenCunDang = -2147483647 - 1;

    // Departments, their equipment and failed researches.
    static void SavePlayerKeShiData();
    static void ReadPlayerKeShiData();
    static void SaveLianXuKeYanShiBaiCiShus();
    static OrderedMap<enKeShi, int> ReadLianXuKeYanShiBaiCiShus();
    // Sorts every department's equipment first (KeShi::SortKeShiSheBei), then writes it.
    static void SaveKeShiSheBei();
    static OrderedMap<enKeShi, OrderedMap<int, std::vector<std::shared_ptr<SheBeiData>>>> ReadKeShiSheBeis();

    // Doctors with their patients, moods, researcher flags and the player's names for them.
    static void SavePlayerYiShengData();
    static void ReadPlayerYiShengData();
    static void SaveBingRenDatas();
    static void ReadBingRenDatas();
    static void SaveYiShengQingXuDatas();
    static void ReadYiShengQingXuDatas();
    static void SaveYanJiuYuan();
    static void ReadYanJiuYuan();
    static void SaveYiShengZiDingYiNames();
    // Restores every template's own name, then applies this slot's names.
    static void ReadYiShengZiDingYiNames();

    // Monthly statistics: the running month, or with isShangYue the same month stored as last month.
    static void SaveTongJi(bool isShangYue);
    static void ReadTongJi();
    static void SaveTongGuanTongJiData();
    static void ReadTongGuanTongJiData();
    // The months' totals the statistics screen charts (our own key), oldest first; empty when missing.
    static std::vector<TongJiLiShiData> ReadTongJiLiShi();
    // Appends a month, keeping the last maxTongJiLiShiShu.
    static void SaveTongJiLiShi(const TongJiLiShiData& yue);
    static constexpr int maxTongJiLiShiShu = 120;

    // Guide, event calendar, story flags and counters.
    static enZhiDao GetCurrentZhiDao();
    static void SaveCurrentZhiDao();
    static void SaveNextShiJianDateTime();
    static void ReadNextShiJianDateTime();
    static void SaveShiJianZongCiShu();
    static void ReadShiJianZongCiShu();
    static bool GetIsJuShouXiaoNvHaier();
    static void SaveIsJuShouXiaoNvHaier();
    static QDate GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    static void SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    // Raises granted in a row in this hospital; 0 when none.
    static int ReadPiZhunJiaXinCiShu();
    static void SavePiZhunJiaXinCiShu(int ciShu);
    // Months in a row that met the next grade's monthly profit target; 0 when none.
    static int GetYueLiRunDaBiaoCiShu();
    static void ClearYueLieRunDaBiaoCiShu();
    // Stores the count as it is (0 deletes the key); the fixture writer sets it, the game counts it.
    static void SaveYueLiRunDaBiaoCiShu(int ciShu);
    static void CheckYueLiRun(std::int64_t liRun);

    // Recruitment and the candidates waiting for an interview.
    static void SaveZhaoPinStartDateTime(enZhaoPinType zhaoPinType, enKeShi zhaoPinKeShi);
    static QDate GetZhaoPinStartDateTime();
    static enZhaoPinType GetZhaoPinType();
    static enKeShi GetZhaoPinKeShi();
    static void ZhaoPinOver();
    // The waiting candidates' templates; ids already hired are left out.
    static std::vector<std::shared_ptr<YiSheng>> GetCurrentMianShiYiShengList();
    static void DoAddMianShiYiShengList(enZhaoPinType zhaoPinType, enKeShi eKeShi);
    static void DoRemoveMianShiYiSheng(const std::shared_ptr<YiSheng>& xieJueYiSheng);
    // Stores exactly these candidates as the ones waiting, in order; none deletes the key.
    static void SaveCurrentMianShiYiShengList(const std::vector<std::shared_ptr<YiSheng>>& list);
    static void ClearCurrentMianShiYiShengList();
    // Draws a batch of candidates (staff/).
    static std::vector<std::shared_ptr<YiSheng>> GetMianShiYiShengList(enZhaoPinType zhaoPinType,
                                                                       enKeShi eKeShi);
    // A catalogue doctor with education BoShiHou who is not hired, chosen at random; null when none is left.
    static std::shared_ptr<YiSheng> RandomBoShiHouYiSheng();

    // Black market, ultimate research, the children's care fund and claimed task rewards.
    static void SaveHeiShiLieBiao(const std::vector<std::shared_ptr<SheBeiData>>& heShiLieBiao);
    static std::vector<std::shared_ptr<SheBeiData>> ReadHeiShiLieBiao();
    static void SaveZhongJiYanFaData();
    static void ReadZhongJiYanFaData();
    static void SaveErTongGuanAiJiJinData();
    static void ReadErTongGuanAiJiJinData();
    static void SaveYiLingQuRenWuJiangLiIds();
    static void ReadYiLingQuRenWuJiangLiIds();

    // ---- the random-event calendar (events/) ----
    // The day a kind is next due; the maximum date while the grade is outside the kind's range or the kind
    // has no date (a donation kind short of goodwill). A kind is scheduled on its first use.
    static QDate GetNextShiJianDateTime(enShiJianType shiJianType);
    // Counts an attempt (unless isInitShiJianDateTime) and schedules the kind's next date; both are saved.
    static void DoShiJia(enShiJianType shiJianType, bool isInitShiJianDateTime);
    // The kind's next date: a gap after today, or a random day of the period after the current one; the
    // maximum date once its attempts are used up.
    static QDate RandomShiJianDateTime(enShiJianType shiJianType);
    // The daily extra workload a disaster of that size brings each department; 0 for any other value.
    static int GetZiRanZaiHaiAddGongZuoQiangDu(enZiRanZaiHaiJiBie ziRanZaiHaiJiBie);
    // What curing a transferred severe patient pays at the current grade; 0 at the top grade.
    static std::int64_t GetWaiYuanJiZhenShouYi();

    // ---- month start and gifts (events/, services/) ----
    // The loan on offer, the compensation demanded and the developer-funds base at the current grade.
    static std::int64_t GetDaiKuanJinE();
    static std::int64_t GetYiNaoPeiChangJinE();
    static int GetKaiFaZheZiJin();
    // Every doctor's salary times his clinical title's rank (1 to 4).
    static std::int64_t GetNianZhongJiang();
    // Today is 1/1 and the year-end bonus was approved.
    static bool IsZhiFuNianZhongJiang();
    // The first row of LiBaoJinEDatas at or above the grade; the grade-3 row when none is.
    static int GetLiBaoZiJin(enYiYuanDengJi yiYuanDengJi);

    // ---- black market (operations/) ----
    // Draws a new selection (up to four offers per department at a random discount), saves and returns it.
    static std::vector<std::shared_ptr<SheBeiData>> RefreshHeiShiLieBiao();
};

}  // namespace jcyl
