// The block game's star balance badge and its rewards panel (a video for stars).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace scenes {

// A pill with a star and the live balance, anchored at the top centre of parent.
eng::GameObject& balanceBadge(eng::GameObject& parent, const std::string& name, eng::Vec2 pos);
// The hint's price on its button's shoulder: a pill with a star and the price, centred at pos
// in parent. `control` (the button and its caption) fades while the balance is short of it; the
// price stays readable.
void hintPriceBadge(eng::GameObject& parent, eng::GameObject& control, eng::Vec2 pos);
// The rewards panel over everything, hidden until the popup manager opens it.
eng::GameObject& buildRewardPanel(eng::GameObject& canvas);

}  // namespace scenes
