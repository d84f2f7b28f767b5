// The game-selection scene "Selectgame": title, a card for each game, the consent panel.
#pragma once

#include "engine/core/scene.h"

namespace scenes {

void buildSelectGame(eng::Scene& scene);

}  // namespace scenes
