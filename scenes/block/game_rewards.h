// The block game's star balance badge and its rewards panel (a video for stars).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace scenes {

// A pill with a star and the live balance, anchored at the top centre of parent.
eng::GameObject& balanceBadge(eng::GameObject& parent, const std::string& name, eng::Vec2 pos);
// The rewards panel over everything, hidden until the popup manager opens it.
eng::GameObject& buildRewardPanel(eng::GameObject& canvas);

}  // namespace scenes
