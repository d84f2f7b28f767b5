// Pieces of the ball game's scene controllers that belong to the shell: the banner shift of
// element pairs and the pause handler with its interstitial after a resume.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"

namespace shell {

// Seconds after a resume before an interstitial is asked for.
inline constexpr float kResumeInterstitialDelay = 0.5f;

// With the banner visible, element i of noAd moves to the world position of element i of hasAd;
// hidden, nothing moves back. Pairs with a missing side are skipped.
void MoveForBanner(const std::vector<eng::Ref<eng::GameObject>>& noAdTransforms,
                   const std::vector<eng::Ref<eng::GameObject>>& hasAdTransforms, bool visible);

// The pause handler: one log line, a flush, and after a resume an interstitial 0.5 s later
// (owned by owner, so it never comes after its scene has gone).
void HandleApplicationPause(eng::Behaviour& owner, bool paused);

}  // namespace shell
