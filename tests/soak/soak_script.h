// A seeded random-input script for the real program: visits to each game from the selection
// scene, each a run of random taps, drags, wheel turns, focus keys and key presses, and pauses
// anywhere on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace soak {

// Where a visit starts: the scene to load and the point to tap there to enter a game.
struct Entry {
    std::string scene;
    eng::Vec2 tap;
};

struct Plan {
    uint64_t seed = 1;
    int actions = 3000;        // random actions in all
    int actionsPerVisit = 60;  // then the next entry, round robin
    eng::Vec2 screen{540, 960};
    eng::Vec2 consent;  // the first launch's consent answer
    std::vector<Entry> entries;
};

// The script text; the same plan always gives the same script. It ends with quit.
std::string makeScript(const Plan& plan);

// The entries of the games that exist, found by laying out the selection scene: the block game's
// card and the ball game's card. Add an entry here when a game gains a scene worth its own visit.
Plan planForShippedGames(uint64_t seed, int actions);

}  // namespace soak
