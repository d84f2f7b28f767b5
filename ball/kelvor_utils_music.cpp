// The ball game's background-track rotation across its scenes.
#include <array>

#include "ball/kelvor_utils.h"
#include "common/c_utils.h"
#include "engine/core/engine.h"
#include "shell/music.h"

namespace ball::kelvor {

// Alternates between two background tracks, remembering the last pick and its time in a state
// object in the engine's kept scene. That object is created on first use, so later calls find the
// same one.
MusicRotationState& Utils::RotationState(eng::Engine& engine) {
    eng::Scene& kept = engine.keptScene();
    if (auto* state = kept.findObjectOfType<MusicRotationState>(true)) return *state;
    return kept.create("MusicRotation").add<MusicRotationState>();
}

void Utils::SetMusic(eng::Engine& engine) {
    MusicRotationState& state = RotationState(engine);
    const auto now = static_cast<float>(engine.time().time());
    int pick = 0;
    // Index 0 means nothing has been picked yet, so the first track is drawn at random.
    if (state.lastMusicIndex == 0) {
        std::array<int, 2> tracks{1, 2};
        pick = common::CUtils::GetRandom(tracks, engine.random());
    } else if (now - state.lastMusicTime <= kKeepTrackSeconds) {
        return;
    } else {
        // Swaps the two tracks: 3 - 1 = 2 and 3 - 2 = 1.
        pick = 3 - state.lastMusicIndex;
    }
    state.lastMusicIndex = pick;
    if (shell::Music::instance) shell::Music::instance->Play(static_cast<shell::Music::Type>(pick));
    // The time is stamped only when a track is picked, so calls that return early do not prolong
    // the current one.
    state.lastMusicTime = now;
}

}  // namespace ball::kelvor
