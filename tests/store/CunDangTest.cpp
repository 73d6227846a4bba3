// Save slots: every value format read back as written, the founding of a hospital, key names, deleting a
// slot, the version upgrade, custom names per slot and damaged values.
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <limits>

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/TextDriver.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "platform/Platform.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "store/CunDangValue.h"
#include "store/SaveKeys.h"
#include "store/TongGuanTongJi.h"
#include "support/GameFixture.h"

namespace jcyl {
namespace {

using testing::GameFixture;

// Drives the real save store through the game's own save, check, open and delete calls, then
// compares the stored text or the values read back. A test usually calls Found to create a slot
// and either changes the open hospital or puts raw text under a slot key, then goes through
// Reopen, which discards what is in memory and reads the slot again. The GameDatas statics are
// shared by the slots, so an opening has to follow ResetAll when the test is about what was
// stored. StartGame can set the event manager running, so the helpers stop it to keep the hospital
// as it was read. ExpectDamaged puts one bad value through the whole course of check, refused
// opening and deletion, and relies on its caller having founded slot 1.
class CunDangTest : public GameFixture {
  protected:
    platform::SqlitePrefsStore& Store() { return *app->store; }
    // Reads the text past the typed getters, so a test can pin the exact stored form and not just
    // a value that happens to parse back.
    QString Raw(const QString& key) { return Store().GetString(key); }

    // Only stores the hospital; opening it takes a StartGame or Reopen afterwards. The device date
    // is fixed first because founding takes the year from it: the stored createYiYuanDateTimeYear
    // is 2027.
    void Found(int slot, const QString& name = QStringLiteral("测试医院")) {
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(slot, name, false);
    }

    // Leaves the hospital and reads the slot again, as reopening the game would.
    void Reopen(int slot) {
        // The manager is stopped before its data goes away, and again after the start, so that no
        // event alters the hospital between the reading and the checks.
        app->yiYuanShiJianManager->StopShiJianIe();
        GameDatas::ResetAll();
        // A fatal assertion leaves just this helper, not the test that called it. The damaged key
        // is printed because it tells which value refused to be read.
        ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(slot))
            << GameDatas::cunDangState.damagedKey.toStdString();
        app->yiYuanShiJianManager->StopShiJianIe();
    }

    // Every per-slot value of a slot, to show that a reading wrote nothing.
    std::map<QString, QString> SlotValues(int slot) {
        // A key that is absent gets no entry, while one stored with empty text does. Comparing two
        // of these maps therefore finds added and removed keys as well as changed values. For slot
        // 2 the name yiYuanDataKey is looked up as 2yiYuanDataKey.
        std::map<QString, QString> values;
        for (const QString& name : SaveKeys::Names()) {
            const QString key = QString::number(slot) + name;
            if (Store().HasKey(key)) values[key] = Store().GetString(key);
        }
        return values;
    }

