// A small easing curve: keyframes (time, value) joined by straight lines.
#pragma once

#include <initializer_list>
#include <vector>

namespace common {

class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Keeps the keys sorted by time; a key at an existing time replaces that key's value.
    void AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // Straight between neighbouring keys, flat before the first and after the last; 0 if empty.
    float Evaluate(float time) const;

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace common
