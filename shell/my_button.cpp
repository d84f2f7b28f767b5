// The base of the shell's buttons.
#include "shell/my_button.h"

#include "engine/core/game_object.h"
#include "shell/sound.h"

namespace shell {

void MyButton::OnButtonClick() {
    if (Sound::instance) Sound::instance->PlayButton();
}

void MyButton::onStart() {
    button = gameObject().get<eng::Button>();
    if (!button) return;
    // The widget may outlive this behaviour, so the listener holds a weak reference.
    eng::Ref<MyButton> self(this);
    listener_ = button->onClick.subscribe([self] {
        if (self) self->OnButtonClick();
    });
}

void MyButton::onDestroy() {
    if (button && listener_) button->onClick.unsubscribe(listener_);
    listener_ = 0;
}

}  // namespace shell
