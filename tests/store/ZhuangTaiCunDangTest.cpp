// Every hospital state the game adds, added by its own event and answer, reads back: the slot opens sound
// and a backup taken while the state lasts is kept and offered. An edited state that no event writes
// damages the slot, naming its parameters.
#include <gtest/gtest.h>
#include <functional>

#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "events/ShiJianFixture.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "screens/MainPanel.h"

namespace jcyl::testing {
namespace {

using Kind = enShiJianType;

class ZhuangTaiCunDangTest : public ShiJianFixture {
  protected:
    // A new day of the hospital's life, stored, so that each backup is told from the one before.
    void NextDay() {
        SetDay(yiYuan().yiYuanCunHuoDay + 1);
        GameDatas::SaveYiYuanData();
    }
    // The slot opens sound, and a backup taken now is kept: it holds today.
    void ExpectSlotAndBackupSound() {
        const CunDangState state = GameDatas::CheckCunDang(0);
        EXPECT_EQ(state.kind, CunDangState::Kind::Ok)
            << state.damagedKey.toStdString() << " " << state.damagedField.toStdString();
        GameDatas::SaveBeiFen();
        const auto beiFen = GameDatas::CheckBeiFen(0);
        ASSERT_TRUE(beiFen);
        EXPECT_EQ(beiFen->cunHuoShiJian.ShiJianToString(),
                  yiYuan().GetYiYuanCunHuoShiJian().ShiJianToString());
    }
};

TEST_F(ZhuangTaiCunDangTest, EveryStateAnEventAddsReadsBackAndIsBackedUp) {
    YiSheng& zhuRen = Doctor(1005, 50);
    zhuRen.linChuangZhiCheng = enLinChuangZhiCheng::ZhuRenYiShi;
    Doctor(1007, 30);
    Doctor(2001, 30);
    GameDatas::SavePlayerYiShengData();
    struct Case {
        const char* name;
        enYiYuanDengJi dengJi;
        std::function<void()> raise;
        QString state;  // the state it adds, "state kind param…"
    };
    const Case cases[] = {
        {"little girl", enYiYuanDengJi::YiJiBingDeng,
         [&] {
             ASSERT_TRUE(days().DoMianFeiZhiLiao());
             Answer(1);
         },
         "AddGongZuoQiangDu MianFeiZhiLiao 1"},
        // A disaster's state names its type and size: the small one and the very large one.
        {"small disaster", enYiYuanDengJi::ErJiBingDeng,
         [&] {
             {
                 DrawSequence type({4});
                 ASSERT_TRUE(days().DoZiRanZaiHai());
             }
             Answer(1);
         },
         "AddGongZuoQiangDu ZiRanZaiHai 4 DiZhen Xiao"},
        {"very large disaster", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             {
                 DrawSequence type({6});
                 ASSERT_TRUE(days().DoZiRanZaiHai());
             }
             Answer(1);
         },
         "AddGongZuoQiangDu ZiRanZaiHai 40 WenYi TeDa"},
        {"consultation", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoZhuanJiaHuiZhen());
             Answer(1);
         },
         "AddGongZuoQiangDu ZhuanJiaHuiZhen 3 1005"},
        {"transferred patient", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoWaiYuanZhuanSong());
             Answer(1);
         },
         "CheckYaLiGuoDa WaiYuanZhuanSong"},
        {"transferred patient failed", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             zhuRen.gongZuoQiangDu = zhuRen.GetManGongZuoQiangDu() + 1;
             ASSERT_TRUE(GameManager::gameManagerInsta->mainPanelView);
             GameManager::gameManagerInsta->mainPanelView->GongZuoQiangDuDaTiShi();
             zhuRen.gongZuoQiangDu = 0;
             AnswerDialogs();
         },
         "ShengWangJiangDi WaiYuanZhuanSong 0.5"},
        {"generic drug", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoYinDuYao());
             Answer(0);
         },
         "YinDuFangZhiYao YinDuYao"},
        {"leaders' visit", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             yiYuan().isHouQin = false;
             ASSERT_TRUE(days().DoLingDaoShiCha());
             AnswerDialogs();
         },
         "ShengWangJiangDi LingDaoShiCha 0.5"},
        {"accident unpaid", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             yiYuan().daiChuLiShiJian = enDaiChuLiShiJian::ZhiYuLvDiYiNao;
             ASSERT_TRUE(days().ShowYiNaoPeiChang());
             Answer(0);
         },
         "ShengWangJiangDi YiLiaoShiGu 0.5"},
        {"red envelope", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             yiYuan().isNianZhongJiang = false;
             {
                 DrawSequence doctor({0});
                 ASSERT_TRUE(days().DoYiShengShouHongBao());
             }
             Answer(2);
         },
         "ShengWangJiangDi YiShengShouHongBao 0.5"},
        {"runaway patient", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoBingRenTaoFei());
             Answer(0, {Hit(0.3f)});
         },
         "ShengWangJiangDi BingRenTaoFei 0.5"},
        {"operation failed", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             GameDatas::tongJi->InitTongJiDay();
             GameDatas::tongJi->DoTongJi(enKeShi::WaiKe, enTongJiType::JieDaiBingRen, 9, 10);
             ASSERT_TRUE(days().DoShouShuWuQianZi());
             Answer(0);
         },
         "ShengWangJiangDi ShouShuWuQianZi 0.5"},
        {"scalpers", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoHuangNiu());
             Answer(0);
         },
         "ShengWangJiangDi HuangNiu 0.5"},
        {"misconduct", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             {
                 DrawSequence doctor({1});
                 ASSERT_TRUE(days().DoXueShuBuDuan());
             }
             Find(1005)->zhiYuLvs[10] = 0;  // a chief physician answers for level 10
             Answer(1);
         },
         "ShengWangJiangDi XueShuBuDuan 0.5"},
        // Last, as a suspension keeps several events away. The inspection finds the drug; the factor is 0.
        {"suspension", enYiYuanDengJi::SanJiJiaDeng,
         [&] {
             ASSERT_TRUE(days().DoWeiShengJiShengWeiXunShi());
             AnswerDialogs();
         },
         "ShengWangJiangDi WeiShengWeiXunShi 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextDay();
        SetGrade(c.dengJi);
        GameDatas::SaveYiYuanData();
        c.raise();
        ASSERT_TRUE(States().contains(c.state)) << States().join(u'|').toStdString();
        ExpectSlotAndBackupSound();
    }

    // Reopened by a new program, every state still lasting is there as it was written.
    const QStringList before = States();
    Reopen();
    EXPECT_EQ(States(), before);
}