    // Hands out the shared catalogue entry itself, so a test that wants to change it must Clone it
    // first. The result is null when no entry belongs to keShi.
    std::shared_ptr<SheBeiData> FirstSheBei(enKeShi keShi) {
        for (const auto& [id, s] : GameDatas::sheBeiDatas)
            if (s->eKeShi == keShi) return s;
        return nullptr;
    }
    // Stores value under the key of slot 0 of a freshly founded hospital and checks that the slot is then
    // damaged at that key, opens nothing, writes nothing and can still be deleted.
    CunDangState ExpectDamaged(const char* name, const QString& value) {
        // The previous call ended by deleting slot 0, so each call starts from a new hospital and
        // the value set next is the one thing wrong with it.
        Found(0);
        Store().SetString(QStringLiteral("0") + QString::fromLatin1(name), value);
        // Flushing here brings the pending count to zero; the later check for zero then speaks for
        // the reading alone.
        Store().Save();
        const auto stored = SlotValues(0);
        GameDatas::ResetAll();

        // The check runs without opening the slot and StartGame runs after it; both must arrive at
        // the same key, one through the returned state and the other through cunDangState.
        const CunDangState checked = GameDatas::CheckCunDang(0);
        EXPECT_TRUE(checked.IsDamaged());
        EXPECT_EQ(checked.damagedKey, QString::fromLatin1(name));
        EXPECT_FALSE(GameManager::gameManagerInsta->StartGame(0));
        EXPECT_EQ(GameDatas::cunDangState.damagedKey, QString::fromLatin1(name));
        // ResetAll came before the refused start, so a hospital found here would have been left
        // behind by a reading that stopped halfway.
        EXPECT_EQ(GameDatas::yiYuan, nullptr);
        EXPECT_FALSE(app->yiYuanShiJianManager->IsRunning());
        EXPECT_EQ(Store().PendingCount(), 0);
        EXPECT_EQ(SlotValues(0), stored);

        // Slot 1 is opened while the damaged slot is still stored, which shows that the damage
        // does not carry over. The caller has to found slot 1 beforehand.
        EXPECT_TRUE(GameManager::gameManagerInsta->StartGame(1));
        app->yiYuanShiJianManager->StopShiJianIe();
        GameDatas::DeleteCunDang(0);
        EXPECT_TRUE(SlotValues(0).empty());
        // The state from CheckCunDang is returned so that a caller can also compare damagedField.
        return checked;
    }
    // Counts skip down while walking yiShengs: with skip 1 the first doctor takes it to 0 and the
    // second is returned. The result is 0 when there are not enough doctors.
    int FirstYiShengId(int skip = 0) {
        for (const auto& [id, y] : GameDatas::yiShengs)
            if (skip-- == 0) return id;
        return 0;
    }
};

TEST_F(CunDangTest, ValuePiecesAreWrittenAsTheGameWritesThem) {
    // The order is month, day, year, so 7 March gives 03/07. The time part is written although a
    // QDate has none, and ToDate below refuses text in another form.
    EXPECT_EQ(cundang::DateText(QDate(2026, 3, 7)), QStringLiteral("03/07/2026 00:00:00"));
    EXPECT_EQ(cundang::DateText(kMinDate), QStringLiteral("01/01/0001 00:00:00"));
    EXPECT_EQ(cundang::DateText(QDate(9999, 12, 31)), QStringLiteral("12/31/9999 00:00:00"));
    // The year is padded to four digits: 812 becomes 0812.
    EXPECT_EQ(cundang::DateText(QDate(812, 11, 5)), QStringLiteral("11/05/0812 00:00:00"));
    QDate d;
    ASSERT_TRUE(cundang::ToDate(QStringLiteral("01/01/0001 00:00:00"), &d));
    EXPECT_EQ(d, kMinDate);
    EXPECT_FALSE(cundang::ToDate(QStringLiteral("2026-03-07"), &d));
    // Starts as false so that the combined condition in the loop proves that ToBool wrote true,
    // not merely that it reported success.
    bool b = false;
    for (const char* t : {"True", "true", "TRUE", "tRuE"}) {
        EXPECT_TRUE(cundang::ToBool(QString::fromLatin1(t), &b) && b) << t;
    }
    // b is still true from the loop, so this passes only if the output was overwritten with false.
    EXPECT_TRUE(cundang::ToBool(QStringLiteral("fAlSe"), &b) && !b);
    EXPECT_FALSE(cundang::ToBool(QStringLiteral("1"), &b));
    enYiYuanDengJi g{};
    // Enum values are accepted as numbers too, not just by name: the text 3 yields the member
    // whose value is 3.
    EXPECT_TRUE(cundang::ToEnum(QStringLiteral("3"), &g));
    EXPECT_EQ(g, static_cast<enYiYuanDengJi>(3));
}

TEST_F(CunDangTest, KeyNamesCarryTheSlotNumber) {
    GameDatas::ResetAll();
    // With no slot chosen since ResetAll, a default SaveKeys carries the number 42, which lies
    // outside the slots 0 to 3 used in these tests.
    EXPECT_EQ(SaveKeys().currentZhiDaoKey(), QStringLiteral("42currentZhiDaoKey"));
    // Deleting also points the shared saveKeys at the deleted slot, even when nothing is stored
    // there. Code that runs after a deletion must not assume that the keys still belong to the
    // slot used before.
    GameDatas::DeleteCunDang(0);
    EXPECT_EQ(GameDatas::saveKeys->currentZhiDaoKey(), QStringLiteral("0currentZhiDaoKey"));
    GameDatas::DeleteCunDang(3);
    EXPECT_EQ(GameDatas::saveKeys->currentZhiDaoKey(), QStringLiteral("3currentZhiDaoKey"));
}

TEST_F(CunDangTest, ANewHospitalIsStoredWithItsTimelineAndDeveloperFunds) {
    Found(1, QStringLiteral("霁川医院"));
    // The record is a flat list of alternating names and values. The test pins the order and the
    // spelling, so adding, renaming or moving a field changes this text.
    EXPECT_EQ(Raw(QStringLiteral("1yiYuanDataKey")),
              QStringLiteral("yiYuanName,霁川医院,yiYuanDengJi,YiJiBingDeng,yiYuanZiJin,1000000,"
                             "createYiYuanDateTimeYear,2027,yiYuanCunHuoDay,0,daiChuLiShiJian,NULL,"
                             "shanLiangDianShu,0,isHouQin,True,daiKuanJinE,0,yiChangHuanQi,0,isPoChan,False,"
                             "isNianZhongJiang,True,isJiXianMoShi,False"));
    EXPECT_EQ(Raw(QStringLiteral("1YiYuanShiJianXianKey")), QStringLiteral("第1年1月1日"));
    // The expected ledger is built from PropertyNames so that it follows the order of the
    // properties. The 1000000 of starting funds appears under kaiFaZheZiJin as well as in
    // yiYuanZiJin; the other entries start at 0.
    QStringList ledger;
    for (const QString& name : TongGuanTongJi::PropertyNames())
        ledger << name
               << (name == QLatin1String("kaiFaZheZiJin") ? QStringLiteral("1000000") : QStringLiteral("0"));
    EXPECT_EQ(Raw(QStringLiteral("1TongGuanTongJiKey")), ledger.join(u','));
    // Nothing else is stored for a new hospital: departments and doctors are the defaults.
    EXPECT_EQ(SlotValues(1).size(), 3u);

    // One entry is stored but ten come back: the first is the founding date and the nine behind it
    // are filled in as not reached.
    const QStringList timeline = GameDatas::GetYiYuanShiJianXian(1);
    ASSERT_EQ(timeline.size(), 10);
    EXPECT_EQ(timeline[0], QStringLiteral("第1年1月1日"));
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(timeline[i], QStringLiteral("未达成"));
}

TEST_F(CunDangTest, EveryFormatReadsBackAsWritten) {
    Found(0, QStringLiteral("霁川医院"));
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
    app->yiYuanShiJianManager->StopShiJianIe();
    YiYuan& y = *GameDatas::yiYuan;
    {
        GameDatas::SaveBatch batch;
        y.yiYuanDengJi = enYiYuanDengJi::ErJiJiaDeng;
        y.yiYuanZiJin = 9000000000123;
        // 6 March 2028, after the leap day a research below begins on.
        y.yiYuanCunHuoDay = 430;
        y.GetYiYuanDateTimeNow();
        y.daiChuLiShiJian = enDaiChuLiShiJian::HouQinYuSuan;
        y.shanLiangDianShu = -7;
        y.isHouQin = false;
        y.daiKuanJinE = 2400000;
        y.yiChangHuanQi = 5;
        y.isNianZhongJiang = false;
        y.isJiXianMoShi = true;
        GameDatas::SaveYiYuanData();
        y.AddYiYuanZhuangTai(enYiYuanZhuangTai::AddGongZuoQiangDu, enShiJianType::ZhuanJiaHuiZhen,
                             {QStringLiteral("3"), QStringLiteral("12")});
        y.yiYuanZhuangTaiList.back()->zhuangTaiStartDateTime = kMinDate;
        GameDatas::SaveYiYuanZhuangTaiData();

        KeShi& neiKe = *y.playerkeShis[enKeShi::NeiKe];
        neiKe.keShiDengJi = enKeShiDengJi::ShiJi;
        neiKe.keYanDengJi = 3;
        neiKe.keShiShengWang = 1234;
        neiKe.keYanStartDateTime = QDate(2028, 2, 29);
        neiKe.isCeLue = true;
        neiKe.lianXuKeYanShiBaiCiShu = 2;
        GameDatas::SavePlayerKeShiData();
        GameDatas::SaveLianXuKeYanShiBaiCiShus();
        auto sheBei = FirstSheBei(enKeShi::NeiKe)->Clone();
        sheBei->zhiLiaoBingRenCount = 77;
        sheBei->isBaoFei = true;
        neiKe.keShiSheBeis[sheBei->sheBeiId].push_back(sheBei);
        GameDatas::SaveKeShiSheBei();

        const int a = FirstYiShengId(0), b = FirstYiShengId(1);
        GameDatas::yiShengZiDingYiNames[a] = QStringLiteral("欧阳青云");
        GameDatas::yiShengs[a]->renYuanName = QStringLiteral("欧阳青云");
        GameDatas::SaveYiShengZiDingYiNames();
        ASSERT_TRUE(GameDatas::AddPlayerYiSheng(a, enZhaoPinType::LieTouZhaoPin));
        ASSERT_TRUE(GameDatas::AddPlayerYiSheng(b, enZhaoPinType::SheHuiZhaoPin));
        YiSheng& ya = *y.playerYiShengs[a];
        ya.isBaoMing = true;
        ya.peiYangStartTime = QDate(2028, 1, 1);
        ya.peiYangCiShu = 3;
        ya.jiaoXueStartTime = QDate(2028, 1, 2);
        ya.lianXuJiaoXueCiShu = 4;
        ya.jiaXin = 5555;
        ya.isYiJianPeiYang = true;
        ya.isYanJiuYuan = true;
        ya.zhiLiaoBingRenDatas[3] = 2;
        ya.zhiLiaoBingRenDatas[1] = 5;
        ya.qingXus[enYiShengQingXu::KangYaNengLiZengJia] =
            YiShengQingXu(enYiShengQingXu::KangYaNengLiZengJia, 390);
        GameDatas::SavePlayerYiShengData();
        GameDatas::SaveBingRenDatas();
        GameDatas::SaveYiShengQingXuDatas();
        GameDatas::SaveYanJiuYuan();

        (*GameDatas::tongJi->tongJi_Month)[enKeShi::WaiKe][enTongJiType::ZhiYuShouYi][4] = 88000;
        // The monthly report's roll-over: this month becomes last month and a new one starts.
        GameDatas::tongJi->tongJi_Month2 = GameDatas::tongJi->tongJi_Month;
        GameDatas::SaveTongJi(true);
        GameDatas::tongJi->InitTongJiMonth();
        (*GameDatas::tongJi->tongJi_Month)[enKeShi::ErKe][enTongJiType::JieDaiBingRen][2] = 9;
        GameDatas::SaveTongJi(false);
        GameDatas::tongGuanTongJi->SaveZiJinChange(-4321, enTongGuanTongJiZiJinType::ceLueFeiYong);
        GameDatas::tongGuanTongJi->AddDaiKuanCiShu();
        GameDatas::SaveTongGuanTongJiData();

        GameDatas::currentZhiDao = enZhiDao::KeYan;
        GameDatas::SaveCurrentZhiDao();
        (*GameDatas::nextShiJianDateTimes)[enShiJianType::YiLiaoShiGu] = QDate(2029, 12, 31);
        GameDatas::SaveNextShiJianDateTime();
        (*GameDatas::shiJianZongCiShu)[enShiJianType::YiLiaoShiGu] = 3;
        GameDatas::SaveShiJianZongCiShu();
        auto project = GameDatas::zhongJiDatas.begin()->second;
        auto zhongJi = std::make_shared<ZhongJiYanFaData>(project);
        zhongJi->yiZhiYuBingRenShuLiang = 2147483647;  // the most a 32-bit count holds
        zhongJi->shouQuanType = enZhongJiShouQuanType::MianFeiGongXiang;
        zhongJi->zhuanLiHuoLiCiShu = 2;
        (*GameDatas::zhongJiYanJiuDatas)[project->zhongJiId] = zhongJi;
        GameDatas::SaveZhongJiYanFaData();
        (*GameDatas::erTongGuanAiJiJinDatas)[project->zhongJiId] = 3;  // the most a fund of any level takes
        GameDatas::SaveErTongGuanAiJiJinData();
        GameDatas::yiLingQuRenWuJiangLiIdList = {3, 1, 16};
        GameDatas::SaveYiLingQuRenWuJiangLiIds();
        GameDatas::SavePiZhunJiaXinCiShu(2);
        GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::XiaoYuanZhaoPin, enKeShi::YanKe);
        GameDatas::SaveIsJuShouXiaoNvHaier();
        GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
        GameDatas::SaveHeiShiLieBiao({sheBei});
    }
    // Workloads are derived, not stored: reopening recomputes them, so they are computed here too.
    for (const auto& entry : y.playerYiShengs)
        entry.second->InitGongZuoQiangDu();
    const QJsonObject before = driver::HospitalStateJson();

