// A world entry's look and its tap.
#include "ball/world_item.h"

#include <string>

#include "ball/ball_scenes.h"
#include "ball/base_controller.h"
#include "ball/format/level.h"
#include "ball/prefs.h"
#include "ball/unlock_package_dialog.h"
#include "common/c_utils.h"
#include "engine/core/engine.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/sound.h"

namespace ball {

// Ties a world entry to its place in the list, its lock state and its tap. Starting subscribes the
// tap, takes the sibling index as the world and refreshes. The refresh caches the lock state for
// the current mode, and a tap acts on that cached value, so UpdateUI must run again after an
// unlock or a mode change.
void WorldItem::onStart() {
    if (eng::Button* b = button.get()) clickListener_ = b->onClick.subscribe([this] { OnClick(); });
    world = static_cast<int>(gameObject().siblingIndex());
    UpdateUI();
}

// The listener captures this, so it must not outlive the item; 0 stands for no subscription.
void WorldItem::onDestroy() {
    if (eng::Button* b = button.get(); b && clickListener_) b->onClick.unsubscribe(clickListener_);
    clickListener_ = 0;
}

void WorldItem::UpdateUI() {
    const eng::PreferenceStore& store = engine().prefs();
    const Mode mode = Prefs::currentMode(store);
    isUnlocked = Prefs::IsWorldUnlocked(store, mode, world);
    if (eng::GameObject* lock = lockedImage.get()) lock->setActive(!isUnlocked);
    // A locked item leaves its progress label as it was.
    if (!isUnlocked) return;
    if (eng::Text* text = progress.get())
        text->text(std::to_string(Prefs::GetUnlockedLevel(store, mode, world)) + "/" +
                   std::to_string(Const::NUMLEVEL));
}

void WorldItem::OnClick() {
    if (BaseController::IsLeaving()) return;
    if (isUnlocked) {
        Prefs::currentWorld(engine().prefs(), world);
        common::CUtils::LoadScene(engine(), BallScenes::kLevelList, true);
        if (shell::Sound* sound = shell::Sound::instance.get()) sound->PlayButton();
        return;
    }
    shell::DialogController* manager = shell::DialogController::instance.get();
    if (!manager) return;
    auto* dialog =
        dynamic_cast<UnlockPackageDialog*>(manager->GetDialog(shell::DialogType::UnlockPackage));
    // The cast also gives null for a dialog of another type, and the tap then does nothing.
    if (!dialog) return;
    // Set before ShowDialog, so the dialog already knows its world when it is shown.
    dialog->worldIndex = world;
    manager->ShowDialog(*dialog, shell::DialogShow::REPLACE_CURRENT);
}

}  // namespace ball
