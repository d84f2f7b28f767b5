// The overlay follows the manager's opened and closed notifications.
#include "shell/dialogs/dialog_overlay.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/dialogs/dialog_controller.h"

namespace shell {

// Switches the dim image on and off by listening to three signals: the manager's opened and closed
// ones and the engine's sceneLoaded. A loaded scene always starts undimmed. The listener ids are
// kept so that onDestroy can remove them.
void DialogOverlay::onCreate() { overlay = gameObject().get<eng::Image>(); }

void DialogOverlay::onStart() {
    eng::Ref<DialogOverlay> self(this);
    auto show = [self](bool on) {
        if (self && self->overlay) self->overlay->enabled(on);
    };
    if (DialogController* manager = DialogController::instance.get()) {
        // Remembered so that onDestroy unsubscribes from this same manager, even if the static
        // instance has changed by then.
        manager_ = manager;
        opened_ = manager->onDialogsOpened.subscribe([show] { show(true); });
        closed_ = manager->onDialogsClosed.subscribe([show] { show(false); });
    }
    loaded_ = engine().sceneLoaded.subscribe([show](eng::Scene&) { show(false); });
}

void DialogOverlay::onDestroy() {
    if (DialogController* manager = manager_.get()) {
        manager->onDialogsOpened.unsubscribe(opened_);
        manager->onDialogsClosed.unsubscribe(closed_);
    }
    if (loaded_) engine().sceneLoaded.unsubscribe(loaded_);
    opened_ = closed_ = loaded_ = 0;
}

}  // namespace shell