    Reopen(0);
    EXPECT_EQ(QJsonDocument(driver::HospitalStateJson()).toJson().toStdString(),
              QJsonDocument(before).toJson().toStdString());
    const YiYuan& r = *GameDatas::yiYuan;
    ASSERT_EQ(r.yiYuanZhuangTaiList.size(), 1u);
    EXPECT_EQ(r.yiYuanZhuangTaiList[0]->canShuList, (QStringList{QStringLiteral("3"), QStringLiteral("12")}));
    EXPECT_EQ(r.yiYuanZhuangTaiList[0]->zhuangTaiStartDateTime, kMinDate);
    EXPECT_EQ((*GameDatas::tongJi->tongJi_Month2)[enKeShi::WaiKe][enTongJiType::ZhiYuShouYi][4], 88000);
    EXPECT_EQ((*GameDatas::tongJi->tongJi_Month)[enKeShi::ErKe][enTongJiType::JieDaiBingRen][2], 9);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("ceLueFeiYong")), -4321);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("daiKuanCiShu")), 1);
    EXPECT_EQ(GameDatas::currentZhiDao, enZhiDao::QueDingKeYan);
    EXPECT_EQ(GameDatas::nextShiJianDateTimes->at(enShiJianType::YiLiaoShiGu), QDate(2029, 12, 31));
    EXPECT_EQ(GameDatas::shiJianZongCiShu->at(enShiJianType::YiLiaoShiGu), 3);
    const auto& zhongJi = *GameDatas::zhongJiYanJiuDatas->begin()->second;
    EXPECT_EQ(zhongJi.yiZhiYuBingRenShuLiang, 2147483647);
    EXPECT_EQ(zhongJi.shouQuanType, enZhongJiShouQuanType::MianFeiGongXiang);
    EXPECT_EQ(zhongJi.zhuanLiHuoLiCiShu, 2);
    EXPECT_EQ(GameDatas::erTongGuanAiJiJinDatas->begin()->second, 3);
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, (std::vector<int>{3, 1, 16}));
    EXPECT_EQ(GameDatas::ReadPiZhunJiaXinCiShu(), 2);
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), r.yiYuanDateTimeNow);
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::XiaoYuanZhaoPin);
    EXPECT_EQ(GameDatas::GetZhaoPinKeShi(), enKeShi::YanKe);
    EXPECT_TRUE(GameDatas::GetIsJuShouXiaoNvHaier());
    EXPECT_EQ(GameDatas::GetDiYiCiJiuZhuXiaoNvHaierBaBaDateTime(), r.yiYuanDateTimeNow);
    const auto heiShi = GameDatas::ReadHeiShiLieBiao();
    ASSERT_EQ(heiShi.size(), 1u);
    EXPECT_EQ(heiShi[0]->sheBeiJiaGe, FirstSheBei(enKeShi::NeiKe)->sheBeiJiaGe);
}

