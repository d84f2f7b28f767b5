// The pause button of the play scene.
#include "ball/play_pause_button.h"

#include "ball/main_controller.h"

namespace ball {

bool PlayPauseButton::solved() {
    const MainController* mc = MainController::instance.get();
    return mc && mc->isComplete;
}

void PlayPauseButton::OnButtonClick() {
    if (!solved()) ButtonPause::OnButtonClick();
}

void PlayPauseButton::onUpdate() {
    if (eng::Button* b = button.get()) b->interactable(!solved());
}

}  // namespace ball
