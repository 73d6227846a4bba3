#include "platform/AntiAddiction.h"

namespace jcyl::platform {

AntiAddiction::AntiAddiction(Scheduler& scheduler, QList<int> codes)
    : scheduler_(scheduler), codes_(std::move(codes)) {
    if (codes_.isEmpty()) codes_.append(500);
}

AntiAddiction::~AntiAddiction() {
    scheduler_.Stop(answer_);
}

void AntiAddiction::Init(const Config& config, ResultCallback callback) {
    config_ = config;
    callback_ = std::move(callback);
}

void AntiAddiction::Start(const QString& userIdentifier) {
    lastIdentifier_ = userIdentifier;
    const int code = codes_[std::min<qsizetype>(checks_, codes_.size() - 1)];
    ++checks_;
    scheduler_.Stop(answer_);
    answer_ = scheduler_.Start(Answer(code));
}

Task AntiAddiction::Answer(int code) {
    co_await WaitForEndOfFrame{};
    answer_ = 0;
    // The callback may start the next check, which starts a new answer; this one has ended by then.
    if (ResultCallback callback = callback_) callback(code, QString());
}

}  // namespace jcyl::platform
