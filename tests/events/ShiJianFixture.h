#pragma once
// A founded hospital for the random events' tests: scripted draws, days of its life, doctors of the
// catalogue, states, and one answer to an event's question with everything it changed.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/CommonDefine.h"
#include "core/Enums.h"
#include "core/Records.h"
#include "data/GameDatas.h"
#include "support/GameFixture.h"

namespace jcyl {
class YiSheng;
class YiYuan;
class YiYuanShiJianManager;
}  // namespace jcyl

namespace jcyl::testing {

// While it lives, RandomInt answers from the script instead of the generator.
struct ScriptedRandom {
    explicit ScriptedRandom(std::function<int(int, int)> script) {
        CommonDefine::ScriptRandomInt(std::move(script));
    }
    ~ScriptedRandom() { CommonDefine::ScriptRandomInt({}); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
};

// The draws of RandomHit (1 to 1000000) answer `hit`; any other range its lower end.
std::function<int(int, int)> Draws(int hit);

// A RandomHit draw that hits every chance above none, and one that misses every chance below certainty.
constexpr int kHit = 1;
constexpr int kMiss = 1000000;
// The last draw that hits a single-precision chance, and the first that misses it.
int Hit(float rate);
int Miss(float rate);

// RandomInt answers these values in order; once they are used up, a test that draws more fails.
class DrawSequence {
  public:
    explicit DrawSequence(std::vector<int> values);
    ~DrawSequence();
    // How many values are still to be drawn.
    int Left() const;

  private:
    struct Script;
    std::shared_ptr<Script> script_;
    ScriptedRandom scripted_;
};

// What one answer to an event's question changed, once its result's only button was pressed.
struct Outcome {
    QString text;            // the result shown; empty when none
    QStringList buttons;     // the result's buttons
    std::int64_t ziJin = 0;  // the change of the funds
    QStringList ledger;      // the ledger's money counters that changed, "name +amount"
    int shanLiang = 0;       // the change of goodwill
    QStringList states;      // the hospital's states afterwards, "state kind param…"
};

class ShiJianFixture : public GameFixture {
  protected:
    void SetUp() override;

    static YiYuan& yiYuan();
    YiYuanShiJianManager& days();
    // A day of the hospital's life as a date; day 0 is 1 January 2027.
    static QDate Day(int day) { return QDate(2027, 1, 1).addDays(day); }
    static void SetDay(int day);
    static void SetGrade(enYiYuanDengJi dengJi);
    static OrderedMap<enShiJianType, QDate>& Dates();
    static int Count(enShiJianType kind);
    static bool Scheduled(enShiJianType kind);
    static QString Stored(const char* key);
    // A hired doctor of the catalogue, `age` years old today, working `gongZuo` against his capacity.
    static YiSheng& Doctor(int ysId, int age, int gongZuo = 0);
    static std::shared_ptr<YiSheng> Find(int ysId);
    static std::shared_ptr<YiYuanZhuangTaiData> AddState(enYiYuanZhuangTai zhuangTai, enShiJianType kind,
                                                         int daysAgo, QStringList canShu = {});
    // Only the accident and the disturbance are kept from being due today.
    static void NothingElseDue();
    // Every kind waits but this one, which is due today.
    static void OnlyDue(enShiJianType kind);
    // The hospital's states, each as "state kind param…".
    static QStringList States();
    // A doctor's moods by name.
    static QStringList Moods(const YiSheng& yiSheng);
    // Presses `button` of the open question with RandomInt answering `draws`, then the result's first
    // button, and says what changed.
    static Outcome Answer(int button, std::vector<int> draws = {});
};

}  // namespace jcyl::testing
