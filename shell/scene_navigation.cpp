// Key and button scene changes.
#include "shell/scene_navigation.h"

#include "common/c_utils.h"
#include "common/daily/daily_panel.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "shell/dialogs/dialog_controller.h"

namespace shell {

bool KeyForScene(eng::Engine& engine, eng::Key key) {
    if (!engine.input().keyPressed(key)) return false;
    const DialogController* manager = DialogController::instance.get();
    // A dailies' or statistics' panel takes the back key for itself.
    if (common::daily::PanelShowing(engine)) return false;
    // A scene without a dialog controller counts as having no dialog open, so the key still works
    // there.
    return !manager || !manager->IsDialogShowing();
}

void GotoScene::onUpdate() {
    // LoadScene is virtual, so a subclass that overrides it changes what the key does too.
    if (useKeyCode && KeyForScene(engine(), keyCode)) LoadScene();
}

void GotoScene::LoadScene() { common::CUtils::LoadScene(engine(), sceneIndex, useScreenFader); }

void ButtonGotoScene::onUpdate() {
    // The key takes the click path, so a press also runs MyButton's click handling before the
    // scene loads.
    if (useKeyCode && KeyForScene(engine(), keyCode)) OnButtonClick();
}

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    common::CUtils::LoadScene(engine(), sceneIndex, useScreenFader);
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    common::CUtils::LoadScene(engine(), gotoIndex, useScreenFader);
}

void ButtonMoreGames::OnButtonClick() {
    MyButton::OnButtonClick();
    const std::string url = engine().settings().getString("more_games_url");
    // With an empty address the click ends after the base button's part.
    if (!url.empty()) engine().openUrl(url);
}

}  // namespace shell
