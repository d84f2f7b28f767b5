// The music on/off button: shows the stored switch and flips it, starting or stopping the music.
#pragma once

#include "shell/t_button.h"

namespace shell {

class ButtonMusicToggle : public TButton {
public:
    void onStart() override;
    void OnButtonClick() override;
};

}  // namespace shell
