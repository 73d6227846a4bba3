#include "FrameProbe.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace jcyl::qml {

namespace {

QJsonObject Figures(std::vector<double> ms) {
    if (ms.empty()) return {{QStringLiteral("count"), 0}};
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) {
        const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size()))) - 1;
        return ms[std::min(i, ms.size() - 1)];
    };
    return {{QStringLiteral("count"), static_cast<double>(ms.size())},
            {QStringLiteral("p50"), at(0.5)},
            {QStringLiteral("p99"), at(0.99)},
            {QStringLiteral("max"), ms.back()}};
}

double ShareOver(const std::vector<double>& ms, double limit) {
    if (ms.empty()) return 0;
    const auto n = std::count_if(ms.begin(), ms.end(), [limit](double m) { return m > limit; });
    return 100.0 * static_cast<double>(n) / static_cast<double>(ms.size());
}

}  // namespace

FrameProbe::FrameProbe(QQuickWindow* window) : QObject(window) {
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (!clock_.isValid()) return;
        const qint64 now = clock_.nsecsElapsed();
        if (last_ >= 0) intervalsMs_.push_back(static_cast<double>(now - last_) / 1e6);
        last_ = now;
    });
}

void FrameProbe::Start() {
    intervalsMs_.clear();
    ticksMs_.clear();
    dayTicksMs_.clear();
    last_ = -1;
    clock_.start();
}

void FrameProbe::AddTick(qint64 ns, bool dayRan) {
    if (!clock_.isValid()) return;
    ticksMs_.push_back(static_cast<double>(ns) / 1e6);
    if (dayRan) dayTicksMs_.push_back(static_cast<double>(ns) / 1e6);
}

QJsonObject FrameProbe::Report() const {
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("frames"), static_cast<double>(intervalsMs_.size())},
            {QStringLiteral("over16_7"), ShareOver(intervalsMs_, 1000.0 / 60)},
            {QStringLiteral("over33_3"), ShareOver(intervalsMs_, 2000.0 / 60)},
            {QStringLiteral("intervalMs"), Figures(intervalsMs_)},
            {QStringLiteral("tickMs"), Figures(ticksMs_)},
            {QStringLiteral("dayTickMs"), Figures(dayTicksMs_)}};
}

}  // namespace jcyl::qml
