// The play scene's pause button: opens the pause dialog (replay, the level list, sound and
// music) until the level is solved; from then on the ball's run and the win dialog are on their
// way, and a replay would cut the run short, so the button rests.
#pragma once

#include "shell/dialogs/dialog_buttons.h"

namespace ball {

class PlayPauseButton : public shell::ButtonPause {
public:
    void OnButtonClick() override;
    void onUpdate() override;

private:
    static bool solved();
};

}  // namespace ball
