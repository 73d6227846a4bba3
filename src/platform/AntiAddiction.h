#pragma once
// The app store's anti-addiction service (real-name verification and play time) as the game meets it: it
// is initialised with a configuration and a result callback, then started for a player identifier, and
// answers with a result code. No such service exists on these machines: this layer of our own answers
// each check with the next of the configured codes (the setting antiAddiction/codes), the last one
// repeating, one frame after the check starts, as a service answers later than it is asked.

#include <QList>
#include <QString>
#include <functional>

#include "platform/Scheduler.h"

namespace jcyl::platform {

class AntiAddiction {
  public:
    struct Config {
        QString gameId;
        bool showSwitchAccount = false;
        bool useAgeRange = false;
    };
    using ResultCallback = std::function<void(int code, const QString& message)>;

    AntiAddiction(Scheduler& scheduler, QList<int> codes);
    ~AntiAddiction();
    AntiAddiction(const AntiAddiction&) = delete;
    AntiAddiction& operator=(const AntiAddiction&) = delete;

    void Init(const Config& config, ResultCallback callback);
    // Starts a check; a check still unanswered is dropped.
    void Start(const QString& userIdentifier);

    const Config& CurrentConfig() const { return config_; }
    int CheckCount() const { return checks_; }
    const QString& LastIdentifier() const { return lastIdentifier_; }

  private:
    Task Answer(int code);

    Scheduler& scheduler_;
    QList<int> codes_;
    Config config_;
    ResultCallback callback_;
    int checks_ = 0;
    QString lastIdentifier_;
    Scheduler::Handle answer_ = 0;
};

}  // namespace jcyl::platform
