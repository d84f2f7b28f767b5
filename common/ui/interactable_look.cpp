// Locked buttons drawn faded.
#include "common/ui/interactable_look.h"

#include "engine/core/game_object.h"

namespace common {

// Finds the button and finds or adds a canvas group once at creation, then sets the group's alpha
// every frame from whether the button is interactable.
void InteractableLook::onCreate() {
    button_ = gameObject().get<eng::Button>();
    eng::CanvasGroup* group = gameObject().get<eng::CanvasGroup>();
    group_ = group ? group : &gameObject().add<eng::CanvasGroup>();
}

void InteractableLook::onUpdate() {
    eng::Button* b = button_.get();
    eng::CanvasGroup* g = group_.get();
    if (b && g) g->alpha(b->interactable() ? 1.f : kLockedAlpha);
}

}  // namespace common
