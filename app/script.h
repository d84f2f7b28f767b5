// Timed input scripts for driving the real program from outside.
//
// One command per line; '#' starts a comment. Coordinates are logical screen pixels (origin
// top-left). Waits are seconds of the fixed 1/60 s frame step, so a run repeats exactly.
//   wait 0.5           let half a second of frames pass
//   press 270 480      pointer down
//   move 300 480       pointer moves (while down: a drag)
//   release 300 480    pointer up
//   click 270 480      press, then release one frame later
//   key escape         a key press: escape, enter, space, backspace, left, right, up, down,
//                      tab, backtab (Tab with Shift held)
//   wheel 270 480 -1   the mouse wheel turned over a point by notches (positive: toward the top)
//   scene Selectgame   load a scene by name, as the game loads one (a soak's next visit)
//   quit               end the program
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/backend.h"

namespace app {

struct ScriptStep {
    enum class Kind { Wait, Press, Move, Release, Click, Key, Quit, Scene, Wheel };
    Kind kind = Kind::Wait;
    float seconds = 0;  // a wait's seconds, a wheel's notches
    eng::Vec2 at;
    eng::Key key = eng::Key::Escape;
    std::string scene;
    int line = 0;
};

struct Script {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: ..." when the text is not a valid script
};

Script parseScript(const std::string& text);

}  // namespace app
