// Keyframe curve evaluation.
#include "common/animation_curve.h"

#include <algorithm>

namespace common {

// Builds a curve whose keys stay sorted with no two at the same time, because the constructor also
// inserts through AddKey; Evaluate's binary search relies on that order.
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

void AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave only times strictly between the first and last key, so hi is
    // never the beginning or the end and hi - 1 is valid.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    // For keys (0, 0) and (2, 10), time 0.5 gives u = 0.25 and a value of 2.5.
    const float u = span > 0 ? (time - lo->time) / span : 1;
    return lo->value + (hi->value - lo->value) * u;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0}, {t1, v1}};
}

}  // namespace common
