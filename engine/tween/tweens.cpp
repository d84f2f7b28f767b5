// Advancing tweens.
#include "engine/tween/tweens.h"

#include <algorithm>

namespace eng {

// Runs tweens from creation to removal. The factory methods fill in a Tween and return it for
// chained settings; the target's state is not read until advance gets past the delay, when begin
// captures the start and turns a speed into a duration. After that, advance adds time, eases the
// fraction and writes the result through apply. Killing or finishing marks a tween dead, and the
// sweep at the end of advance erases it. Paths run through catmullRom, with a table of lengths
// that evens out the speed.
Vec3 catmullRom(const std::vector<Vec3>& pts, float t) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    const int segments = static_cast<int>(pts.size()) - 1;
    t = std::clamp(t, 0.f, 1.f);
    const float scaledT = t * static_cast<float>(segments);
    // At t = 1 scaledT equals segments, one past the last segment, so the cap keeps the last one
    // with u = 1. With 5 points and t = 0.6, scaledT is 2.4, giving i = 2 and u = 0.4.
    const int i = std::min(static_cast<int>(scaledT), segments - 1);
    const float u = scaledT - static_cast<float>(i);
    // Clamping the index repeats the end points, which gives the first and last segments the outer
    // neighbours the blend needs.
    auto at = [&](int k) { return pts[static_cast<size_t>(std::clamp(k, 0, segments))]; };
    const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    auto blend = [&](float a, float b, float c, float d) {
        // Gives b at u = 0 and c at u = 1, so the curve passes through the points themselves.
        return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 +
                       (-a + 3 * b - 3 * c + d) * u3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y),
            blend(p0.z, p1.z, p2.z, p3.z)};
}

// Samples the curve once: arc_[s] is the length up to sample s, so a path tween can move at one
// speed along the curve whatever the spacing of its points.
float Tween::pathLength() {
    constexpr int kSamples = 64;
    // The leading 0 makes an index in arc_ equal to its sample number, which curveParameter relies
    // on.
    arc_.assign(1, 0.f);
    float length = 0;
    Vec3 prev = catmullRom(points_, 0);
    for (int s = 1; s <= kSamples; ++s) {
        const Vec3 p = catmullRom(points_, static_cast<float>(s) / kSamples);
        length += distance(prev, p);
        arc_.push_back(length);
        prev = p;
    }
    return length;
}

// Inverts the length table: finds the first sample at or past the wanted length and interpolates
// from the one before. With arc_ {0, 1, 4} and progress 0.5, want is 2, which lies a third of the
// way from 1 to 4, so the result is (1 + 1/3) / 2, about 0.67.
float Tween::curveParameter(float progress) const {
    // A path whose points all coincide has no length to share out.
    if (arc_.size() < 2 || arc_.back() <= 0) return progress;
    // The clamp keeps an overshooting ease from running past the ends of a path.
    const float want = std::clamp(progress, 0.f, 1.f) * arc_.back();
    // Starting at the second entry keeps i - 1 valid when want is 0.
    const auto it = std::lower_bound(arc_.begin() + 1, arc_.end(), want);
    if (it == arc_.end()) return 1;
    const auto i = static_cast<size_t>(it - arc_.begin());
    const float a = arc_[i - 1], b = arc_[i];
    const float within = b > a ? (want - a) / (b - a) : 0;
    return (static_cast<float>(i - 1) + within) / static_cast<float>(arc_.size() - 1);
}

// Runs once, after the delay, so the start is where the object is by then and not where it was
// when the tween was created. Value tweens are created without a target, so their case must leave
// g alone.
void Tween::begin() {
    begun_ = true;
    GameObject* g = target_.get();
    auto current = [&] { return space_ == Space::World ? g->position() : g->localPosition(); };
    switch (kind_) {
        case Kind::Move:
            from_ = current();
            break;
        case Kind::MoveBy:
            from_ = current();
            // Until here to_ held the offset; from now on it is the end point.
            to_ = from_ + to_;
            break;
        case Kind::Path:
            points_.insert(points_.begin(), current());
            // Must follow the insert, so that the stretch from the object to the first point is
            // measured too.
            pathLength();
            break;
        case Kind::Scale:
            from_ = g->localScale();
            break;
        case Kind::Value:
            break;
    }
    if (speedBased_) {
        // duration_ carries the speed until this point: 6 units at speed 3 become 2 seconds. A
        // speed of 0 or less gives duration 0, which advance treats as finished.
        const float speed = duration_;
        float length = kind_ == Kind::Path    ? arc_.back()
                       : kind_ == Kind::Value ? std::abs(valueTo_ - valueFrom_)
                                              : distance(from_, to_);
        duration_ = speed > 0 ? length / speed : 0;
    }
}

