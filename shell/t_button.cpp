// An on/off button.
#include "shell/t_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace shell {

// Keeps a state and its picture together; a click flips the state through the setter, so both
// change.
void TButton::IsOn(bool value) {
    isOn = value;
    if (auto* image = gameObject().get<eng::Image>()) image->art(isOn ? on : off);
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    IsOn(!isOn);
}

}  // namespace shell
