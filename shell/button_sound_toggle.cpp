// The sound on/off button.
#include "shell/button_sound_toggle.h"

#include "engine/core/engine.h"
#include "shell/sound.h"

namespace shell {

void ButtonSoundToggle::onStart() {
    TButton::onStart();
    IsOn(Sound::IsEnabled(engine().prefs()));
}

void ButtonSoundToggle::OnButtonClick() {
    // The click is heard before muting and stays silent before unmuting.
    TButton::OnButtonClick();
    Sound::SetEnabled(engine().prefs(), isOn);
}

}  // namespace shell
