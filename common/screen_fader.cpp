// The screen fader's two halves and the load between them.
#include "common/screen_fader.h"

#include "common/c_utils.h"
#include "common/timer.h"
#include "engine/core/engine.h"

namespace common {

void ScreenFader::onCreate() {
    instance = this;
    // An animator assigned in the scene data is kept; the object's own is only a substitute.
    if (!anim) anim = gameObject().get<eng::Animator>();
}

void ScreenFader::onEnable() {
    listener_ = engine().sceneLoaded.subscribe([this](eng::Scene& scene) { OnSceneLoaded(scene); });
}

void ScreenFader::onDisable() {
    if (listener_) engine().sceneLoaded.unsubscribe(listener_);
    // Zero means not subscribed, so a repeated disable does not unsubscribe twice.
    listener_ = 0;
}

void ScreenFader::FadeOut(Action onComplete) {
    if (anim) anim->setTrigger("fade_out");
    if (cover) cover->enabled(true);
    Timer::Schedule(*this, DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(Action onComplete) {
    if (anim) anim->setTrigger("fade_in");
    Timer::Schedule(*this, DURATION, [this, onComplete = std::move(onComplete)] {
        // The cover goes only after the full fade, or the animation would be cut short.
        if (cover) cover->enabled(false);
        if (onComplete) onComplete();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    if (loading_) return;
    loading_ = true;
    // The false matters: with true, LoadScene would come back to GotoScene, meet the loading_
    // guard and load nothing.
    FadeOut([this, sceneIndex] { CUtils::LoadScene(engine(), sceneIndex, false); });
}

void ScreenFader::OnSceneLoaded(eng::Scene&) {
    loading_ = false;
    // After a direct load the screen was never covered, so there is nothing to fade in.
    if (anim && anim->isName(kCoveredState)) FadeIn(nullptr);
}

}  // namespace common
