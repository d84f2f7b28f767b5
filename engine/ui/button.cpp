// Buttons: press feedback and click notification.
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace eng {

// Darkens the image on press, restores it on release and emits onClick, with press and click each
// requiring the button's own flag, an active component and the event system's consent.
bool Button::usable() const {
    return interactable_ && isActiveAndEnabled() && engine().events().interactable(gameObject());
}

void Button::onPointerDown(PointerEventData&) {
    if (!usable()) return;
    pressed_ = true;
    if (auto* image = gameObject().get<Image>()) {
        restColor_ = image->color();
        image->color(
            {restColor_.r * 0.82f, restColor_.g * 0.82f, restColor_.b * 0.82f, restColor_.a});
    }
}

void Button::onPointerUp(PointerEventData&) {
    // Does not ask usable, so a button disabled while held still gets its colour back.
    if (!pressed_) return;
    pressed_ = false;
    if (auto* image = gameObject().get<Image>()) image->color(restColor_);
}

void Button::onPointerClick(PointerEventData&) {
    if (usable()) onClick.emit();
}

}  // namespace eng
