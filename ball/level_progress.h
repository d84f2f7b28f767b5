// Which ball levels may be opened and where play goes on after a solve: the one place for these
// rules, read by the home screen, the level buttons, the win dialog and the solve bookkeeping.
#pragma once

#include <cstdint>

namespace eng {
class Engine;
class PreferenceStore;
}  // namespace eng

namespace ball {

struct LevelPosition {
    std::int32_t world = 0;
    std::int32_t level = 0;
    friend bool operator==(const LevelPosition&, const LevelPosition&) = default;
};

class LevelProgress {
public:
    LevelProgress() = delete;

    // The level exists, its world is unlocked in the current mode and the level is at most
    // the world's frontier.
    static bool IsUnlocked(const eng::PreferenceStore& store, std::int32_t world,
                           std::int32_t level);
    // Unlocked, and its record loads: a level that would open on a board.
    static bool IsPlayable(eng::Engine& engine, std::int32_t world, std::int32_t level);

    // Where play goes on after solving this level: the next level, or level 0 of the next world
    // after a world's last; after the last world's last level it stays there, so nothing
    // points at a world that does not exist.
    static LevelPosition After(LevelPosition solved);
};

}  // namespace ball
