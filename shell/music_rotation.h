// The home scene's background-track rotation: a random first track, the same track on a quick
// return, the other track on a later one.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Engine;
}

namespace shell {

// The rotation's memory for one run. It sits on an object kept alive across scene loads; any
// kept object may carry it (the persistent music keeper, for example), otherwise one is made.
class MusicRotationState : public eng::Component {
public:
    float lastMusicTime = 0;  // game time in seconds when the rotation last started a track
    int lastMusicIndex = 0;   // the Music::Type last picked; 0 before the first pick
};

namespace kelvor {

class Utils {
public:
    Utils() = delete;

    // A return within this many seconds of the last pick keeps the track.
    static constexpr float kKeepTrackSeconds = 30;

    // Picks the home scene's track and plays it on the live music player.
    static void SetMusic(eng::Engine& engine);
    // The run's rotation state, made on first use.
    static MusicRotationState& RotationState(eng::Engine& engine);
};

}  // namespace kelvor

}  // namespace shell
