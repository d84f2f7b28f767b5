// Tweens: move, move by, move along a Catmull-Rom path (at one speed along the curve), scale, or
// drive any value, over a time or at a speed, with an easing (exponential ease-out unless told) and
// a completion action.
//
//   engine.tweens().moveTo(piece, target, 0.3f).ease(Ease::Linear).onComplete([] { ... });
//
// A tween whose target object is destroyed stops silently. Tweens advance in scaled time
// unless made unscaled.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/tracked.h"
#include "engine/tween/ease.h"

namespace eng {

class Tween : public Tracked {
public:
    enum class Kind { Move, MoveBy, Path, Scale, Value };
    enum class Space { Local, World };

    Tween& ease(Ease e) {
        ease_ = e;
        return *this;
    }
    // The duration given was a speed in units per second.
    Tween& speedBased(bool on = true) {
        speedBased_ = on;
        return *this;
    }
    Tween& unscaled(bool on = true) {
        unscaled_ = on;
        return *this;
    }
    Tween& delay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& space(Space s) {
        space_ = s;
        return *this;
    }
    Tween& onComplete(std::function<void()> action) {
        onComplete_ = std::move(action);
        return *this;
    }
    // Stops without completing.
    void kill() { dead_ = true; }
    bool running() const { return !dead_; }
    float elapsed() const { return elapsed_; }

private:
    friend class Tweens;
    Kind kind_ = Kind::Move;
    Ref<GameObject> target_;
    Ref<Tracked> owner_;  // Value tweens stop when this is gone
    bool hasOwner_ = false;
    std::vector<Vec3> points_;  // path points; [0] is filled with the start when it begins
    Vec3 from_, to_;
    float duration_ = 0, elapsed_ = 0, delay_ = 0;
    bool begun_ = false, speedBased_ = false, unscaled_ = false, dead_ = false;
    Ease ease_ = Ease::OutExpo;
    Space space_ = Space::Local;
    std::function<void(float)> setter_;
    std::function<void()> onComplete_;
    float valueFrom_ = 0, valueTo_ = 0;

    std::vector<float> arc_;  // path length up to each sample of the curve

    void begin();
    void apply(float progress);
    float pathLength();
    // The curve's parameter at that share of its length.
    float curveParameter(float progress) const;
};

class Tweens {
public:
    Tween& moveTo(GameObject& target, Vec3 to, float durationOrSpeed);
    Tween& moveBy(GameObject& target, Vec3 offset, float durationOrSpeed);
    // Through the points, starting from where the object is when the tween begins.
    Tween& movePath(GameObject& target, std::vector<Vec3> points, float durationOrSpeed);
    Tween& scaleTo(GameObject& target, Vec3 to, float durationOrSpeed);
    // Calls setter with values from..to; stops when owner is destroyed.
    Tween& value(Tracked& owner, float from, float to, float duration,
                 std::function<void(float)> setter);

    // Stops every tween on the object, without completion.
    void killAll(GameObject& target);
    bool isTweening(const GameObject& target) const;
    size_t count() const { return tweens_.size(); }

    void advance(const Time& time);
    void removeDead();
    void clear() { tweens_.clear(); }

private:
    Tween& add(Tween::Kind kind, GameObject* target, float durationOrSpeed);
    std::vector<std::unique_ptr<Tween>> tweens_;
};

// The point at t (0..1) of a Catmull-Rom curve through the points, ends doubled.
Vec3 catmullRom(const std::vector<Vec3>& points, float t);

}  // namespace eng
