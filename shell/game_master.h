// The music keeper: one object for the whole run that stops the music in the game-selection
// scene and the block game and resumes it in the ball game's scenes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/tracked.h"

namespace shell {

class GameMaster : public eng::Behaviour {
public:
    // Scenes in which the shared music is silent.
    static constexpr const char* kSelectScene = "Selectgame";
    static constexpr const char* kBlockScene = "Game";

    inline static eng::Ref<GameMaster> instance;

    void onCreate() override;
    void onDestroy() override;

    void OnActiveSceneChanged(eng::Scene& scene);

private:
    int listener_ = 0;
};

}  // namespace shell
