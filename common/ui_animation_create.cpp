// Code-made interface animations: the creators and the by-id operations on an object.
#include "common/ui_animation.h"
#include "engine/core/game_object.h"

namespace common {

// Finds or adds animation components on a game object and fills in their fields; starting them is
// left to Play(). The short creators go through CreateAnimation or CreateColorAnimation, which
// both rely on CreateUIAnimation and this lookup. A second request for the same object and type
// therefore retargets the live animation instead of adding a rival that writes the same value. The
// by-id operations scan the object's components afresh on each call.
UIAnimation& UIAnimation::GetUIAnimation(eng::GameObject& object, Type type) {
    for (UIAnimation* a : object.getAll<UIAnimation>())
        if (!a->isDestroyed && a->type == type) return *a;
    auto& added = object.add<UIAnimation>();
    added.type = type;
    return added;
}

UIAnimation& UIAnimation::CreateUIAnimation(eng::GameObject& object, Type type, float duration,
                                            bool useCurrentFrom) {
    UIAnimation& a = GetUIAnimation(object, type);
    // An animation taken over in mid-run is not stopped or rewound here: isPlaying and elapsedTime
    // stay as they were.
    a.useCurrentFrom = useCurrentFrom;
    a.duration = duration;
    a.destroyOnFinish = true;
    return a;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, eng::GameObject& object, bool useCurrentFrom,
                                          float from, float to, float duration) {
    UIAnimation& a = CreateUIAnimation(object, type, duration, useCurrentFrom);
    // With useCurrentFrom set, from is ignored and an earlier fromValue stays in place.
    // Width(rect, 200, 0.5f) sets toValue 200 and leaves fromValue alone; Width(rect, 50, 200,
    // 0.5f) also sets fromValue 50.
    if (!useCurrentFrom) a.fromValue = from;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::CreateColorAnimation(eng::GameObject& object, bool useCurrentFrom,
                                               eng::Color from, eng::Color to, float duration) {
    UIAnimation& a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
    if (!useCurrentFrom) a.fromColor = from;
    a.toColor = to;
    return a;
}

// Name becomes both the method and the Type enumerator, so the two spellings must match. The 0 in
// the short form is a filler that CreateAnimation drops.
#define PP_UI_ANIMATION_CREATORS(Name)                                                    \
    UIAnimation& UIAnimation::Name(eng::RectTransform& rect, float to, float duration) {  \
        return CreateAnimation(Type::Name, rect.gameObject(), true, 0, to, duration);     \
    }                                                                                     \
    UIAnimation& UIAnimation::Name(eng::RectTransform& rect, float from, float to,        \
                                   float duration) {                                      \
        return CreateAnimation(Type::Name, rect.gameObject(), false, from, to, duration); \
    }
PP_UI_ANIMATION_CREATORS(PositionX)
PP_UI_ANIMATION_CREATORS(PositionY)
PP_UI_ANIMATION_CREATORS(ScaleX)
PP_UI_ANIMATION_CREATORS(ScaleY)
PP_UI_ANIMATION_CREATORS(RotationZ)
PP_UI_ANIMATION_CREATORS(Width)
PP_UI_ANIMATION_CREATORS(Height)
#undef PP_UI_ANIMATION_CREATORS

UIAnimation& UIAnimation::Alpha(eng::GameObject& object, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, true, 0, to, duration);
}

UIAnimation& UIAnimation::Alpha(eng::GameObject& object, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, false, from, to, duration);
}

UIAnimation& UIAnimation::Color(eng::Graphic& graphic, eng::Color to, float duration) {
    // The empty start colour is dropped too, because useCurrentFrom is true.
    return CreateColorAnimation(graphic.gameObject(), true, {}, to, duration);
}

UIAnimation& UIAnimation::Color(eng::Graphic& graphic, eng::Color from, eng::Color to,
                                float duration) {
    return CreateColorAnimation(graphic.gameObject(), false, from, to, duration);
}

void UIAnimation::PlayAllById(eng::GameObject& object, const std::string& id) {
    for (UIAnimation* a : object.getAll<UIAnimation>())
        if (a->id == id) a->Play();
}

void UIAnimation::StopAllById(eng::GameObject& object, const std::string& id) {
    for (UIAnimation* a : object.getAll<UIAnimation>())
        if (a->id == id) a->Stop();
}

// Unlike GetUIAnimation, this adds nothing: it gives the first match in component order, or null.
UIAnimation* UIAnimation::GetAnimation(eng::GameObject& object, Type type) {
    for (UIAnimation* a : object.getAll<UIAnimation>())
        if (a->type == type) return a;
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(eng::GameObject& object,
                                                         const std::string& id) {
    // The pointers do not own the animations, so they are good only while the components exist. No
    // match gives an empty list.
    std::vector<UIAnimation*> out;
    for (UIAnimation* a : object.getAll<UIAnimation>())
        if (a->id == id) out.push_back(a);
    return out;
}

void UIAnimation::DestroyAllAnimations(eng::GameObject& object) {
    for (UIAnimation* a : object.getAll<UIAnimation>()) a->Remove();
}

}  // namespace common
