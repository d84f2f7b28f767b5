// The click sound of the block game's buttons.
#include "menus/button_sound.h"

#include "engine/core/game_object.h"
#include "menus/sound_manager.h"

namespace menus {

// Subscribes to the button's click at start and unsubscribes on destroy; the sound manager is
// looked up at each click, so it may come or go meanwhile.
void ButtonSoundMovetheBlock::onStart() {
    eng::Button* b = gameObject().get<eng::Button>();
    if (!b) return;
    button_ = b;
    subscription_ = b->onClick.subscribe([] {
        if (SoundManager* sound = SoundManager::instance.get()) sound->OnEventButtonSound();
    });
}

void ButtonSoundMovetheBlock::onDestroy() {
    // The button may be gone first.
    if (eng::Button* b = button_.get()) b->onClick.unsubscribe(subscription_);
}

}  // namespace menus
