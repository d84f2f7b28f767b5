// A seeded random-input script for the real program: visits to each game from the selection
// scene and to the ball level editor, each a run of random taps, drags, wheel turns, focus keys
// and key presses, back keys and pauses anywhere on the screen. A back key may quit the game: run
// the script with --relaunch-on-quit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace soak {

// Where a visit starts: the scene to load and the point to tap there to enter a game, if any.
struct Entry {
    std::string scene;
    std::optional<eng::Vec2> tap;
    // Whether the visit walks the focus and presses keys. Off in the editor: a key there can start
    // its solver on the largest boards, which takes about 110 MB for a moment and keeps 20 MB, a
    // cost of the developer's tool that the players' bounds are not set for.
    bool keyboard = true;
};

struct Plan {
    uint64_t seed = 1;
    int actions = 3000;          // random actions in all
    int actionsPerVisit = 60;    // then the next entry, round robin
    float backKeyShare = 0.03f;  // of the actions, back key presses
    eng::Vec2 screen{540, 960};
    eng::Vec2 consent;  // the first launch's consent answer
    std::vector<Entry> entries;
};

// The script text; the same plan always gives the same script. It ends with quit.
std::string makeScript(const Plan& plan);

// The entries of the games that exist, found by laying out the selection scene: the block game's
// card, the ball game's card, and the level editor (loaded by name, as --scene Editor does, then
// its load button). Add an entry here when a game gains a scene worth its own visit.
Plan planForShippedGames(uint64_t seed, int actions);

}  // namespace soak
