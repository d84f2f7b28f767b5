// Shared audio switches on toggles.
#include "menus/shared_audio_toggles.h"

#include "engine/core/engine.h"
#include "engine/ui/toggle.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace menus {

// Each toggle shows the stored setting when it starts, then passes the player's changes on to the
// shared audio switch. The state is set before subscribing and without notifying, so loading it
// writes nothing back.
void ToggleMusic::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    toggle->setIsOnWithoutNotify(shell::Music::IsEnabled(engine().prefs()));
    // The handler holds the engine, not this component, so it doesn't depend on the component's
    // lifetime.
    eng::Engine* e = &engine();
    toggle->onValueChanged.subscribe(
        [e](bool on) { shell::Music::SetEnabled(e->prefs(), on, true); });
}

void ToggleSound::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    toggle->setIsOnWithoutNotify(shell::Sound::IsEnabled(engine().prefs()));
    eng::Engine* e = &engine();
    toggle->onValueChanged.subscribe([e](bool on) { shell::Sound::SetEnabled(e->prefs(), on); });
}

}  // namespace menus
