// The shared steps of the ball game's scene controllers.
#include "ball/base_controller.h"

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "common/screen_fader.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "shell/admob_controller.h"
#include "shell/game_master.h"
#include "shell/scene_controller_support.h"

namespace ball {

// Gives each ball scene its shared start and end. Creation makes sure the persistent objects
// exist, building them only when no instance is there, and counts the entry. Start then picks up
// music and the banner, and destruction drops the banner subscription.
void BaseController::onCreate() {
    if (!shell::GameMaster::instance && gameMaster) gameMaster(gameObject().scene());
    common::CProtectedPrefs::useRijndael(true);
    numofEnterScene = common::CUtils::IncreaseNumofEnterScene(engine(), sceneName);
}

void BaseController::onStart() {
    // What the scene's creation wrote (its entry count, the enciphered mode) goes to disk once
    // the first frame is out: the write and its sync need not hold up the first picture.
    startRoutine(FlushAfterFirstFrame());
    if (shell::Music* player = shell::Music::instance.get()) player->Play(music);
    facade_ = shell::AdmobController::instance;
    shell::AdmobController* facade = facade_.get();
    OnBannerChanged(facade && facade->isBannerVisible());
    if (facade)
        bannerListener_ = facade->onBannerChanged.subscribe([this](bool v) { OnBannerChanged(v); });
}

eng::Routine BaseController::FlushAfterFirstFrame() {
    co_await eng::WaitEndOfFrame{};
    engine().prefs().flush();
}

void BaseController::onPause(bool paused) { shell::HandleApplicationPause(*this, paused); }

void BaseController::onDestroy() {
    // Uses the remembered controller, because the listener number belongs to the one that issued
    // it; 0 means nothing was subscribed.
    if (shell::AdmobController* facade = facade_.get(); facade && bannerListener_)
        facade->onBannerChanged.unsubscribe(bannerListener_);
    bannerListener_ = 0;
}

void BaseController::OnBannerChanged(bool visible) {
    shell::MoveForBanner(noAdTransforms, hasAdTransforms, visible);
}

bool BaseController::IsLeaving() {
    const common::ScreenFader* fader = common::ScreenFader::instance.get();
    return fader && fader->IsLoading();
}

}  // namespace ball