TEST_F(CunDangTest, ADepartmentMissingFromTheValueKeepsItsDefaults) {
    Found(0);
    // A single record of six fields, for NeiKe alone. No flush is needed before Reopen, because a
    // reading through the same store already sees values that are still pending.
    Store().SetString(QStringLiteral("0playerKeShiDataKey"),
                      QStringLiteral("NeiKe,ShiJi,3,50,01/01/0001 00:00:00,True"));
    Reopen(0);
    const KeShi& neiKe = *GameDatas::yiYuan->playerkeShis[enKeShi::NeiKe];
    EXPECT_EQ(neiKe.keShiDengJi, enKeShiDengJi::ShiJi);
    EXPECT_EQ(neiKe.keYanDengJi, 3);
    const KeShi& waiKe = *GameDatas::yiYuan->playerkeShis[enKeShi::WaiKe];
    EXPECT_EQ(waiKe.keShiDengJi, enKeShiDengJi::XianJi);
    EXPECT_EQ(waiKe.keYanDengJi, 0);
    EXPECT_EQ(waiKe.keYanStartDateTime, kMinDate);
    // The departments come from the defaults and the stored records are laid over them, so all
    // seven exist though one was named.
    EXPECT_EQ(GameDatas::yiYuan->playerkeShis.size(), 7u);
}

TEST_F(CunDangTest, IdsThatNoLongerExistAreSkipped) {
    Found(0);
    const int a = FirstYiShengId();
    // Two records of 14 fields each in one flat list. The unknown id 999999 must still use up its
    // 14 fields, or the second record would be read from the wrong position. An unknown id in a
    // well-formed record is skipped and does not damage the slot.
    Store().SetString(
        QStringLiteral("0playerYiShengDataKey"),
        QStringLiteral("999999,ZhuYuanYiShi,NULL,True,01/01/1990 00:00:00,01/01/2027 00:00:00,False,"
                       "False,01/01/0001 00:00:00,False,0,01/01/0001 00:00:00,0,0,") +
            QString::number(a) +
            QStringLiteral(",ZhuZhiYiShi,NULL,True,01/01/1990 00:00:00,01/01/2027 00:00:00,False,"
                           "False,01/01/0001 00:00:00,False,0,01/01/0001 00:00:00,0,0"));
    Store().SetString(QStringLiteral("0YiShengBingRenDatasKey"), QStringLiteral("999999,1,3"));
    Store().SetString(QStringLiteral("0keShiSheBeiKey"), QStringLiteral("424242,5,True"));
    Store().SetString(QStringLiteral("0YiLingQuRenWuJiangLiKey"), QStringLiteral("0,3,17,-1,1"));
    // Three candidates for three outcomes: an id without a doctor, the doctor hired by the record
    // above, and one who is still free.
    Store().SetString(
        QStringLiteral("0CurrentMianShiYiShengIdListKey"),
        QStringLiteral("999999,") + QString::number(a) + u',' + QString::number(FirstYiShengId(1)));
    Reopen(0);
    // Also guards the use of begin() on the next line. The level read, ZhuZhiYiShi, belongs to the
    // second record, which shows that the first was stepped over whole.
    ASSERT_EQ(GameDatas::yiYuan->playerYiShengs.size(), 1u);
    EXPECT_EQ(GameDatas::yiYuan->playerYiShengs.begin()->second->linChuangZhiCheng,
              enLinChuangZhiCheng::ZhuZhiYiShi);
    for (const auto& [k, keShi] : GameDatas::yiYuan->playerkeShis)
        EXPECT_TRUE(keShi->keShiSheBeis.empty());
    // The hired one is no longer waiting; the unknown one is gone.
    const auto candidates = GameDatas::GetCurrentMianShiYiShengList();
    // From three stored ids one candidate remains, the second doctor in yiShengs.
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0]->ysId, FirstYiShengId(1));
    // Claimed ids that name no task (1 to 16) are dropped.
    EXPECT_EQ(GameDatas::yiLingQuRenWuJiangLiIdList, (std::vector<int>{3, 1}));
}