// What no event and no naming screen writes is damage, named by its field, and the backup taken before
// restores the hospital; what a later version may add (an event kind this one does not know, a state
// without its date) still opens.
TEST_F(ZhuangTaiCunDangTest, AStateOrNameThatNoEventOrScreenWritesDamagesTheSlot) {
    GameDatas::SaveBeiFen();
    const QString record = platform::Platform::prefs->GetString(QStringLiteral("0yiYuanDataKey"));
    const QString d = QStringLiteral(",zhuangTaiStartDateTime,01/01/2027 00:00:00");
    auto state = [&](const char* zhuangTai, const char* kind, QStringList canShu, QString date = {}) {
        QString r = QStringLiteral("yiYuanZhuangTai,") + QLatin1String(zhuangTai) +
                    QStringLiteral(",shiJianType,") + QLatin1String(kind) + (date.isNull() ? d : date);
        for (const QString& c : canShu)
            r += QStringLiteral(",canShu,") + c;
        return r;
    };
    auto named = [&](const QString& name) {
        QString r = record;
        return r.replace(QStringLiteral("yiYuanName,测试医院"), QStringLiteral("yiYuanName,") + name);
    };
    struct Case {
        const char* key;
        QString value;
        const char* field;  // nullptr: the slot opens
    };
    const char* const z = "YiYuanZhuangTaiStartDateTimeKey";
    const char* const m = "YiShengZiDingYiNameKey";
    const Case cases[] = {
        // The names the naming screens give: visible, ten characters (a hospital's with 医院), no control.
        {"yiYuanDataKey", named(QStringLiteral("仁济仁济仁济仁济仁济医院")), nullptr},
        {"yiYuanDataKey", named(QString()), "yiYuanName"},
        {"yiYuanDataKey",
         QString(record).replace(QStringLiteral("yiYuanName,"), QStringLiteral("yiYuanMing,")), "yiYuanName"},
        {"yiYuanDataKey", named(QStringLiteral("   ")), "yiYuanName"},
        {"yiYuanDataKey", named(QStringLiteral("仁济仁济仁济仁济仁济仁医院")), "yiYuanName"},
        {"yiYuanDataKey", named(QStringLiteral("仁济\u0007医院")), "yiYuanName"},
        {"yiYuanDataKey", named(QStringLiteral("仁济\u200b医院")), "yiYuanName"},
        {m, QStringLiteral("1001,欧阳青云欧阳青云欧阳"), nullptr},
        {m, QStringLiteral("1001,"), "renYuanName"},
        {m, QStringLiteral("1001,欧阳青云欧阳青云欧阳青"), "renYuanName"},
        {m, QStringLiteral("1001,欧阳\r青云"), "renYuanName"},
        // A reputation drop's factor, between 0 and 1, alone.
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {"0.25"}), nullptr},
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {"1.5"}), "canShu"},
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {"-0.1"}), "canShu"},
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {"nan"}), "canShu"},
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {}), "canShu"},
        {z, state("ShengWangJiangDi", "YiLiaoShiGu", {"0.5", "0.5"}), "canShu"},
        {z, state("ShengWangJiangDi", "ZiRanZaiHai", {"0.5"}), "canShu"},
        // Workloads from none to a very large disaster's; the consultation's doctors each once.
        {z, state("AddGongZuoQiangDu", "MianFeiZhiLiao", {"41"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "MianFeiZhiLiao", {"-1"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "MianFeiZhiLiao", {"1", "2"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZhuanJiaHuiZhen", {"3", "1005", "1007"}), nullptr},
        {z, state("AddGongZuoQiangDu", "ZhuanJiaHuiZhen", {"3"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZhuanJiaHuiZhen", {"3", "1005", "1005"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZhuanJiaHuiZhen", {"3", "01005"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZiRanZaiHai", {"8", "HongZai", "Zhong"}), nullptr},
        {z, state("AddGongZuoQiangDu", "ZiRanZaiHai", {"8", "NULL", "Zhong"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZiRanZaiHai", {"8", "HongZai", "Huge"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZiRanZaiHai", {"8", "HongZai"}), "canShu"},
        {z, state("AddGongZuoQiangDu", "ZiRanZaiHai", {"80", "HongZai", "Zhong"}), "canShu"},
        {z, state("CheckYaLiGuoDa", "WaiYuanZhuanSong", {"1"}), "canShu"},
        {z, state("YinDuFangZhiYao", "YiLiaoShiGu", {}), "canShu"},
        // A kind this version does not know keeps what it carries; a reputation drop still its factor.
        {z, state("AddGongZuoQiangDu", "ShiJianOfLater", {"x", "y"}), nullptr},
        {z, state("ShengWangJiangDi", "ShiJianOfLater", {"2"}), "canShu"},
        // Begun on a day of the hospital's life up to today, or without a date.
        {z,
         state("YinDuFangZhiYao", "YinDuYao", {},
               QStringLiteral(",zhuangTaiStartDateTime,01/01/0001 00:00:00")),
         nullptr},
        {z, state("YinDuFangZhiYao", "YinDuYao", {}, QStringLiteral("")), nullptr},
        {z,
         state("YinDuFangZhiYao", "YinDuYao", {},
               QStringLiteral(",zhuangTaiStartDateTime,01/02/2027 00:00:00")),
         "zhuangTaiStartDateTime"},
        {z,
         state("YinDuFangZhiYao", "YinDuYao", {},
               QStringLiteral(",zhuangTaiStartDateTime,12/31/2026 00:00:00")),
         "zhuangTaiStartDateTime"},
    };
    platform::PrefsStore& store = *platform::Platform::prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(QLatin1String(c.key) + QStringLiteral(" = ") + c.value).toStdString());
        const QString key = QStringLiteral("0") + QLatin1String(c.key);
        const QString before = store.GetString(key);
        store.SetString(key, c.value);
        ASSERT_TRUE(store.Save());
        const CunDangState read = GameDatas::CheckCunDang(0);
        if (c.field) {
            EXPECT_EQ(read.kind, CunDangState::Kind::Damaged);
            EXPECT_EQ(read.damagedKey, QLatin1String(c.key));
            EXPECT_EQ(read.damagedField, QLatin1String(c.field));
            EXPECT_TRUE(GameDatas::CheckBeiFen(0));
        } else {
            EXPECT_EQ(read.kind, CunDangState::Kind::Ok) << read.damagedField.toStdString();
        }
        if (before.isEmpty())
            store.DeleteKey(key);
        else
            store.SetString(key, before);
        ASSERT_TRUE(store.Save());
    }

    // A hospital whose name was edited away opens again from its backup.
    store.SetString(QStringLiteral("0yiYuanDataKey"), named(QString()));
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(GameDatas::HuiFuBeiFen(0));
    EXPECT_EQ(GameDatas::CheckCunDang(0).kind, CunDangState::Kind::Ok);
    EXPECT_EQ(store.GetString(QStringLiteral("0yiYuanDataKey")), record);
}

}  // namespace
}  // namespace jcyl::testing
