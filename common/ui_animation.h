// Animates one value of an interface element (position, scale, rotation, size, colour or
// opacity) over time, with easing, a start delay and looping. Several may sit on one element.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace common {

class UIAnimation : public eng::Behaviour {
public:
    enum class Type {
        PositionX,
        PositionY,
        ScaleX,
        ScaleY,
        RotationZ,
        Width,
        Height,
        Color,
        Alpha
    };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    // Easing for style Custom; an empty curve eases linearly.
    AnimationCurve animationCurve;
    float elapsedTime = 0;
    float fromValue = 0, toValue = 0;
    eng::Color fromColor, toColor;
    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    eng::Ref<eng::RectTransform> rectT;
    eng::Ref<eng::Graphic> graphic;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;
    // Runs with the animated object when a non-looping animation reaches its end.
    std::function<void(eng::GameObject&)> OnAnimationFinished;

    void Play();
    // Back to idle where it is: no completion, and a start delay still waiting is abandoned.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    // The name of a type as log lines spell it ("PositionX").
    static const char* TypeName(Type type);

    // Creators: each returns the animation configured but not playing; call Play() on it.
    // The forms without a start value start from the element's value when played.
    static UIAnimation& PositionX(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& PositionX(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& PositionY(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& PositionY(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& ScaleX(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& ScaleX(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& ScaleY(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& ScaleY(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& RotationZ(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& RotationZ(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Width(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& Width(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Height(eng::RectTransform& rect, float to, float duration);
    static UIAnimation& Height(eng::RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Alpha(eng::GameObject& object, float to, float duration);
    static UIAnimation& Alpha(eng::GameObject& object, float from, float to, float duration);
    static UIAnimation& Color(eng::Graphic& graphic, eng::Color to, float duration);
    static UIAnimation& Color(eng::Graphic& graphic, eng::Color from, eng::Color to,
                              float duration);

    // The object's first live animation of this type, or a new one with every field at its
    // default: an object carries at most one live code-made animation of each type.
    static UIAnimation& GetUIAnimation(eng::GameObject& object, Type type);
    // GetUIAnimation, then sets useCurrentFrom and duration and removes it when it finishes.
    // Everything else a taken-over animation had (style, delay, loop, completion) is kept.
    static UIAnimation& CreateUIAnimation(eng::GameObject& object, Type type, float duration,
                                          bool useCurrentFrom);
    static UIAnimation& CreateAnimation(Type type, eng::GameObject& object, bool useCurrentFrom,
                                        float from, float to, float duration);
    static UIAnimation& CreateColorAnimation(eng::GameObject& object, bool useCurrentFrom,
                                             eng::Color from, eng::Color to, float duration);

    // By-id operations on the animations of one object.
    static void PlayAllById(eng::GameObject& object, const std::string& id);
    static void StopAllById(eng::GameObject& object, const std::string& id);
    static UIAnimation* GetAnimation(eng::GameObject& object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(eng::GameObject& object,
                                                       const std::string& id);
    // Removes every animation of the object as a finished one is removed, without completion.
    static void DestroyAllAnimations(eng::GameObject& object);

    void onStart() override;
    void onUpdate() override;

private:
    // Finds the part the type writes into; false (with an error line) when it is missing.
    bool FindParts();
    float CurrentValue() const;
    float Eased(float t) const;
    void Apply(float time);
    void Remove();
    eng::Routine StartAfterDelay(float delay);
};

}  // namespace common