TEST_F(CunDangTest, DeletingASlotLeavesTheOthersAndTheGlobalFlags) {
    for (int i = 0; i < 4; ++i)
        Found(i);
    // From here on values are stored that belong to no slot. Their keys carry no slot number, so a
    // deletion that goes by slot keys must leave them as they are.
    GameDatas::SaveSound(false);
    GameDatas::SaveMusic(false);
    CommonDefine::SaveIsJiaSu(true);
    GameDatas::SaveTongGuan();
    GameDatas::SetWanChengDiaoChaWenJuan();
    GameDatas::SaveNotFirstOpen();
    GameDatas::SaveWenZiDaXiao(enWenZiDaXiao::TeDa);
    Store().SetString(QStringLiteral("qqKey"), QStringLiteral("123456"));
    Store().SetString(QStringLiteral("userIdentifierKey"), QStringLiteral("abc"));
    // Stored with no text: IsWanChengXinShouZhiDao below is true because the key is present,
    // whatever it holds.
    Store().SetString(QStringLiteral("WanChengXinShouZhiDaoKey"), QString());
    // Everything is flushed before the deletion, so the zero pending count at the end shows that
    // DeleteCunDang also flushes its own removals.
    Store().Save();
    const auto slot2 = SlotValues(2);

    GameDatas::DeleteCunDang(1);
    EXPECT_TRUE(SlotValues(1).empty());
    // The whole slot is compared by value, which would reveal a deletion that rewrote or emptied a
    // neighbour's keys.
    EXPECT_EQ(SlotValues(2), slot2);
    for (int i : {0, 2, 3})
        EXPECT_TRUE(Store().HasKey(QString::number(i) + QStringLiteral("yiYuanDataKey")));
    EXPECT_FALSE(GameDatas::IsOpenSound());
    EXPECT_FALSE(GameDatas::IsOpenMusic());
    EXPECT_TRUE(CommonDefine::GetIsJiaSu());
    EXPECT_TRUE(GameDatas::IsTongGuan());
    EXPECT_TRUE(GameDatas::IsWanChengDiaoChaWenJuan());
    EXPECT_FALSE(GameDatas::GetIsFirstOpen());
    EXPECT_TRUE(GameDatas::IsWanChengXinShouZhiDao());
    EXPECT_EQ(GameDatas::GetWenZiDaXiao(), enWenZiDaXiao::TeDa);
    EXPECT_EQ(Raw(QStringLiteral("qqKey")), QStringLiteral("123456"));
    EXPECT_EQ(Raw(QStringLiteral("userIdentifierKey")), QStringLiteral("abc"));
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(CunDangTest, AFirstStartHasSoundAndMusicOn) {
    EXPECT_TRUE(GameDatas::IsOpenSound());
    EXPECT_TRUE(GameDatas::IsOpenMusic());
    EXPECT_TRUE(GameDatas::GetIsFirstOpen());
    // Sound on is stored as the absence of the key: switching it off writes SoundKey and switching
    // it on removes it again. A first start therefore has sound without anything being stored.
    GameDatas::SaveSound(false);
    GameDatas::SaveSound(true);
    EXPECT_FALSE(Store().HasKey(QStringLiteral("SoundKey")));
}

TEST_F(CunDangTest, TheTextSizeReadsAsStoredAndAnythingUnknownAsStandard) {
    EXPECT_EQ(GameDatas::GetWenZiDaXiao(), enWenZiDaXiao::BiaoZhun);
    // Unknown covers a name that does not exist, empty text and a number without a member. None of
    // these is reported as damage; the size falls back to BiaoZhun.
    const std::pair<const char*, enWenZiDaXiao> cases[] = {
        {"BiaoZhun", enWenZiDaXiao::BiaoZhun}, {"Da", enWenZiDaXiao::Da},     {"TeDa", enWenZiDaXiao::TeDa},
        {"ChaoDa", enWenZiDaXiao::BiaoZhun},   {"", enWenZiDaXiao::BiaoZhun}, {"9", enWenZiDaXiao::BiaoZhun},
    };
    for (const auto& [value, size] : cases) {
        Store().SetString(QStringLiteral("WenZiDaXiaoKey"), QString::fromLatin1(value));
        EXPECT_EQ(GameDatas::GetWenZiDaXiao(), size) << value;
    }
    GameDatas::SaveWenZiDaXiao(enWenZiDaXiao::Da);
    EXPECT_EQ(Raw(QStringLiteral("WenZiDaXiaoKey")), QStringLiteral("Da"));
    // The loop left its last SetString pending, so the zero shows that SaveWenZiDaXiao flushes the
    // store itself.
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(CunDangTest, AnOldVersionLosesItsHospitalsThenTheVersionIsCurrent) {
    // Without a stored version the check fails, just as for an old one; the upgrade tells the two
    // apart by how many hospitals it had to remove.
    EXPECT_FALSE(GameDatas::CheckVersion());
    EXPECT_EQ(GameDatas::UpgradeCunDangVersion(), 0);  // a fresh installation passes silently
    Found(0);
    Found(2);
    GameDatas::SaveSound(false);
    // Put in directly as the version before 15, on top of whatever the first upgrade stored, to
    // turn this into an old installation with hospitals in slots 0 and 2.
    Store().SetString(QStringLiteral("CurrentCunDangVersionKey"), QStringLiteral("14"));
    Store().Save();
    EXPECT_FALSE(GameDatas::CheckVersion());
    EXPECT_EQ(Raw(QStringLiteral("CurrentCunDangVersionKey")),
              QStringLiteral("14"));  // checking writes nothing
    // The return value counts the hospitals lost, here slots 0 and 2. Empty slots are not counted,
    // which is why the first call returned 0.
    EXPECT_EQ(GameDatas::UpgradeCunDangVersion(), 2);
    EXPECT_TRUE(SlotValues(0).empty());
    EXPECT_TRUE(SlotValues(2).empty());
    EXPECT_EQ(Raw(QStringLiteral("CurrentCunDangVersionKey")), QStringLiteral("15"));
    EXPECT_TRUE(GameDatas::CheckVersion());
    // The upgrade removes hospitals but keeps settings: the sound switched off above stays off.
    EXPECT_FALSE(GameDatas::IsOpenSound());
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(CunDangTest, CustomNamesBelongToTheirSlot) {
    const int a = FirstYiShengId();
    // Remembered before a slot is opened, because opening one with a custom name overwrites
    // renYuanName on the shared doctor.
    const QString own = GameDatas::yiShengs[a]->renYuanName;
    Found(0);
    Found(1);
    Store().SetString(QStringLiteral("0YiShengZiDingYiNameKey"),
                      QString::number(a) + QStringLiteral(",司马长风"));
    Reopen(0);
    EXPECT_EQ(GameDatas::yiShengs[a]->renYuanName, QStringLiteral("司马长风"));
    // Checking slot 1 reads it while slot 0 is open. Both use the same doctor objects, so the
    // check must not leave slot 1's lack of custom names behind in them.
    EXPECT_EQ(GameDatas::CheckCunDang(1).kind, CunDangState::Kind::Ok);
    EXPECT_EQ(GameDatas::yiShengs[a]->renYuanName,
              QStringLiteral("司马长风"));  // the open slot keeps its names
    Reopen(1);
    // Slot 1 stores no custom name, so the doctor's own name has to come back. If the name from
    // slot 0 were not undone on the way, it would show up in this hospital.
    EXPECT_EQ(GameDatas::yiShengs[a]->renYuanName, own);
    EXPECT_TRUE(GameDatas::yiShengZiDingYiNames.empty());
}

TEST_F(CunDangTest, TheGuideEndsOnceForEverySlot) {
    Found(0);
    Reopen(0);
    EXPECT_EQ(GameDatas::currentZhiDao, enZhiDao::DianJiZhaoPinAnNiu);
    // Jumps close to the end of the guide so that two saves are enough to finish it. The first
    // save must not yet mark it as finished.
    GameDatas::currentZhiDao = enZhiDao::DongJieShiJian;
    GameDatas::SaveCurrentZhiDao();
    EXPECT_FALSE(GameDatas::IsWanChengXinShouZhiDao());
    GameDatas::SaveCurrentZhiDao();
    // The slot itself keeps End, while the mark read on the next line has a key without a slot
    // number, so finishing in slot 0 counts for the other slots as well.
    EXPECT_EQ(Raw(QStringLiteral("0currentZhiDaoKey")), QStringLiteral("End"));
    EXPECT_TRUE(GameDatas::IsWanChengXinShouZhiDao());
}

TEST_F(CunDangTest, RecruitmentKeysOutliveTheRecruitmentAndEmptyListsAreDeleted) {
    Found(0);
    Reopen(0);
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    EXPECT_EQ(GameDatas::GetZhaoPinKeShi(), enKeShi::NULL_);
    // A recruitment without a department: the enum member NULL_ is stored as the text NULL,
    // without the underscore.
    GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::LieTouZhaoPin, enKeShi::NULL_);
    EXPECT_EQ(Raw(QStringLiteral("0ZhaoPinKeShiKey")), QStringLiteral("NULL"));
    const int a = FirstYiShengId();
    Store().SetString(QStringLiteral("0CurrentMianShiYiShengIdListKey"), QString::number(a));
    // Ending a recruitment sets the start date back to kMinDate but leaves the candidate and the
    // type. The candidate can still be recognised as coming from LieTouZhaoPin after the
    // recruitment is over.
    GameDatas::ZhaoPinOver();
    EXPECT_EQ(GameDatas::GetZhaoPinStartDateTime(), kMinDate);
    const auto list = GameDatas::GetCurrentMianShiYiShengList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->isLieTouZhaoPin);
    // Removes the last candidate, and the key goes with it. An empty text under this key is not
    // how an empty list is stored.
    GameDatas::DoRemoveMianShiYiSheng(list[0]);
    EXPECT_FALSE(Store().HasKey(QStringLiteral("0CurrentMianShiYiShengIdListKey")));
    EXPECT_EQ(GameDatas::GetZhaoPinType(), enZhaoPinType::LieTouZhaoPin);

    // This list is the exception: saving it empty keeps the key, and reading it gives an empty
    // list.
    GameDatas::SaveHeiShiLieBiao({});
    EXPECT_TRUE(Store().HasKey(QStringLiteral("0HeiShiSheBeiKey")));
    EXPECT_TRUE(GameDatas::ReadHeiShiLieBiao().empty());
    GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    const QString first = Raw(QStringLiteral("0DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey"));
    // The day moves on so that a second save would store a different date. The text stays the same
    // because the first date is kept and later calls do not replace it.
    GameDatas::yiYuan->AddYiYuanDay();
    GameDatas::SaveDiYiCiJiuZhuXiaoNvHaierBaBaDateTime();
    EXPECT_EQ(Raw(QStringLiteral("0DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey")), first);
}

// A damaged value of every kind: the slot does not open, the key is named, nothing is written, the other
// slots open and the damaged one can be deleted.
TEST_F(CunDangTest, ADamagedSlotIsReportedNeverWrittenAndCanBeDeleted) {
    const QString d = QStringLiteral("01/01/2027 00:00:00");
    // Each value breaks the reading in its own way. A lone yiYuanName has no value to pair with,
    // 1e6 is a number but not in integer form, 02/30/2027 has the right shape but names no day,
    // and 99999999999999999999 is beyond even a 64-bit integer, whose highest value is
    // 9223372036854775807.
    const std::vector<std::pair<const char*, QString>> cases{
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,yiYuanZiJin,12a")},
        {"yiYuanDataKey", QStringLiteral("yiYuanName")},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,2027,yiYuanZiJin,-5")},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,2027,isPoChan,yes")},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,2027,yiYuanDengJi,Best")},
        {"YiYuanZhuangTaiStartDateTimeKey",
         QStringLiteral("yiYuanZhuangTai,ShengWangJiangDi,zhuangTaiStartDateTime,x")},
        {"playerKeShiDataKey", QStringLiteral("NULL,XianJi,0,0,") + d + QStringLiteral(",False")},
        {"playerKeShiDataKey", QStringLiteral("NeiKe,XianJi,0,0,") + d},
        {"LianXuKeYanShiBaiCiShuKey", QStringLiteral("NeiKe,two")},
        {"keShiSheBeiKey", QStringLiteral("101,5,maybe")},
        {"playerYiShengDataKey", QStringLiteral("1,ZhuYuanYiShi")},
        {"YiShengBingRenDatasKey", QStringLiteral("1,11,3")},
        {"YiShengQingXuKey", QStringLiteral("1,Happy,3")},
        {"YiShengYanJiuYanKey", QStringLiteral("1,,2")},
        {"YiShengZiDingYiNameKey", QStringLiteral("x,名")},
        {"TongJiMonthKey", QStringLiteral("NeiKe,ZhiYuShouYi,1")},
        {"TongJiMonthKey2", QStringLiteral("NULL,ZhiYuShouYi,1,5")},
        {"TongGuanTongJiKey", QStringLiteral("kaiFaZheZiJin,1e6")},
        {"currentZhiDaoKey", QStringLiteral("Nowhere")},
        {"NextShiJianDateTimeKey", QStringLiteral("YiLiaoShiGu,13/45/2027 00:00:00")},
        {"ShiJianZongCiShuKey", QStringLiteral("YiLiaoShiGu")},
        {"ZhongJiYanFaKey", QStringLiteral("1,99999999999999999999,NULL,0")},
        {"ErTongGuanAiJiJinKey", QStringLiteral("1,x")},
        {"YiLingQuRenWuJiangLiKey", QStringLiteral("1,x")},
        {"ZhaoPinStartDateTimeKey", QStringLiteral("yesterday")},
        {"ZhaoPinTypeKey", QStringLiteral("Magic")},
        {"ZhaoPinKeShiKey", QStringLiteral("Magic")},
        {"CurrentMianShiYiShengIdListKey", QStringLiteral("1,a")},
        {"HeiShiSheBeiKey", QStringLiteral("101")},
        {"PiZhunJiaXinCiShuKey", QStringLiteral("many")},
        {"YueLiRunDaBiaoCiShuKey", QStringLiteral("4.5")},
        {"DiYiCiJiuZhuXiaoNvHaierBaBaDateTimeKey", QStringLiteral("02/30/2027 00:00:00")},
    };
    // Founded once for the whole loop: ExpectDamaged opens slot 1 in each round but deletes slot 0
    // alone.
    Found(1);
    for (const auto& [name, value] : cases) {
        // The cases share one helper, so a failure there would not say which value it was about
        // without this trace.
        SCOPED_TRACE(std::string(name) + " = " + value.toStdString());
        ExpectDamaged(name, value);
    }
}

