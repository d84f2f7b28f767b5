// The music on/off button.
#include "shell/button_music_toggle.h"

#include "engine/core/engine.h"
#include "shell/music.h"

namespace shell {

// Sets the button from the stored music switch at start and, on a click, stores the state left in
// isOn.
void ButtonMusicToggle::onStart() {
    TButton::onStart();
    IsOn(Music::IsEnabled(engine().prefs()));
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Music::SetEnabled(engine().prefs(), isOn, true);
}

}  // namespace shell
