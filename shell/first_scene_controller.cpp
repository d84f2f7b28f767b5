// The start scene's back key opens the quit dialog.
#include "shell/first_scene_controller.h"

#include "common/protected_prefs.h"
#include "engine/core/engine.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/scene_navigation.h"

namespace shell {

void FirstSceneController::onCreate() {
    instance = this;
    engine().targetFrameRate(60);
    common::CProtectedPrefs::useRijndael(true);
}

void FirstSceneController::onUpdate() {
    if (!KeyForScene(engine(), eng::Key::Escape)) return;
    // While the consent panel holds game time still, a dialog could not play its animations
    // and would cover the panel unseen; the panel is answered first.
    if (engine().time().timeScale() == 0) return;
    if (DialogController* manager = DialogController::instance.get())
        manager->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

}  // namespace shell
