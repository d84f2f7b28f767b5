// The sound on/off button: shows the stored switch and flips it, muting or unmuting the effects.
#pragma once

#include "shell/t_button.h"

namespace shell {

class ButtonSoundToggle : public TButton {
public:
    void onStart() override;
    void OnButtonClick() override;
};

}  // namespace shell
