// An on/off button: shows one of two pictures and flips on every click.
#pragma once

#include <string>

#include "shell/my_button.h"

namespace shell {

class TButton : public MyButton {
public:
    // Scene data: the pictures for the two states.
    std::string on;
    std::string off;

    bool IsOn() const { return isOn; }
    // Stores the state and shows its picture on this object's image.
    void IsOn(bool value);

    // Plays the click sound, then flips the state.
    void OnButtonClick() override;

protected:
    bool isOn = false;
};

}  // namespace shell
