// Critically damped smoothing toward a target, one frame at a time, velocity carried by the
// caller. Used by the key block's exit glide and the hint hand.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace block {

// One step of dt seconds with the given smoothing time; no speed limit. Never overshoots.
inline eng::Vec3 SmoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity,
                            float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const eng::Vec3 change = current - target;
    const eng::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    eng::Vec3 out = target + (change + temp) * decay;
    // Passing the target would reverse the motion: stop on it instead.
    const eng::Vec3 toTarget = target - current;
    const eng::Vec3 past = out - target;
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        out = target;
        velocity = dt > 0 ? (out - target) * (1.f / dt) : eng::Vec3{};
    }
    return out;
}

}  // namespace block
