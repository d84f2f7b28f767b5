// The player's "Reduce motion" switch, one stored key shared by both games and the selection
// screen. Until the player sets it, it follows the system's wish (the browser's
// prefers-reduced-motion). When on, nothing loops, zooms or flies: what moved fades instead, over
// the same time, so every timed step of the games happens at the same moment as with it off.
#pragma once

#include <string_view>

namespace eng {
class Engine;
class GameObject;
class Tween;
}  // namespace eng

namespace common {

class ReduceMotion {
public:
    static constexpr std::string_view kKey = "reduce_motion";

    static bool IsOn(eng::Engine& engine);
    // Stores the switch; one log line says its new state.
    static void Set(eng::Engine& engine, bool on);
    // Fades the object's picture between two opacities as a tween of that length, so what runs
    // at its end runs when the motion it stands for would have ended.
    static eng::Tween& Fade(eng::GameObject& object, float from, float to, float seconds);
};

}  // namespace common
