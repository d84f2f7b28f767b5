// The ball scenes' offer of coins for a rewarded video: a round button while a video can be
// watched (the amount on its shoulder), a countdown while the cool-down runs, and the scene's
// payout. Build one per scene.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace scenes {

// Canvas units: the side of the round button, 48 dp at the phone reference.
inline constexpr float kVideoOfferSide = 144;

// The offer's root, placed at pos in parent (the caller sets its anchor); pulse the root to
// point the player at it.
eng::GameObject& videoOffer(eng::GameObject& parent, eng::Vec2 pos);

}  // namespace scenes
