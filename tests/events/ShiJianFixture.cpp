/*
 * Puts a hospital into any situation an event test needs and reports what one answer changed. The
 * helpers read and write the shared GameDatas records that the game code uses too, so what one
 * sets is seen by the next and by the event under test. SetUp founds the hospital before them, as
 * they rely on those records being there. Ages, starts of states and due dates are counted from
 * the current date, so SetDay belongs before Doctor, AddState and OnlyDue.
 */
#include "events/ShiJianFixture.h"

#include <deque>

#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::testing {

std::function<int(int, int)> Draws(int hit) {
    return [hit](int min, int max) { return max == 1000000 ? hit : min; };
}

int Hit(float rate) {
    // The product is taken in double precision and cut off: 0.01f lies just under 0.01 and gives
    // 9999, not 10000, so Miss answers 10000.
    return static_cast<int>(static_cast<double>(rate) * 1000000.0);
}

int Miss(float rate) {
    return Hit(rate) + 1;
}

struct DrawSequence::Script {
    std::deque<int> values;
};

// The callback and Left share one queue through the pointer. script_ must be declared before
// scripted_, whose initializer copies it.
DrawSequence::DrawSequence(std::vector<int> values)
    : script_(std::make_shared<Script>(Script{{values.begin(), values.end()}})),
      scripted_([s = script_](int min, int) {
          if (s->values.empty()) {
              // Marks the test failed but lets it run on, with a value inside the asked range.
              ADD_FAILURE() << "a draw more than the test scripted";
              return min;
          }
          const int v = s->values.front();
          s->values.pop_front();
          return v;
      }) {}

DrawSequence::~DrawSequence() = default;

int DrawSequence::Left() const {
    return static_cast<int>(script_->values.size());
}

void ShiJianFixture::SetUp() {
    GameFixture::SetUp();
    FoundAndOpen(QDate(2027, 3, 1));
}

YiYuan& ShiJianFixture::yiYuan() {
    return *GameDatas::yiYuan;
}

YiYuanShiJianManager& ShiJianFixture::days() {
    return *app->yiYuanShiJianManager;
}

void ShiJianFixture::SetDay(int day) {
    // The date is kept apart from the day count; the call is made to bring it up to date, and its
    // result is dropped.
    yiYuan().yiYuanCunHuoDay = day;
    yiYuan().GetYiYuanDateTimeNow();
}

void ShiJianFixture::SetGrade(enYiYuanDengJi dengJi) {
    yiYuan().yiYuanDengJi = dengJi;
}

OrderedMap<enShiJianType, QDate>& ShiJianFixture::Dates() {
    return *GameDatas::nextShiJianDateTimes;
}

int ShiJianFixture::Count(enShiJianType kind) {
    // Looked up with find, so asking about an uncounted kind gives 0 and adds no entry.
    const auto it = GameDatas::shiJianZongCiShu->find(kind);
    return it != GameDatas::shiJianZongCiShu->end() ? it->second : 0;
}

bool ShiJianFixture::Scheduled(enShiJianType kind) {
    return Dates().find(kind) != Dates().end();
}

QString ShiJianFixture::Stored(const char* key) {
    return platform::Platform::prefs->GetString(QStringLiteral("0") + QLatin1String(key));
}

YiSheng& ShiJianFixture::Doctor(int ysId, int age, int gongZuo) {
    // A second call with the same id hires nobody and just resets that doctor's age and load.
    if (!Find(ysId)) {
        EXPECT_TRUE(GameDatas::AddPlayerYiSheng(ysId, enZhaoPinType::SheHuiZhaoPin));
    }
    YiSheng& d = *yiYuan().playerYiShengs.at(ysId);
    d.chuShengShiJian = yiYuan().yiYuanDateTimeNow.addYears(-age);
    d.gongZuoQiangDu = gongZuo;
    return d;
}

std::shared_ptr<YiSheng> ShiJianFixture::Find(int ysId) {
    const auto it = yiYuan().playerYiShengs.find(ysId);
    return it != yiYuan().playerYiShengs.end() ? it->second : nullptr;
}

std::shared_ptr<YiYuanZhuangTaiData> ShiJianFixture::AddState(enYiYuanZhuangTai zhuangTai, enShiJianType kind,
                                                              int daysAgo, QStringList canShu) {
    auto z = std::make_shared<YiYuanZhuangTaiData>();
    z->yiYuanZhuangTai = zhuangTai;
    z->shiJianType = kind;
    // With 59 days ago, a state of 60 days is over tomorrow. The state is put in memory here; a
    // test that needs it stored saves it itself.
    z->zhuangTaiStartDateTime = yiYuan().yiYuanDateTimeNow.addDays(-daysAgo);
    z->canShuList = std::move(canShu);
    yiYuan().yiYuanZhuangTaiList.push_back(z);
    return z;
}

void ShiJianFixture::NothingElseDue() {
    Dates()[enShiJianType::YiLiaoShiGu] = kMaxDate;
    Dates()[enShiJianType::WuDuanYiNao] = kMaxDate;
}

void ShiJianFixture::OnlyDue(enShiJianType kind) {
    for (const auto& entry : GameDatas::RandomShiJianDatas)
        Dates()[entry.first] = kMaxDate;
    // Set after the loop, which would otherwise push this kind's date away as well.
    Dates()[kind] = yiYuan().yiYuanDateTimeNow;
}

QStringList ShiJianFixture::States() {
    QStringList out;
    for (const auto& z : yiYuan().yiYuanZhuangTaiList)
        out << (QStringList{EnumName(z->yiYuanZhuangTai), EnumName(z->shiJianType)} + z->canShuList)
                   .join(u' ');
    return out;
}

QStringList ShiJianFixture::Moods(const YiSheng& yiSheng) {
    QStringList out;
    for (const auto& [qingXu, data] : yiSheng.qingXus)
        out << EnumName(qingXu);
    return out;
}

Outcome ShiJianFixture::Answer(int button, std::vector<int> draws) {
    EXPECT_TRUE(DialogOpen()) << "no question to answer";
    const std::int64_t ziJin = yiYuan().yiYuanZiJin;
    const int shanLiang = yiYuan().shanLiangDianShu;
    // A copy, because the counters change in place while the answer is carried out.
    const TongGuanTongJi ledger = *GameDatas::tongGuanTongJi;
    Outcome o;
    {
        // The script ends with this block, so draws made on closing the result are neither
        // scripted nor counted.
        DrawSequence sequence(std::move(draws));
        Press(button);
        EXPECT_EQ(sequence.Left(), 0) << "draws the answer did not make";
    }
    o.text = DialogText();
    o.buttons = DialogOpen() ? DialogButtons() : QStringList();
    if (DialogOpen()) Press(0);
    EXPECT_FALSE(DialogOpen()) << DialogText().toStdString();
    // Taken after the result is closed, so money paid by its button is included.
    o.ziJin = yiYuan().yiYuanZiJin - ziJin;
    for (const QString& name : TongGuanTongJi::PropertyNames()) {
        const std::int64_t change = GameDatas::tongGuanTongJi->GetValue(name) - ledger.GetValue(name);
        if (change != 0)
            o.ledger << name + QStringLiteral(" ") + (change > 0 ? "+" : "") + QString::number(change);
    }
    o.shanLiang = yiYuan().shanLiangDianShu - shanLiang;
    o.states = States();
    return o;
}

}  // namespace jcyl::testing
