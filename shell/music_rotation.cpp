// The home scene's background-track rotation.
#include "shell/music_rotation.h"

#include <array>

#include "common/c_utils.h"
#include "engine/core/engine.h"
#include "shell/music.h"

namespace shell {

namespace kelvor {

// Chooses the home scene's track from state that outlives the scene, so leaving and coming back
// continues the rotation. SetMusic fetches or creates that state, decides by the time since the
// last pick, and hands the track to the live player.
MusicRotationState& Utils::RotationState(eng::Engine& engine) {
    eng::Scene& kept = engine.keptScene();
    if (auto* state = kept.findObjectOfType<MusicRotationState>(true)) return *state;
    return kept.create("MusicRotation").add<MusicRotationState>();
}

void Utils::SetMusic(eng::Engine& engine) {
    MusicRotationState& state = RotationState(engine);
    const auto now = static_cast<float>(engine.time().time());
    int pick = 0;
    if (state.lastMusicIndex == 0) {
        std::array<int, 2> tracks{1, 2};
        pick = common::CUtils::GetRandom(tracks, engine.random());
    } else if (now - state.lastMusicTime <= kKeepTrackSeconds) {
        // The time is left alone, so quick returns don't extend the window: after a pick at 100, a
        // return at 125 keeps the track and one at 131 switches.
        return;
    } else {
        // Swaps the two tracks: 3 - 1 = 2 and 3 - 2 = 1.
        pick = 3 - state.lastMusicIndex;
    }
    state.lastMusicIndex = pick;
    if (Music::instance) Music::instance->Play(static_cast<Music::Type>(pick));
    state.lastMusicTime = now;
}

}  // namespace kelvor

}  // namespace shell
