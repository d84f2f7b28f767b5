// Playing, advancing, easing and removing interface animations.
#include "common/ui_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace common {

namespace {
// Elapsed time is a sum of float frame steps: 60 steps of 1/60 s may fall just short of 1 s.
// Within this much of the end, the animation ends in this frame rather than the next.
constexpr float kEndSlack = 1e-4f;
}  // namespace

// Moves one property of an object from a start to an end value over duration seconds. Play looks
// up the component the chosen type needs, takes the current value as the start if asked to, and
// raises isPlaying, at once or from a delay routine; onUpdate then adds up frame time and Apply
// writes the eased value. At the end onUpdate plays again for a loop, or else calls Remove if set
// to and then OnAnimationFinished. A failed lookup is logged and leaves Play without effect.
const char* UIAnimation::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    return "Unknown";
}

// Fills only the reference that type uses; scale and rotation live on the object itself and need
// none. It runs on every Play, so a component added since the last one is found.
bool UIAnimation::FindParts() {
    const char* missing = nullptr;
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = gameObject().rect();
            if (!rectT) missing = "RectTransform";
            break;
        case Type::Color:
            graphic = gameObject().get<eng::Graphic>();
            if (!graphic) missing = "Graphic";
            break;
        case Type::Alpha:
            canvasGroup = gameObject().get<eng::CanvasGroup>();
            if (!canvasGroup) {
                // A fade alone must not start catching the pointer.
                auto& added = gameObject().add<eng::CanvasGroup>();
                added.blocksRaycasts(false);
                canvasGroup = added;
                // Remembered so that Remove takes away only a group this animation added.
                canvasGroupAdded = true;
            }
            if (!canvasGroup) missing = "CanvasGroup";
            break;
        case Type::ScaleX:
        case Type::ScaleY:
        case Type::RotationZ:
            break;
    }
    if (!missing) return true;
    engine().log().error(std::string("[UIAnimation] Cannot play ") + TypeName(type) + " on " +
                         gameObject().name() + ": no " + missing);
    return false;
}

// Gives 0 for a missing part and for Color, whose start Play reads from the graphic directly.
float UIAnimation::CurrentValue() const {
    const eng::GameObject& g = gameObject();
    switch (type) {
        case Type::PositionX:
            return rectT ? rectT->anchoredPosition().x : 0;
        case Type::PositionY:
            return rectT ? rectT->anchoredPosition().y : 0;
        case Type::ScaleX:
            return g.localScale().x;
        case Type::ScaleY:
            return g.localScale().y;
        case Type::RotationZ:
            return g.localRotation();
        case Type::Width:
            return rectT ? rectT->sizeDelta().x : 0;
        case Type::Height:
            return rectT ? rectT->sizeDelta().y : 0;
        case Type::Alpha:
            return canvasGroup ? canvasGroup->alpha() : 0;
        case Type::Color:
            return 0;
    }
    return 0;
}

void UIAnimation::Play() {
    if (!FindParts()) return;
    if (useCurrentFrom) {
        if (type == Type::Color)
            fromColor = graphic->color();
        else
            fromValue = CurrentValue();
    }
    // Written before any delay, so the object already shows its start value while it waits.
    if (startOnFirstFrame) Apply(0);
    // A delay still waiting from an earlier Play would restart this one halfway.
    stopAllRoutines();
    if (startDelay <= 0) {
        elapsedTime = 0;
        isPlaying = true;
    } else {
        startRoutine(StartAfterDelay(startDelay));
    }
}

eng::Routine UIAnimation::StartAfterDelay(float delay) {
    co_await eng::WaitSeconds{delay};
    elapsedTime = 0;
    isPlaying = true;
}

void UIAnimation::Stop() {
    isPlaying = false;
    stopAllRoutines();
}

void UIAnimation::onStart() {
    if (playOnStart) Play();
}

void UIAnimation::onUpdate() {
    if (!isPlaying) return;
    elapsedTime += engine().time().deltaTime();
    if (elapsedTime < duration && duration - elapsedTime <= kEndSlack) elapsedTime = duration;
    Apply(elapsedTime);
    if (elapsedTime < duration) return;
    // Lowered before Play, because with a start delay only the routine raises it again; left up,
    // updates would go on during the wait.
    isPlaying = false;
    if (loopType != LoopType::None) {
        // Each pass swaps the ends: 0 to 100 becomes 100 to 0. useCurrentFrom goes off so that
        // Play does not overwrite the swapped start.
        if (loopType == LoopType::Reverse) {
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
        }
        Play();
        return;
    }
    // Looping animations return above, so they report no finish. Removal comes first, so
    // isDestroyed is already set when the action runs.
    if (destroyOnFinish) Remove();
    if (OnAnimationFinished) {
        auto finished = OnAnimationFinished;  // the action may replace itself
        finished(gameObject());
    }
}

// Maps progress to eased progress: at 0.5 EaseIn gives 0.125 and EaseOut 0.875. Custom with an
// empty curve is linear.
float UIAnimation::Eased(float t) const {
    switch (style) {
        case Style::Linear:
            return t;
        case Style::EaseIn:
            return t * t * t;
        case Style::EaseOut: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Style::Custom:
            return animationCurve.empty() ? t : animationCurve.Evaluate(t);
    }
    return t;
}

void UIAnimation::Apply(float time) {
    // Progress stops at 1 however late the frame; a duration of 0 or less counts as finished,
    // which also avoids dividing by zero. From 10 to 30 with EaseOut, half way in time gives 10 +
    // 20 * 0.875 = 27.5.
    const float t = Eased(duration > 0 ? std::min(time, duration) / duration : 1);
    if (type == Type::Color) {
        if (graphic) graphic->color(eng::Color::blend(fromColor, toColor, t));
        return;
    }
    const float value = fromValue + (toValue - fromValue) * t;  // no clamp: curves may overshoot
    eng::GameObject& g = gameObject();
    eng::Vec3 scale = g.localScale();
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
            if (eng::RectTransform* r = rectT.get()) {
                // Read back and changed on one axis, so the other keeps whatever value something
                // else gave it.
                eng::Vec2 p = r->anchoredPosition();
                (type == Type::PositionX ? p.x : p.y) = value;
                r->anchoredPosition(p);
            }
            break;
        case Type::Width:
        case Type::Height:
            if (eng::RectTransform* r = rectT.get()) {
                eng::Vec2 s = r->sizeDelta();
                (type == Type::Width ? s.x : s.y) = value;
                r->sizeDelta(s);
            }
            break;
        case Type::ScaleX:
        case Type::ScaleY:
            (type == Type::ScaleX ? scale.x : scale.y) = value;
            g.localScale(scale);
            break;
        case Type::RotationZ:
            g.localRotation(value);
            break;
        case Type::Alpha:
            if (eng::CanvasGroup* group = canvasGroup.get(); group && !group->destroying())
                group->alpha(value);
            else
                engine().log().error("Canvas Group Null: " + g.name());
            break;
        case Type::Color:
            break;
    }
}

void UIAnimation::Remove() {
    isDestroyed = true;
    isPlaying = false;
    destroy();
    if (canvasGroupAdded)
        if (eng::CanvasGroup* group = canvasGroup.get()) group->destroy();
}

}  // namespace common
