// The full-screen fade of faded scene loads: cover the screen, load, uncover.
#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace common {

class ScreenFader : public eng::Behaviour {
public:
    using Action = std::function<void()>;

    // Seconds of each half of a faded change.
    static constexpr float DURATION = 0.37f;
    // The animation state while the screen is covered.
    static constexpr const char* kCoveredState = "ScreenFader_Out";

    // The live fader, set when it is created.
    inline static eng::Ref<ScreenFader> instance;

    // Scene data: the controller with the triggers "fade_out" and "fade_in" and the cover.
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Image> cover;

    // Covers the screen; onComplete runs once it is covered.
    void FadeOut(Action onComplete);
    // Uncovers the screen; onComplete runs once it is clear.
    void FadeIn(Action onComplete);
    // Covers the screen, then loads the scene at that build index; the new scene fades in.
    // While a faded load is on its way, a second one is ignored, so a double tap loads once.
    void GotoScene(int sceneIndex);
    bool IsLoading() const { return loading_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnSceneLoaded(eng::Scene& scene);

    int listener_ = 0;
    bool loading_ = false;
};

}  // namespace common
