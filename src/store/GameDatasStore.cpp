// The store's own operations: the one-commit batch, the global flags, the format version, deleting a
// slot, founding a hospital and reading a slot (whole, or only to check it, from the store or the backup).
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangCheck.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"

namespace jcyl {

namespace {

const QString kVersionKey = QStringLiteral("CurrentCunDangVersionKey");
const QString kSoundKey = QStringLiteral("SoundKey");
const QString kMusicKey = QStringLiteral("MusicKey");
const QString kWanChengXinShouZhiDaoKey = QStringLiteral("WanChengXinShouZhiDaoKey");
const QString kTongGuanKey = QStringLiteral("TongGuanKey");
const QString kDiaoChaWenJuanKey = QStringLiteral("DiaoChaWenJuanKey");
const QString kIsFirstOpenKey = QStringLiteral("IsFirstOpenKey");

void SetPresence(const QString& key, bool present) {
    if (present)
        cundang::PutKeepEmpty(key, QString());
    else
        cundang::Remove(key);
    cundang::Commit();
}

void UseCunDang(int cunDangIndex) {
    GameDatas::currentCunDangIndex = cunDangIndex;
    GameDatas::saveKeys = std::make_shared<SaveKeys>();
}

// Everything a reading of a slot replaces, so that checking a slot can put the open hospital back.
struct OpenState {
    int currentCunDangIndex;
    std::shared_ptr<SaveKeys> saveKeys;
    std::shared_ptr<YiYuan> yiYuan;
    std::shared_ptr<TongJi> tongJi;
    std::shared_ptr<TongGuanTongJi> tongGuanTongJi;
    enZhiDao currentZhiDao;
    QDate lastPromptTextDate;
    std::vector<int> yiLingQuRenWuJiangLiIdList;
    OrderedMap<int, QString> yiShengZiDingYiNames;
    std::shared_ptr<OrderedMap<enShiJianType, QDate>> nextShiJianDateTimes;
    std::shared_ptr<OrderedMap<enShiJianType, int>> shiJianZongCiShu;
    std::shared_ptr<OrderedMap<int, std::shared_ptr<ZhongJiYanFaData>>> zhongJiYanJiuDatas;
    std::shared_ptr<OrderedMap<int, int>> erTongGuanAiJiJinDatas;
    CunDangState cunDangState;
};

OpenState TakeOpenState() {
    using G = GameDatas;
    return OpenState{G::currentCunDangIndex,
                     G::saveKeys,
                     G::yiYuan,
                     G::tongJi,
                     G::tongGuanTongJi,
                     G::currentZhiDao,
                     G::lastPromptTextDate,
                     G::yiLingQuRenWuJiangLiIdList,
                     G::yiShengZiDingYiNames,
                     G::nextShiJianDateTimes,
                     G::shiJianZongCiShu,
                     G::zhongJiYanJiuDatas,
                     G::erTongGuanAiJiJinDatas,
                     G::cunDangState};
}

void PutBack(OpenState s) {
    using G = GameDatas;
    G::currentCunDangIndex = s.currentCunDangIndex;
    G::saveKeys = std::move(s.saveKeys);
    G::yiYuan = std::move(s.yiYuan);
    G::tongJi = std::move(s.tongJi);
    G::tongGuanTongJi = std::move(s.tongGuanTongJi);
    G::currentZhiDao = s.currentZhiDao;
    G::lastPromptTextDate = s.lastPromptTextDate;
    G::yiLingQuRenWuJiangLiIdList = std::move(s.yiLingQuRenWuJiangLiIdList);
    G::yiShengZiDingYiNames = std::move(s.yiShengZiDingYiNames);
    G::nextShiJianDateTimes = std::move(s.nextShiJianDateTimes);
    G::shiJianZongCiShu = std::move(s.shiJianZongCiShu);
    G::zhongJiYanJiuDatas = std::move(s.zhongJiYanJiuDatas);
    G::erTongGuanAiJiJinDatas = std::move(s.erTongGuanAiJiJinDatas);
    G::cunDangState = std::move(s.cunDangState);
}

void ClearOpenHospital() {
    using G = GameDatas;
    G::yiYuan.reset();
    G::tongJi.reset();
    G::tongGuanTongJi.reset();
    G::currentZhiDao = enZhiDao::NULL_;
    G::yiLingQuRenWuJiangLiIdList.clear();
    G::yiShengZiDingYiNames.clear();
    G::nextShiJianDateTimes.reset();
    G::shiJianZongCiShu.reset();
    G::zhongJiYanJiuDatas.reset();
    G::erTongGuanAiJiJinDatas.reset();
    cundang::RestoreYiShengMuBanNames();
}

// The keys that the game reads only when it needs them; opening a slot checks them all the same, so a
// hospital that opens never meets a damaged value later.
void CheckAccessorKeys() {
    using G = GameDatas;
    const SaveKeys& k = *G::saveKeys;
    if (!cundang::HasDamage()) (void)G::GetZhaoPinStartDateTime();
    if (!cundang::HasDamage() && cundang::Has(k.ZhaoPinTypeKey())) (void)G::GetZhaoPinType();
    if (!cundang::HasDamage()) (void)G::GetZhaoPinKeShi();
    if (!cundang::HasDamage()) (void)G::GetCurrentMianShiYiShengList();
    if (!cundang::HasDamage()) (void)G::GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    if (!cundang::HasDamage()) (void)G::ReadPiZhunJiaXinCiShu();
    if (!cundang::HasDamage()) (void)G::GetYueLiRunDaBiaoCiShu();
    if (!cundang::HasDamage()) (void)G::ReadTongJiLiShi();
    // The black-market selection draws a new one when it is missing, so only a stored one is read.
    if (!cundang::HasDamage() && cundang::Has(k.HeiShiSheBeiKey())) (void)G::ReadHeiShiLieBiao();
}

// Steps 1 to 8 of opening a hospital, stopping at the first damaged key.
void ReadCunDang() {
    using G = GameDatas;
    cundang::ReadSession session;
    G::saveKeys = std::make_shared<SaveKeys>();
    G::tongJi = std::make_shared<TongJi>();
    const std::vector<void (*)()> steps{
        &G::ReadYiShengZiDingYiNames,
        [] { G::currentZhiDao = G::GetCurrentZhiDao(); },
        &G::ReadYiYuanData,
        &G::ReadTongJi,
        &G::ReadPlayerKeShiData,
        &G::ReadPlayerYiShengData,
        &G::ReadTongGuanTongJiData,
        &G::ReadZhongJiYanFaData,
        &G::ReadErTongGuanAiJiJinData,
        &G::ReadNextShiJianDateTime,
        &G::ReadShiJianZongCiShu,
        &G::ReadYiLingQuRenWuJiangLiIds,
        &CheckAccessorKeys,
    };
    for (auto step : steps) {
        step();
        if (cundang::HasDamage()) return;
        if (!G::yiYuan && step == &G::ReadYiYuanData) {
            G::cunDangState.kind = CunDangState::Kind::Empty;
            return;
        }
    }
}

}  // namespace

thread_local CunDangState GameDatas::cunDangState;

GameDatas::SaveBatch::SaveBatch() {
    cundang::BeginBatch();
}
GameDatas::SaveBatch::~SaveBatch() {
    cundang::EndBatch();
}

void GameDatas::FullSyncCunDang() {
    cundang::RequestFullSync();
}

// ---- global flags ----

bool GameDatas::IsOpenSound() {
    return !cundang::Has(kSoundKey);
}
void GameDatas::SaveSound(bool isOpenSound) {
    SetPresence(kSoundKey, !isOpenSound);
}
bool GameDatas::IsOpenMusic() {
    return !cundang::Has(kMusicKey);
}
void GameDatas::SaveMusic(bool isOpenMusic) {
    SetPresence(kMusicKey, !isOpenMusic);
}
bool GameDatas::IsWanChengXinShouZhiDao() {
    return cundang::Has(kWanChengXinShouZhiDaoKey);
}
bool GameDatas::IsTongGuan() {
    return cundang::Has(kTongGuanKey);
}
void GameDatas::SaveTongGuan() {
    SetPresence(kTongGuanKey, true);
}
bool GameDatas::IsWanChengDiaoChaWenJuan() {
    return cundang::Has(kDiaoChaWenJuanKey);
}
void GameDatas::SetWanChengDiaoChaWenJuan() {
    SetPresence(kDiaoChaWenJuanKey, true);
}
bool GameDatas::GetIsFirstOpen() {
    return !cundang::Has(kIsFirstOpenKey);
}
void GameDatas::SaveNotFirstOpen() {
    SetPresence(kIsFirstOpenKey, true);
}

// ---- version and slots ----

bool GameDatas::CheckVersion() {
    return cundang::Has(kVersionKey) && cundang::Get(kVersionKey) == CurrentCunDangVersion;
}

namespace {

// The save format the store's version key names, when the key is there and reads as a format number.
std::optional<int> StoredVersion() {
    if (!cundang::Has(kVersionKey)) return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,8}$"));
    const QString text = cundang::Get(kVersionKey);
    if (!number.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

// Whether any slot holds a hospital record; the current slot moves through them.
bool HoldsHospital() {
    for (int i = 0; i < GameDatas::maxCunDangShuLiang; ++i) {
        UseCunDang(i);
        if (cundang::Has(GameDatas::saveKeys->yiYuanDataKey())) return true;
    }
    return false;
}

}  // namespace

bool GameDatas::HasJiuBanCunDang() {
    const std::optional<int> version = StoredVersion();
    return version && *version < CurrentCunDangVersion.toInt() && HoldsHospital();
}

int GameDatas::UpgradeCunDangVersion() {
    // A newer game's store is left as it is: its hospitals are of no older format.
    if (const std::optional<int> version = StoredVersion();
        version && *version > CurrentCunDangVersion.toInt())
        return 0;
    SaveBatch batch;
    int deleted = 0;
    // Only hospitals that the store says are of an older format go; a store without a version that reads
    // (a new one, one that lost its file, a damaged key) keeps every slot and every backup.
    if (HasJiuBanCunDang()) {
        for (int i = 0; i < maxCunDangShuLiang; ++i) {
            // A backup of the old format is no more use than its slot, whatever the slot holds now.
            DeleteBeiFen(i);
            UseCunDang(i);
            if (!cundang::Has(saveKeys->yiYuanDataKey())) continue;
            DeleteCunDang(i);
            ++deleted;
        }
    }
    cundang::PutKeepEmpty(kVersionKey, CurrentCunDangVersion);
    cundang::Commit();
    return deleted;
}

void GameDatas::DeleteCunDang(int cunDangIndex) {
    // The backup goes first: a kill in between leaves the slot without a backup, never a backup offered
    // for a slot deleted.
    DeleteBeiFen(cunDangIndex);
    UseCunDang(cunDangIndex);
    for (const QString& name : SaveKeys::Names())
        cundang::Remove(saveKeys->Key(name));
    cundang::Commit();
}

cundang::CunDangCheck cundang::CheckSlot(int cunDangIndex, platform::PrefsStore* source) {
    using G = GameDatas;
    OpenState open = TakeOpenState();
    CunDangCheck result;
    {
        ReadOnlyScope readOnly;
        CheckOnlyScope checkOnly(source);
        G::currentCunDangIndex = cunDangIndex;
        ReadCunDang();
        result.state = G::cunDangState;
        if (result.state.kind == CunDangState::Kind::Ok) result.yiYuan = G::yiYuan;
    }
    PutBack(std::move(open));
    return result;
}

CunDangState GameDatas::CheckCunDang(int cunDangIndex) {
    return cundang::CheckSlot(cunDangIndex).state;
}

CunDangState GameDatas::InitGameDatas() {
    cundang::ReadOnlyScope readOnly;
    ReadCunDang();
    if (cunDangState.kind != CunDangState::Kind::Ok) {
        // Nothing of a slot that cannot be read stays open to be played, and so to be saved.
        ClearOpenHospital();
        return cunDangState;
    }
    lastPromptTextDate = yiYuan->yiYuanDateTimeNow;
    LoadPromptText();
    LoadLiBaoJinEData();
    return cunDangState;
}

void GameDatas::SaveYiYuanName(int cunDangIndex, const QString& yynm, bool isJiXianMoShi) {
    SaveBatch batch;
    cundang::RunBatchEndWriters();
    // A generation left behind by a hospital that was here is never offered for the new one.
    DeleteBeiFen(cunDangIndex);
    UseCunDang(cunDangIndex);
    yiYuan = std::make_shared<YiYuan>(yynm);
    // A device clock beyond the years a save can hold founds in the nearest one, so that no date the
    // hospital lives to is ever written where its reader cannot read it back.
    yiYuan->createYiYuanDateTimeYear = std::clamp(yiYuan->createYiYuanDateTimeYear,
                                                  cundang::kMinChuangJianYear, cundang::kMaxChuangJianYear);
    yiYuan->GetYiYuanDateTimeNow();
    yiYuan->isJiXianMoShi = isJiXianMoShi;
    SaveYiYuanData();
    SaveYiYuanShiJianXian(YiYuanShiJian{1, 1, 1});
    ReadTongGuanTongJiData();
    GameManager::gameManagerInsta->DoChangeYiYuanZiJin(ChuShiYiYuanZiJin,
                                                       enTongGuanTongJiZiJinType::kaiFaZheZiJin);
}

YiYuanShiJian YiYuan::GetYiYuanCunHuoShiJian(int cunDangIndex) {
    const YiYuanShiJian shiJian = GetYiYuanCunHuoShiJian();
    if (cunDangIndex != GameDatas::kOpenCunDang) {
        // Re-reading may replace the hospital this is called on; nothing of it is used afterwards.
        UseCunDang(cunDangIndex);
        GameDatas::ReadYiYuanData();
    }
    return shiJian;
}

}  // namespace jcyl
