#pragma once
// Frame-by-frame motion in single precision, as the game animates its notices: a straight move at a
// fixed speed and a critically damped spring (the same formulas as Unity's MoveTowards and SmoothDamp).

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace jcyl::platform {

// Moves current toward target by at most maxDelta, never past it.
inline QPointF MoveTowards(QPointF current, QPointF target, float maxDelta) {
    const float dx = static_cast<float>(target.x()) - static_cast<float>(current.x());
    const float dy = static_cast<float>(target.y()) - static_cast<float>(current.y());
    const float sq = dx * dx + dy * dy;
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    const float dist = std::sqrt(sq);
    return QPointF(static_cast<float>(current.x()) + dx / dist * maxDelta,
                   static_cast<float>(current.y()) + dy / dist * maxDelta);
}

inline float SqrDistance(QPointF a, QPointF b) {
    const float dx = static_cast<float>(a.x()) - static_cast<float>(b.x());
    const float dy = static_cast<float>(a.y()) - static_cast<float>(b.y());
    return dx * dx + dy * dy;
}

// One step of a critically damped spring that reaches target in about smoothTime seconds; velocity is the
// spring's state between steps. It never overshoots the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current) * (output - originalTo) > 0) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

}  // namespace jcyl::platform
