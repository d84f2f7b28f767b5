// One short swell of an element and back, to draw the eye to it.
#pragma once

#include "engine/core/game_object.h"

namespace common {

struct Pulse {
    static constexpr float kScale = 1.2f;
    static constexpr float kSeconds = 0.16f;  // each way

    // Starts from the element's resting scale of 1; a pulse already running starts over.
    static void Once(eng::GameObject& target);
};

}  // namespace common
