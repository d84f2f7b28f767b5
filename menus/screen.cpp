// Screen transitions: fades and horizontal swipes, or an instant switch.
#include "menus/screen.h"

#include "common/reduce_motion.h"
#include "engine/core/game_object.h"

namespace menus {

void Screen::Show(bool back, bool immediate) { Transition(showTransition, back, immediate, true); }

void Screen::Hide(bool back, bool immediate) { Transition(hideTransition, back, immediate, false); }

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
    if (info.animate) {
        // A screen being hidden stays visible while it animates out.
        SetVisibility(true);
        const float duration = immediate ? 0 : info.animationDuration;
        // Neither screen takes a tap while one slides or fades over the other, so a quick
        // second tap never lands on a screen that is still arriving.
        if (duration > 0) CG().interactable(false);
        // With less motion a swipe is a fade of the same length, the screen in its place.
        const bool still = common::ReduceMotion::IsOn(engine());
        if (info.animationType == TransitionInfo::Type::Swipe && !still) {
            Swipe(info, duration, back, show);
        } else {
            if (eng::RectTransform* rect = RectT(); rect && still)
                rect->anchoredPosition({0, rect->anchoredPosition().y});
            Fade(info, duration, show);
        }
        if (immediate && !show) SetVisibility(false);
    } else {
        SetVisibility(show);
    }
    info.onTransition.emit();
}

void Screen::SetVisibility(bool visible) {
    eng::CanvasGroup& group = CG();
    group.alpha(visible ? 1.f : 0.f);
    group.interactable(visible);
    group.blocksRaycasts(visible);
}

// Both transitions: the look of the move, and a hidden screen switched off at the end.
void Screen::Start(common::UIAnimation& anim, const TransitionInfo& info, bool show) {
    anim.style = info.animationStyle;
    anim.animationCurve = info.animationCurve;
    anim.startOnFirstFrame = true;
    eng::Ref<Screen> self(this);
    anim.OnAnimationFinished = [self, show](eng::GameObject&) {
        if (self) self->SetVisibility(show);
    };
    anim.Play();
}

void Screen::Fade(TransitionInfo& info, float duration, bool show) {
    CG();  // the fade drives this screen's own group, never a temporary one
    common::UIAnimation& anim =
        common::UIAnimation::Alpha(gameObject(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration);
    Start(anim, info, show);
}

void Screen::Swipe(TransitionInfo& info, float duration, bool back, bool show) {
    eng::RectTransform* rect = RectT();
    if (!rect) {
        CG().interactable(true);
        return;
    }
    const float w = Width();
    float from = 0, to = 0;
    if (show)
        from = back ? -w : w;
    else
        to = back ? w : -w;
    common::UIAnimation& anim = common::UIAnimation::PositionX(*rect, from, to, duration);
    Start(anim, info, show);
}

float Screen::Width() const {
    eng::RectTransform* rect = RectT();
    const float w = rect ? rect->size().x : 0;
    // Before the first layout the rectangle has no size yet; the canvas is 1080 wide.
    return w > 0 ? w : 1080.f;
}

}  // namespace menus
