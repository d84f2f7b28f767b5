// The ball game's static helpers: finding a level by world and level through the engine's
// resource store, and the background-track rotation of its scenes.
#pragma once

#include <cstdint>
#include <string>

#include "ball/format/level.h"
#include "engine/core/component.h"

namespace eng {
class Engine;
}

namespace ball {

// The track rotation's memory for one run. It sits on an object kept alive across scene loads;
// any kept object may carry it (the persistent music keeper, for example), otherwise one is made.
class MusicRotationState : public eng::Component {
public:
    float lastMusicTime = 0;  // game time in seconds when the rotation last started a track
    int lastMusicIndex = 0;   // the Music::Type last picked; 0 before the first pick
};

namespace kelvor {

class Utils {
public:
    Utils() = delete;

    // The level at resource path "World_<w>/Level_<l>", or null when there is none or its record
    // is broken (one log line naming world, level and the rule). The record is owned by the
    // resource store and stays valid as long as the engine; the board may clear its star flags.
    static Level* GetLevel(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex);

    // "World_<w>/Level_<l>", no leading zeros, both counted from 0.
    static std::string LevelPath(std::int32_t worldIndex, std::int32_t levelIndex);

    // A scene start within this many seconds of the last pick keeps the track.
    static constexpr float kKeepTrackSeconds = 30;

    // Picks the background track of a ball-game scene (a random first track, the same track on
    // a quick return, the other track on a later one) and plays it on the live music player.
    static void SetMusic(eng::Engine& engine);
    // The run's rotation state, made on first use.
    static MusicRotationState& RotationState(eng::Engine& engine);
};

}  // namespace kelvor

}  // namespace ball
