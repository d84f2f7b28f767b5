// A clickable element: darkens while pressed and tells its listeners on click.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"

namespace eng {

// Takes press, release and click as separate calls, which the keyboard focus makes in that order
// just as the pointer does.
class Button : public Behaviour,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler {
public:
    // The button's own switch only: Focus skips the button when this is false, while a group that
    // disables it shows in the target's interactable flag instead.
    bool interactable() const { return interactable_; }
    void interactable(bool v) { assign(interactable_, v); }
    Signal<> onClick;

    void onPointerClick(PointerEventData& e) override;
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    bool pressedVisual() const { return pressed_; }

private:
    bool usable() const;
    bool interactable_ = true;
    bool pressed_ = false;
    Color restColor_;
};

}  // namespace eng
