// Builds the first level's demo: the goal line at the top of the game screen (in the balance
// badge's place while it shows) and its controller.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// gameScreen holds the balance badge "GameBalance"; the controller goes on host.
void buildFirstLevelDemo(eng::GameObject& gameScreen, eng::GameObject& host);

}  // namespace scenes
