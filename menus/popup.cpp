// Opening and closing popups with their animations.
#include "menus/popup.h"

#include "common/reduce_motion.h"
#include "common/ui_animation.h"
#include "engine/core/game_object.h"
#include "menus/popup_manager.h"

namespace menus {

// Runs a popup through opening and closing, with isShowing guarding both ways so that a repeated
// call starts no second animation. Opening switches the object on, starts a fade or a zoom, then
// passes the data and the action to the OnShowing hooks. Closing reports to the opener first, then
// starts the fade that ends by switching the object off, and last has the popup manager drop its
// entry.
void Popup::Show() { Show({}, nullptr, nullptr); }

void Popup::Show(const PopupData& inData, PopupClosed closed, const PopupAction& action) {
    // Stored before the isShowing check, so showing an open popup again replaces the callback
    // without replaying the animation or the hooks.
    callback = std::move(closed);
    if (isShowing) return;
    isShowing = true;
    gameObject().setActive(true);
    CG().interactable(true);
    CG().blocksRaycasts(true);
    if (animType == AnimType::Zoom)
        ZoomIn();
    else
        FadeIn();
    OnShowing(inData);
    // Both hooks run on each opening, so an override must accept empty data or an empty action.
    OnShowing(action);
}

void Popup::Hide(bool cancelled) { Hide(cancelled, {}); }

void Popup::Hide(bool cancelled, const PopupData& outData) {
    if (!isShowing) return;
    // Cleared before the callback runs, so a Hide from inside it returns at once and a Show from
    // inside it is not turned away.
    isShowing = false;
    // A popup on its way out takes no more taps: a quick second tap on Next must not skip a level.
    CG().interactable(false);
    CG().blocksRaycasts(false);
    if (callback) {
        auto closed = callback;  // the callback may open this popup again
        closed(cancelled, outData);
    }
    FadeOut();
    OnHiding();
}

void Popup::HideWithAction(const std::string& action) { Hide(false, PopupData{action}); }

void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::instance.get()) manager->OnPopupHiding(*this);
}

void Popup::FadeIn() {
    CG();
    common::UIAnimation& fade = common::UIAnimation::Alpha(gameObject(), 0, 1, animDuration);
    fade.style = common::UIAnimation::Style::Linear;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = nullptr;  // may be a fade-out taken over halfway
    fade.Play();
}

void Popup::ZoomIn() {
    CG();
    common::UIAnimation& fade = common::UIAnimation::Alpha(gameObject(), 0, 1, animDuration);
    fade.style = common::UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = nullptr;
    fade.Play();
    eng::RectTransform* container = animContainer.get();
    if (!container) return;
    if (common::ReduceMotion::IsOn(engine())) {
        // The fade alone, over the same time.
        eng::GameObject& g = container->gameObject();
        // A zoom still running from an earlier opening would go on changing the scale set below,
        // so both axes are stopped first.
        for (auto type : {common::UIAnimation::Type::ScaleX, common::UIAnimation::Type::ScaleY})
            if (common::UIAnimation* grow = common::UIAnimation::GetAnimation(g, type))
                grow->Stop();
        g.localScale({1, 1, g.localScale().z});
        return;
    }
    for (common::UIAnimation* grow :
         {&common::UIAnimation::ScaleX(*container, 0, 1, animDuration),
          &common::UIAnimation::ScaleY(*container, 0, 1, animDuration)}) {
        grow->style = common::UIAnimation::Style::Custom;
        grow->animationCurve = animCurve;
        grow->startOnFirstFrame = true;
        grow->OnAnimationFinished = nullptr;
        grow->Play();
    }
}

void Popup::FadeOut() {
    CG();
    common::UIAnimation& fade = common::UIAnimation::Alpha(gameObject(), 1, 0, animDuration);
    fade.style = common::UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    // Until this runs the object stays active, although isShowing is already false.
    fade.OnAnimationFinished = [](eng::GameObject& g) { g.setActive(false); };
    fade.Play();
}

}  // namespace menus
