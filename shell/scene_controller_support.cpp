// The banner shift and the pause handler.
#include "shell/scene_controller_support.h"

#include <algorithm>

#include "common/c_utils.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace shell {

// Moves elements to their banner places, and on a pause or resume saves the preferences and, for a
// resume, hands a delayed ad to the timer.
void MoveForBanner(const std::vector<eng::Ref<eng::GameObject>>& noAdTransforms,
                   const std::vector<eng::Ref<eng::GameObject>>& hasAdTransforms, bool visible) {
    if (!visible) return;
    // Lists of unequal length are cut to the shorter: with 3 and 2 elements, i takes 0 and 1.
    const size_t n = std::min(noAdTransforms.size(), hasAdTransforms.size());
    for (size_t i = 0; i < n; ++i) {
        eng::GameObject* from = noAdTransforms[i].get();
        eng::GameObject* to = hasAdTransforms[i].get();
        if (from && to) from->position(to->position());
    }
}

void HandleApplicationPause(eng::Behaviour& owner, bool paused) {
    eng::Engine& engine = owner.engine();
    engine.log().info("On Application Pause");
    // Flushed before the paused test, so a pause saves too, when the app may not come back.
    engine.prefs().flush();
    if (paused) return;
    common::Timer::Schedule(owner, kResumeInterstitialDelay,
                            [&engine] { common::CUtils::ShowInterstitialAd(engine); });
}

}  // namespace shell
