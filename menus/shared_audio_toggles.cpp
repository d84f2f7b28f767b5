// Shared audio switches on toggles.
#include "menus/shared_audio_toggles.h"

#include "engine/core/engine.h"
#include "engine/ui/toggle.h"
#include "shell/music.h"
#include "shell/sound.h"

void ToggleMusic::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    toggle->setIsOnWithoutNotify(Music::IsEnabled(engine().prefs()));
    eng::Engine* e = &engine();
    toggle->onValueChanged.subscribe([e](bool on) { Music::SetEnabled(e->prefs(), on, true); });
}

void ToggleSound::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    toggle->setIsOnWithoutNotify(Sound::IsEnabled(engine().prefs()));
    eng::Engine* e = &engine();
    toggle->onValueChanged.subscribe([e](bool on) { Sound::SetEnabled(e->prefs(), on); });
}