// Every stored field has the range its meaning gives it; a value outside is damage like a value that does
// not parse, and the field is named with the key. A list key that is there with nothing in it is damage
// too: the game deletes a key rather than store an empty list.
TEST_F(CunDangTest, AValueOutsideItsRangeDamagesTheSlotNamingTheField) {
    const QString d = QStringLiteral("01/01/2027 00:00:00");
    const QString record = QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,2027,");
    struct Case {
        const char* key;
        QString value;
        const char* field;
    };
    const Case cases[] = {
        {"yiYuanDataKey", record + QStringLiteral("yiYuanDengJi,NULL"), "yiYuanDengJi"},
        {"yiYuanDataKey", record + QStringLiteral("yiYuanDengJi,11"), "yiYuanDengJi"},
        {"yiYuanDataKey", record + QStringLiteral("daiKuanJinE,-1"), "daiKuanJinE"},
        {"yiYuanDataKey", record + QStringLiteral("yiChangHuanQi,12"), "yiChangHuanQi"},
        {"yiYuanDataKey", record + QStringLiteral("yiChangHuanQi,-1"), "yiChangHuanQi"},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,9999"),
         "createYiYuanDateTimeYear"},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,1899"),
         "createYiYuanDateTimeYear"},
        {"YiYuanZhuangTaiStartDateTimeKey",
         QStringLiteral("yiYuanZhuangTai,NULL,zhuangTaiStartDateTime,") + d, "yiYuanZhuangTai"},
        {"YiYuanZhuangTaiStartDateTimeKey", QStringLiteral("shiJianType,YiLiaoShiGu"), "yiYuanZhuangTai"},
        {"YiYuanZhuangTaiStartDateTimeKey", QStringLiteral("yiYuanZhuangTai,ShengWangJiangDi,canShu,1e300"),
         "canShu"},
        {"playerKeShiDataKey", QStringLiteral("NeiKe,XianJi,11,0,") + d + QStringLiteral(",False"),
         "keYanDengJi"},
        {"playerKeShiDataKey", QStringLiteral("NeiKe,XianJi,-5,0,") + d + QStringLiteral(",False"),
         "keYanDengJi"},
        {"playerKeShiDataKey", QStringLiteral("NeiKe,NULL,0,0,") + d + QStringLiteral(",False"),
         "keShiDengJi"},
        {"LianXuKeYanShiBaiCiShuKey", QStringLiteral("NeiKe,-1"), "lianXuKeYanShiBaiCiShu"},
        {"keShiSheBeiKey", QStringLiteral("101,-5,False"), "zhiLiaoBingRenCount"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/2028 00:00:00,") + d +
             QStringLiteral(",False,False,") + d + QStringLiteral(",False,0,") + d + QStringLiteral(",0,0"),
         "chuShengShiJian"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/1800 00:00:00,") + d +
             QStringLiteral(",False,False,") + d + QStringLiteral(",False,0,") + d + QStringLiteral(",0,0"),
         "chuShengShiJian"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/1990 00:00:00,") + d +
             QStringLiteral(",False,False,") + d + QStringLiteral(",False,0,") + d +
             QStringLiteral(",0,-100"),
         "jiaXin"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,NULL,NULL,True,01/01/1990 00:00:00,") + d + QStringLiteral(",False,False,") +
             d + QStringLiteral(",False,0,") + d + QStringLiteral(",0,0"),
         "linChuangZhiCheng"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/1990 00:00:00,") + d +
             QStringLiteral(",False,False,") + d + QStringLiteral(",False,-2,") + d + QStringLiteral(",0,0"),
         "peiYangCiShu"},
        // Starts lie on a day of the hospital up to today (day 0 here, 1 January 2027).
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/1990 00:00:00,01/02/2027 00:00:00,False,False,") +
             d + QStringLiteral(",False,0,") + d + QStringLiteral(",0,0"),
         "zhiWuGongZuoStartTime"},
        {"playerYiShengDataKey",
         QStringLiteral("1001,ZhuYuanYiShi,NULL,True,01/01/1990 00:00:00,") + d +
             QStringLiteral(",False,False,01/02/2027 00:00:00,False,0,") + d + QStringLiteral(",0,0"),
         "peiYangStartTime"},
        {"playerKeShiDataKey", QStringLiteral("NeiKe,XianJi,1,0,01/02/2027 00:00:00,False"),
         "keYanStartDateTime"},
        {"YiShengQingXuKey", QStringLiteral("1001,ZhiYuLvJiangDi,1"), "startDateTime"},
        {"yiYuanDataKey", QStringLiteral("yiYuanName,甲,createYiYuanDateTimeYear,2027"), "yiYuanCunHuoDay"},
        // No more patients than the departments could have taken in, nor donations than a fund takes: each
        // is a draw of every day.
        {"YiShengBingRenDatasKey", QStringLiteral("1001,3,14001"), "bingRenShuLiang"},
        {"YiShengBingRenDatasKey", QStringLiteral("1001,3,7000,1001,4,7001"), "bingRenShuLiang"},
        {"ErTongGuanAiJiJinKey", QStringLiteral("0,100"), "juanXianCiShu"},
        // Counts the game adds one to stay far from the 32-bit limit, so counting on never overflows.
        {"ShiJianZongCiShuKey", QStringLiteral("YiLiaoShiGu,2147483647"), "shiJianZongCiShu"},
        {"TongGuanTongJiKey", QStringLiteral("daiKuanCiShu,2147483647"), "daiKuanCiShu"},
        {"yiYuanDataKey", record + QStringLiteral("shanLiangDianShu,2147483647"), "shanLiangDianShu"},
        {"LianXuKeYanShiBaiCiShuKey", QStringLiteral("NeiKe,2147483647"), "lianXuKeYanShiBaiCiShu"},
        {"ZhongJiYanFaKey", QStringLiteral("1,5,NULL,2147483647"), "zhuanLiHuoLiCiShu"},
        {"PiZhunJiaXinCiShuKey", QStringLiteral("1001"), "piZhunJiaXinCiShu"},
        {"YiShengBingRenDatasKey", QStringLiteral("1001,3,-2"), "bingRenShuLiang"},
        {"YiShengQingXuKey", QStringLiteral("1001,ZhiYuLvJiangDi,-3"), "startDateTime"},
        {"TongJiMonthKey", QStringLiteral("NeiKe,ZhiYuShouYi,0,5"), "jiBingDengJi"},
        {"TongJiMonthKey2", QStringLiteral("NeiKe,ZhiYuShouYi,1,-5"), "shuZhi"},
        // A count the days add to stays far below the 64-bit limit, so a day's additions never overflow it.
        {"TongJiMonthKey", QStringLiteral("NeiKe,ZhiYuShouYi,1,1000000000000001"), "shuZhi"},
        {"TongJiMonthKey", QStringLiteral("NeiKe,ZhiYuShouYi,1,5,NeiKe,ZhiYuShouYi,1,5"), "jiBingDengJi"},
        {"keShiSheBeiKey", QStringLiteral("101,9223372036854775807,False"), "zhiLiaoBingRenCount"},
        {"TongJiLiShiKey", QStringLiteral("1,1,-5,0,0"), "shuZhi"},
        {"TongGuanTongJiKey", QStringLiteral("zhiYuShouYi,-1"), "zhiYuShouYi"},
        {"TongGuanTongJiKey", QStringLiteral("gongZiFeiYong,5"), "gongZiFeiYong"},
        {"TongGuanTongJiKey", QStringLiteral("daiKuanCiShu,-1"), "daiKuanCiShu"},
        {"ZhongJiYanFaKey", QStringLiteral("1,2147483648,NULL,0"), "yiZhiYuBingRenShuLiang"},
        {"ZhongJiYanFaKey", QStringLiteral("1,5,NULL,-1"), "zhuanLiHuoLiCiShu"},
        {"ErTongGuanAiJiJinKey", QStringLiteral("1,-1"), "juanXianCiShu"},
        {"ShiJianZongCiShuKey", QStringLiteral("YiLiaoShiGu,-1"), "shiJianZongCiShu"},
        {"HeiShiSheBeiKey", QStringLiteral("101,-9"), "sheBeiJiaGe"},
        {"PiZhunJiaXinCiShuKey", QStringLiteral("-1"), "piZhunJiaXinCiShu"},
        {"YueLiRunDaBiaoCiShuKey", QStringLiteral("5"), "yueLiRunDaBiaoCiShu"},
        {"playerYiShengDataKey", QString(), ""},
        {"TongJiMonthKey", QString(), ""},
        {"YiShengYanJiuYanKey", QString(), ""},
    };
    Found(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.toStdString());
        EXPECT_EQ(ExpectDamaged(c.key, c.value).damagedField, QString::fromLatin1(c.field));
    }
}

