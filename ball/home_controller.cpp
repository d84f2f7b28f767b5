// The ball home's buttons and its play text.
#include "ball/home_controller.h"

#include <string>

#include "ball/ball_scenes.h"
#include "ball/kelvor_utils.h"
#include "ball/prefs.h"
#include "common/c_utils.h"
#include "common/game_config.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "shell/consent.h"
#include "shell/sound.h"

namespace ball {

namespace {

void PlayClick() {
    // Without a sound object the click is simply silent.
    if (shell::Sound* sound = shell::Sound::instance.get()) sound->PlayButton();
}

}  // namespace

void HomeController::onStart() {
    BaseController::onStart();
    const eng::PreferenceStore& store = engine().prefs();
    const int world = Prefs::continuePlayWorld(store), level = Prefs::continuePlayLevel(store);
    if (eng::Text* text = txtPlay.get()) {
        // World and level count from 0, and the pair 0, 0 is taken as nothing to continue, so the
        // very first level shows PLAY. A stored world 1 and level 4 reads "Pack 2", "Level 5".
        if (world != 0 || level != 0) {
            text->text("Pack " + std::to_string(world + 1) + "\nLevel " +
                       std::to_string(level + 1));
            text->fontSize(kContinueFontSize);
        } else {
            text->text("PLAY");
        }
    }
    kelvor::Utils::SetMusic(engine());
}

void HomeController::CheckForGDPR() { shell::Consent::Check(engine(), GDPR_Popup.get()); }

void HomeController::OnUserClickAccept() {
    shell::Consent::Answer(engine(), GDPR_Popup.get(), shell::Consent::kAccepted);
    PlayClick();
}

void HomeController::OnUserClickCancel() {
    shell::Consent::Answer(engine(), GDPR_Popup.get(), shell::Consent::kDeclined);
    PlayClick();
}

void HomeController::OnUserClickPrivacyPolicy() {
    PlayClick();
    shell::Consent::OpenPrivacyPolicy(engine());
}

void HomeController::OnClickMoreGame() {
    PlayClick();
    const std::string store = engine().settings().getString("store_url");
    const std::string id = common::ConfigController::Config(engine()).androidPackageID;
    // The package ID is appended directly to the store_url setting, so that setting must end where
    // the ID begins. With no setting the button only clicks.
    if (!store.empty()) engine().openUrl(store + id);
}

void HomeController::gotoMainMenu() { engine().loadScene(BallScenes::kSelect); }

void HomeController::OnClick(int /*index*/) {
    // Once the scene is being left, another tap must neither change the stored mode nor ask for a
    // second scene.
    if (IsLeaving()) return;
    Prefs::currentMode(engine().prefs(), Mode::Star);
    common::CUtils::LoadScene(engine(), BallScenes::kWorldList, true);
    PlayClick();
}

void HomeController::OnPlayClick() {
    if (IsLeaving()) return;
    eng::PreferenceStore& store = engine().prefs();
    Prefs::currentMode(store, Mode::Star);
    // The continue place becomes the current place before the level list is asked for, so the
    // preferences already agree when that scene loads.
    Prefs::currentWorld(store, Prefs::continuePlayWorld(store));
    Prefs::currentLevel(store, Prefs::continuePlayLevel(store));
    // The nudge is decoration: without a button the level list is still loaded.
    if (eng::GameObject* button = playButton.get())
        engine()
            .tweens()
            .moveBy(*button, {kNudgeDistance, 0, 0}, kNudgeSeconds)
            .ease(eng::Ease::InBack);
    common::CUtils::LoadScene(engine(), BallScenes::kLevelList, true);
    PlayClick();
}

}  // namespace ball