void Tween::apply(float progress) {
    if (kind_ == Kind::Value) {
        setter_(lerp(valueFrom_, valueTo_, progress));
        return;
    }
    GameObject* g = target_.get();
    Vec3 p;
    switch (kind_) {
        case Kind::Move:
        case Kind::MoveBy:
            p = lerp(from_, to_, progress);
            break;
        case Kind::Path:
            p = catmullRom(points_, curveParameter(progress));
            break;
        case Kind::Scale:
            // Scale leaves early because space_ concerns positions alone.
            g->localScale(lerp(from_, to_, progress));
            return;
        case Kind::Value:
            return;
    }
    if (space_ == Space::World)
        g->position(p);
    else
        g->localPosition(p);
}

Tween& Tweens::add(Tween::Kind kind, GameObject* target, float durationOrSpeed) {
    // Held by pointer, so the returned reference survives growth of the vector; it ends when the
    // tween is removed.
    auto t = std::make_unique<Tween>();
    t->kind_ = kind;
    t->target_ = target;
    t->duration_ = durationOrSpeed;
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

Tween& Tweens::moveTo(GameObject& target, Vec3 to, float d) {
    Tween& t = add(Tween::Kind::Move, &target, d);
    t.to_ = to;
    return t;
}

Tween& Tweens::moveBy(GameObject& target, Vec3 offset, float d) {
    Tween& t = add(Tween::Kind::MoveBy, &target, d);
    t.to_ = offset;
    return t;
}

Tween& Tweens::movePath(GameObject& target, std::vector<Vec3> points, float d) {
    Tween& t = add(Tween::Kind::Path, &target, d);
    t.points_ = std::move(points);
    return t;
}

Tween& Tweens::scaleTo(GameObject& target, Vec3 to, float d) {
    Tween& t = add(Tween::Kind::Scale, &target, d);
    t.to_ = to;
    return t;
}

Tween& Tweens::value(Tracked& owner, float from, float to, float d,
                     std::function<void(float)> setter) {
    // With no target, killAll and isTweening do not match this tween; its life follows the owner.
    Tween& t = add(Tween::Kind::Value, nullptr, d);
    t.owner_ = &owner;
    t.hasOwner_ = true;
    t.valueFrom_ = from;
    t.valueTo_ = to;
    t.setter_ = std::move(setter);
    return t;
}

// Only marks the tweens, so it can be called from a setter or completion while advance is walking
// the vector.
void Tweens::killAll(GameObject& target) {
    for (auto& t : tweens_)
        if (t->target_.get() == &target) t->dead_ = true;
}

// Counts tweens still waiting out their delay.
bool Tweens::isTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return !t->dead_ && t->target_.get() == &target; });
}

void Tweens::advance(const Time& time) {
    // Completions may start new tweens; those wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.dead_) continue;
        const bool gone = t.kind_ == Tween::Kind::Value ? !t.owner_.alive() : !t.target_.alive();
        if (gone) {
            t.dead_ = true;
            continue;
        }
        float dt = t.unscaled_ ? time.unscaledDeltaTime() : time.deltaTime();
        if (t.delay_ > 0) {
            t.delay_ -= dt;
            if (t.delay_ > 0) continue;
            // Time beyond the delay is not lost: a delay of 0.1 and a step of 0.25 start the tween
            // with 0.15 elapsed.
            dt = -t.delay_;
            t.delay_ = 0;
        }
        if (!t.begun_) t.begin();
        t.elapsed_ += dt;
        const bool finished = t.elapsed_ >= t.duration_;
        const float fraction = t.duration_ > 0 ? std::min(t.elapsed_ / t.duration_, 1.f) : 1.f;
        // The last step bypasses the curve, so the tween lands on its end value.
        t.apply(finished ? 1.f : applyEase(t.ease_, fraction));
        if (finished) {
            // Set before the completion runs, so isTweening no longer counts this tween inside it.
            t.dead_ = true;
            if (t.onComplete_) {
                auto done = std::move(t.onComplete_);
                done();  // may add tweens: t and the vector may move, so touch neither after
            }
        }
    }
    // Erasing inside the loop would shift the indexes it walks by.
    removeDead();
}

void Tweens::removeDead() {
    std::erase_if(tweens_, [](auto& t) { return t->dead_; });
}

}  // namespace eng