TEST_F(CunDangTest, FundsNearTheLimitStopThereAndTheLedgerToo) {
    Found(0);
    ASSERT_TRUE(GameManager::gameManagerInsta->StartGame(0));
    app->yiYuanShiJianManager->StopShiJianIe();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Funds and ledger are both placed 5 below the limit. Adding 1000 would pass it by 995 and
    // overflow a signed 64-bit integer, so both must stop at kMax.
    GameDatas::yiYuan->yiYuanZiJin = kMax - 5;
    GameDatas::tongGuanTongJi->SaveZiJinChange(kMax - 5, enTongGuanTongJiZiJinType::zhiYuShouYi);
    ASSERT_TRUE(
        GameManager::gameManagerInsta->DoChangeYiYuanZiJin(1000, enTongGuanTongJiZiJinType::zhiYuShouYi));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, kMax);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhiYuShouYi")), kMax);
    GameDatas::tongGuanTongJi->SaveZiJinChange(std::numeric_limits<std::int64_t>::min(),
                                               enTongGuanTongJiZiJinType::keYanFeiYong);
    // The same at the lower end: the entry already holds the minimum, and taking off 1 more must
    // leave it there and not wrap round to a positive number.
    GameDatas::tongGuanTongJi->SaveZiJinChange(-1, enTongGuanTongJiZiJinType::keYanFeiYong);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("keYanFeiYong")),
              std::numeric_limits<std::int64_t>::min());
    // Spending still works from the top, and what is stored opens again.
    ASSERT_TRUE(
        GameManager::gameManagerInsta->DoChangeYiYuanZiJin(-kMax, enTongGuanTongJiZiJinType::keYanFeiYong));
    EXPECT_EQ(GameDatas::yiYuan->yiYuanZiJin, 0);
    // The test makes no save call of its own, so the ledger found after reopening was stored in
    // the course of the fund changes.
    Reopen(0);
    EXPECT_EQ(GameDatas::tongGuanTongJi->GetValue(QStringLiteral("zhiYuShouYi")), kMax);
}

TEST_F(CunDangTest, AnEmptySlotOpensNothing) {
    // Slot 2 was not founded in this test. Empty is a kind of its own beside Ok and damaged, so a
    // caller can tell a slot with nothing in it from one that cannot be read, although StartGame
    // returns false for both.
    EXPECT_EQ(GameDatas::CheckCunDang(2).kind, CunDangState::Kind::Empty);
    EXPECT_FALSE(GameManager::gameManagerInsta->StartGame(2));
    EXPECT_EQ(GameDatas::cunDangState.kind, CunDangState::Kind::Empty);
}

}  // namespace
}  // namespace jcyl
